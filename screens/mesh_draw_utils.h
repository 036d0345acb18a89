#pragma once
// Flat shapes for custom UI graphics: a filled arc with one colour at the centre and another on the rim, an arc
// with a raised apex, a ring segment and a band along a polyline. Each clears the graphic's mesh and leaves
// exactly the new shape in it. Angles are radians from +x towards +y in the graphic's local space; an arc of
// `steps` segments has steps + 1 rim vertices, the first at `from` and the last at `to`.

#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/vertex_helper.h"

namespace Pelmak::Utils {

class MeshDrawUtils {
public:
    MeshDrawUtils() = delete;

    static void DrawArc(engine::VertexHelper& vh, engine::Vector2 position, engine::Vector2 radius, float from,
                        float to, int steps, engine::Color32 centerColor, engine::Color32 edgeColor);
    // As DrawArc in one colour, with the centre and the rim vertex at `from` raised by `inset`.
    static void DrawInsetArc(engine::VertexHelper& vh, engine::Vector2 position, engine::Vector2 radius, float from,
                             float to, int steps, engine::Color color, float inset);
    // The ring between the ellipse `radius` and the ellipse `radius` - (width, width).
    static void DrawCone(engine::VertexHelper& vh, engine::Vector2 position, engine::Vector2 radius, float width,
                         float from, float to, int steps, engine::Color color);
    // A band `width` wide on the left of the direction of travel; no points give an empty mesh.
    static void DrawLine(engine::VertexHelper& vh, const std::vector<engine::Vector2>& positions, float width,
                         engine::Color color);

    static engine::UIVertex Vertex(engine::Vector2 position, engine::Vector2 uv, engine::Color color);
    static engine::UIVertex Vertex(engine::Vector2 position, engine::Vector2 uv, engine::Color32 color);

    // The rim direction (cos, sin) of vertex i, its angle stepped from `from` in single precision.
    static engine::Vector2 RimDirection(float from, float step, int i);
    // The texture coordinate of a rim direction: the unit circle mapped onto the texture.
    static engine::Vector2 RimUV(engine::Vector2 direction);
};

}  // namespace Pelmak::Utils

// The game's own name for the shape builders.
class DrawUtils {
public:
    static void DrawArc(engine::VertexHelper& vh, engine::Vector2 position, engine::Vector2 radius, float from,
                        float to, int steps, engine::Color32 centerColor, engine::Color32 edgeColor) {
        Pelmak::Utils::MeshDrawUtils::DrawArc(vh, position, radius, from, to, steps, centerColor, edgeColor);
    }
    static void DrawInsetArc(engine::VertexHelper& vh, engine::Vector2 position, engine::Vector2 radius, float from,
                             float to, int steps, engine::Color color, float inset) {
        Pelmak::Utils::MeshDrawUtils::DrawInsetArc(vh, position, radius, from, to, steps, color, inset);
    }
    static void DrawCone(engine::VertexHelper& vh, engine::Vector2 position, engine::Vector2 radius, float width,
                         float from, float to, int steps, engine::Color color) {
        Pelmak::Utils::MeshDrawUtils::DrawCone(vh, position, radius, width, from, to, steps, color);
    }
    static void DrawLine(engine::VertexHelper& vh, const std::vector<engine::Vector2>& positions, float width,
                         engine::Color color) {
        Pelmak::Utils::MeshDrawUtils::DrawLine(vh, positions, width, color);
    }
};
