#include "screens/ui_circle.h"

#include "engine/ui/rect_transform.h"
#include "screens/mesh_draw_utils.h"
#include "screens/shape_topology.h"

namespace {
constexpr float kFullTurn = 6.2831855f;
}  // namespace

void UICircle::OnPopulateMesh(engine::VertexHelper& vh) {
    engine::Graphic::OnPopulateMesh(vh);
    const engine::Rect rect = rectTransform().rect();
    BottomLeft = rect.min();
    UpRight = rect.max();
    // A transparent circle keeps the base quad, which draws nothing visible either.
    if (color().a == 0.0f) return;
    vh.Clear();
    _verts.clear();
    _normals.clear();
    _indices.clear();
    BuildFill((BottomLeft + UpRight) * 0.5f, rect.size() * 0.5f);
    if (_antialias) BuildSoftEdge();
    vh.AddUIVertexStream(_verts, _indices);
}

void UICircle::BuildFill(engine::Vector2 centre, engine::Vector2 radius) {
    using Pelmak::Utils::MeshDrawUtils;
    const engine::Color fill = color();
    const float step = kFullTurn / static_cast<float>(Sides);
    _verts.push_back(MeshDrawUtils::Vertex(centre, engine::Vector2(0.5f), fill));
    _normals.emplace_back(0.0f);
    // The last rim vertex, at a full turn, lies on the first: the fan closes without a gap.
    for (int i = 0; i <= Sides; ++i) {
        const engine::Vector2 rim = MeshDrawUtils::RimDirection(0.0f, step, i);
        _verts.push_back(MeshDrawUtils::Vertex(centre + rim * radius, MeshDrawUtils::RimUV(rim), fill));
        _normals.push_back(rim);
    }
    ShapeTopology::BuildTriangleFan(Sides, _indices);
}

void UICircle::BuildSoftEdge() {
    const int n = static_cast<int>(_verts.size());
    for (int i = 1; i < n; ++i) {
        engine::UIVertex faded = _verts[static_cast<std::size_t>(i)];
        faded.position += _normals[static_cast<std::size_t>(i)];
        faded.color.a = 0;
        _verts.push_back(faded);
    }
    // The copy of rim vertex i has index n + i - 1.
    for (int i = 1; i <= n - 2; ++i) _indices.insert(_indices.end(), {i, i + 1, n + i - 1, i + 1, n + i, n + i - 1});
}
