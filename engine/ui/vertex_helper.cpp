/*
 * Collects a mesh as one vertex list and one flat index list, three indices a triangle.
 * AddTriangle takes indices into the whole list, while the quad and stream calls shift theirs past
 * the vertices already there.
 */
#include "engine/ui/vertex_helper.h"

#include <cassert>

namespace engine {

void VertexHelper::Clear() {
    m_Vertices.clear();
    m_Indices.clear();
}

void VertexHelper::AddVert(Vector2 position, Color32 color, Vector2 uv) { m_Vertices.push_back({position, uv, color}); }

void VertexHelper::AddVert(const UIVertex& vertex) { m_Vertices.push_back(vertex); }

void VertexHelper::AddTriangle(int index0, int index1, int index2) {
    // A negative index would become a huge unsigned one in the cast.
    assert(index0 >= 0 && index1 >= 0 && index2 >= 0);
    m_Indices.push_back(static_cast<std::uint32_t>(index0));
    m_Indices.push_back(static_cast<std::uint32_t>(index1));
    m_Indices.push_back(static_cast<std::uint32_t>(index2));
}

void VertexHelper::AddUIVertexQuad(const std::array<UIVertex, 4>& quad) {
    const int first = currentVertCount();
    for (const UIVertex& v : quad) m_Vertices.push_back(v);
    // With 8 vertices already present the quad becomes 8-9-10 and 10-11-8, sharing the diagonal.
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void VertexHelper::AddUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int>& indices) {
    const int first = currentVertCount();
    m_Vertices.insert(m_Vertices.end(), vertices.begin(), vertices.end());
    for (int index : indices) {
        assert(index >= 0 && index < static_cast<int>(vertices.size()));
        m_Indices.push_back(static_cast<std::uint32_t>(first + index));
    }
}

}  // namespace engine
