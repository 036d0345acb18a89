/*
 * Draws the star as a fan of ten triangles around a centre vertex, with long and short corners
 * taking turns.
 */
#include "content/gallery_star.h"

#include <cmath>

#include "engine/ui/rect_transform.h"

namespace content {

void GalleryStar::OnPopulateMesh(engine::VertexHelper& vh) {
    vh.Clear();
    const engine::Rect r = rectTransform().rect();
    const engine::Vector2 centre = r.center();
    const engine::Vector2 radius = r.size() * 0.5f;
    const engine::Color32 c(color());
    vh.AddVert(centre, c, engine::Vector2(0.5f));
    constexpr int kCorners = 10;
    for (int i = 0; i < kCorners; ++i) {
        // Corner 0 is at 90 degrees and each next one 36 degrees further round, so even corners
        // are the points and odd ones the inner corners.
        const float angle = engine::kPi * 0.5f + 2.0f * engine::kPi * static_cast<float>(i) / kCorners;
        const float reach = i % 2 == 0 ? 1.0f : innerRatio;
        const engine::Vector2 direction(std::cos(angle), std::sin(angle));
        vh.AddVert(centre + direction * radius * reach, c, engine::Vector2(0.5f) + direction * 0.5f * reach);
    }
    // Vertex 0 is the centre and the modulo closes the fan: the last triangle is (0, 10, 1).
    for (int i = 0; i < kCorners; ++i) vh.AddTriangle(0, 1 + i, 1 + (i + 1) % kCorners);
}

}  // namespace content
