/*
 * Turns an arc, ring segment or polyline into a list of vertices plus matching triangle indices,
 * and hands both to a VertexHelper. The arc shapes divide their angle range into equal steps and
 * walk the rim one vertex at a time. ShapeTopology supplies the indices from a count alone, so the
 * order in which vertices are pushed is part of the contract: centre first for a fan, the two
 * edges alternating for a strip.
 */
#include "screens/mesh_draw_utils.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/assert.h"
#include "screens/shape_topology.h"

namespace Pelmak::Utils {

namespace {

using engine::Vector2;

// The angle between two rim vertices; an arc needs at least one segment.
float StepOf(float from, float to, int steps) {
    KESTRUNE_ASSERT(steps >= 1, "an arc needs at least one step, not " + std::to_string(steps));
    // The result is negative when `to` is below `from`, and the rim is then walked the other way
    // round.
    return (to - from) / static_cast<float>(steps);
}

// A zero vector stays zero, so a line whose points coincide gets no offset rather than NaN.
Vector2 NormalisedOrZero(Vector2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > 0.0f ? v / length : Vector2(0.0f);
}

// 0.5 + 0.5 × c × (1 − width / radius): the inner rim's texture coordinate on one axis.
float InnerUV(float c, float width, float radius) {
    // With c = 1, width 10 and radius 40 this gives 0.5 + 0.5 × 0.75 = 0.875, where the outer rim
    // has 1. The radius test keeps a flat ellipse from dividing by zero.
    return radius == 0.0f ? 0.5f : 0.5f + 0.5f * c * (1.0f - width / radius);
}

void Replace(engine::VertexHelper& vh, const std::vector<engine::UIVertex>& vertices, const std::vector<int>& indices) {
    vh.Clear();
    vh.AddUIVertexStream(vertices, indices);
}

}  // namespace

engine::UIVertex MeshDrawUtils::Vertex(Vector2 position, Vector2 uv, engine::Color color) {
    return Vertex(position, uv, engine::Color32(color));
}

engine::UIVertex MeshDrawUtils::Vertex(Vector2 position, Vector2 uv, engine::Color32 color) {
    return engine::UIVertex{position, uv, color};
}

Vector2 MeshDrawUtils::RimDirection(float from, float step, int i) {
    // Each angle is computed from i instead of adding to the previous one, so rounding errors
    // don't build up along the rim.
    const float angle = step * static_cast<float>(i) + from;
    return Vector2(std::cos(angle), std::sin(angle));
}

// Maps -1..1 onto 0..1 on each axis: direction (1, 0) gives (1, 0.5) and (-1, 0) gives (0, 0.5).
Vector2 MeshDrawUtils::RimUV(Vector2 direction) { return Vector2(0.5f) + 0.5f * direction; }

void MeshDrawUtils::DrawArc(engine::VertexHelper& vh, Vector2 position, Vector2 radius, float from, float to, int steps,
                            engine::Color32 centerColor, engine::Color32 edgeColor) {
    const float step = StepOf(from, to, steps);
    std::vector<engine::UIVertex> vertices;
    // One centre and steps + 1 rim vertices: 4 steps make 6 vertices.
    vertices.reserve(static_cast<std::size_t>(steps) + 2);
    vertices.push_back(Vertex(position, Vector2(0.5f), centerColor));
    for (int i = 0; i <= steps; ++i) {
        const Vector2 rim = RimDirection(from, step, i);
        // The radius scales each axis on its own, while the texture coordinate uses the unscaled
        // direction, so an ellipse shows the same round cut of the texture, stretched.
        vertices.push_back(Vertex(position + rim * radius, RimUV(rim), edgeColor));
    }
    Replace(vh, vertices, ShapeTopology::TriangleFan(steps));
}

void MeshDrawUtils::DrawInsetArc(engine::VertexHelper& vh, Vector2 position, Vector2 radius, float from, float to,
                                 int steps, engine::Color color, float inset) {
    const float step = StepOf(from, to, steps);
    const Vector2 raise(0.0f, inset);
    std::vector<engine::UIVertex> vertices;
    vertices.reserve(static_cast<std::size_t>(steps) + 2);
    vertices.push_back(Vertex(position + raise, Vector2(0.5f), color));
    for (int i = 0; i <= steps; ++i) {
        const Vector2 rim = RimDirection(from, step, i);
        // Texture coordinates ignore the raise, so the picture is stretched along with the moved
        // vertices.
        vertices.push_back(Vertex(position + rim * radius + (i == 0 ? raise : Vector2(0.0f)), RimUV(rim), color));
    }
    Replace(vh, vertices, ShapeTopology::TriangleFan(steps));
}

void MeshDrawUtils::DrawCone(engine::VertexHelper& vh, Vector2 position, Vector2 radius, float width, float from,
                             float to, int steps, engine::Color color) {
    const float step = StepOf(from, to, steps);
    const Vector2 innerRadius = radius - Vector2(width);
    std::vector<engine::UIVertex> vertices;
    vertices.reserve(2 * (static_cast<std::size_t>(steps) + 1));
    for (int i = 0; i <= steps; ++i) {
        const Vector2 rim = RimDirection(from, step, i);
        vertices.push_back(Vertex(position + rim * radius, RimUV(rim), color));
        // The inner rim samples the texture where a full disc would have that point, so the ring
        // looks cut out of the disc's picture.
        const Vector2 innerUV(InnerUV(rim.x, width, radius.x), InnerUV(rim.y, width, radius.y));
        vertices.push_back(Vertex(position + rim * innerRadius, innerUV, color));
    }
    Replace(vh, vertices, ShapeTopology::TriangleStrip(2 * steps));
}

void MeshDrawUtils::DrawLine(engine::VertexHelper& vh, const std::vector<Vector2>& positions, float width,
                             engine::Color color) {
    // Clearing comes before the early return, so an empty list still removes the previous band.
    vh.Clear();
    const int n = static_cast<int>(positions.size());
    if (n == 0) return;
    std::vector<engine::UIVertex> vertices;
    vertices.reserve(2 * positions.size());
    for (int k = 0; k < n; ++k) {
        // Clamping the neighbours gives the end points a one-sided direction. With three points,
        // point 0 looks from 0 to 1, point 1 from 0 to 2 and point 2 from 1 to 2.
        const Vector2 prev = positions[static_cast<std::size_t>(std::max(k - 1, 0))];
        const Vector2 next = positions[static_cast<std::size_t>(std::min(k + 1, n - 1))];
        const Vector2 d = NormalisedOrZero(next - prev);
        // The direction turned a quarter to the left: travel along (1, 0) gives the offset (0,
        // width).
        const Vector2 offset = Vector2(-d.y, d.x) * width;
        // u runs 1, 0, 1, 0 along the points, so neighbouring segments show the texture mirrored.
        const float u = k % 2 == 0 ? 1.0f : 0.0f;
        const Vector2 point = positions[static_cast<std::size_t>(k)];
        vertices.push_back(Vertex(point, Vector2(u, 0.0f), color));
        vertices.push_back(Vertex(point + offset, Vector2(u, 1.0f), color));
    }
    // Two vertices a point: 3 points make 6 vertices and 4 triangles, and a single point asks for
    // none.
    vh.AddUIVertexStream(vertices, ShapeTopology::TriangleStrip(2 * n - 2));
}

}  // namespace Pelmak::Utils
