/*
 * Setup fixes the slice angle, the radius and one colour set per slice, and SetCustomColor
 * overwrites single sets; both mark the vertices dirty so that OnPopulateMesh builds the mesh from
 * those fields. Setup refills the sets with the defaults, so custom colours have to be set after
 * it.
 */
#include "screens/wheel_of_fortune_segments.h"

#include <cmath>

#include "engine/ui/rect_transform.h"
#include "screens/mesh_draw_utils.h"

namespace Pelmak::UI {

namespace {
constexpr float kPi = 3.14159265f;
constexpr int kRimSteps = WheelOfFortuneSegments::kVerticesPerSlice - 2;
}  // namespace

void WheelOfFortuneSegments::Setup(float wheelRadius, int count) {
    anglePerSegment = 2.0f * kPi / static_cast<float>(count);
    halfAnglePerSegment = anglePerSegment * 0.5f;
    radius = wheelRadius;
    segmentCount = count;
    colorSets.clear();
    for (int i = 0; i < count; ++i) colorSets.push_back(i % 2 == 0 ? defaultColorSetA : defaultColorSetB);
    SetVerticesDirty();
}

void WheelOfFortuneSegments::SetCustomColor(int index, const WheelOfFortune::ColorSet& colorSet) {
    if (index < 0 || index >= static_cast<int>(colorSets.size())) return;
    colorSets[static_cast<std::size_t>(index)] = colorSet;
    SetVerticesDirty();
}

void WheelOfFortuneSegments::OnPopulateMesh(engine::VertexHelper& vh) {
    engine::Graphic::OnPopulateMesh(vh);
    // Before Setup there is one slice but no colour set, and the base class's mesh is left in
    // place.
    if (static_cast<int>(colorSets.size()) < segmentCount) return;
    const engine::Rect rect = rectTransform().rect();
    bottomLeft = rect.min();
    upRight = rect.max();
    const engine::Vector2 centre = (bottomLeft + upRight) * 0.5f;
    vh.Clear();

    using Pelmak::Utils::MeshDrawUtils;
    std::vector<engine::UIVertex> vertices;
    vertices.reserve(static_cast<std::size_t>(segmentCount * kVerticesPerSlice));
    const float rimStep = anglePerSegment / static_cast<float>(kRimSteps);
    for (int t = 0; t < segmentCount; ++t) {
        const WheelOfFortune::ColorSet& colors = colorSets[static_cast<std::size_t>(t)];
        // Slice t is centred on 90 degrees minus t slice angles and starts half a slice before
        // that: with 8 slices of 45 degrees, slice 0 starts at 67.5 and slice 1 at 22.5.
        const float start = kPi / 2.0f - static_cast<float>(t) * anglePerSegment - halfAnglePerSegment;
        vertices.push_back(MeshDrawUtils::Vertex(centre, engine::Vector2(0.5f), colors.Inner));
        for (int j = 0; j <= kRimSteps; ++j) {
            const engine::Vector2 rim = MeshDrawUtils::RimDirection(start, rimStep, j);
            vertices.push_back(MeshDrawUtils::Vertex(centre + radius * rim, MeshDrawUtils::RimUV(rim), colors.Outer));
        }
    }
    // One fan over all slices; the two triangles that join neighbouring slices have both centres among their
    // corners and so no area.
    const int n = static_cast<int>(vertices.size());
    std::vector<int> indices;
    indices.reserve(static_cast<std::size_t>(3 * (n - 2)));
    // The first index is the centre of the slice that vertex i belongs to: i = 13 gives 10, 15,
    // 14. At i = 8 it gives 0, 10, 9, where 0 and 10 are both centres.
    for (int i = 0; i <= n - 3; ++i) indices.insert(indices.end(), {i - i % kVerticesPerSlice, i + 2, i + 1});
    vh.AddUIVertexStream(vertices, indices);
}

}  // namespace Pelmak::UI
