#pragma once
// The mesh a graphic builds of itself: vertices in its local space and triangles as index triples.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/ui/ui_draw_list.h"

namespace engine {

class VertexHelper {
public:
    void Clear();
    int currentVertCount() const { return static_cast<int>(m_Vertices.size()); }
    int currentIndexCount() const { return static_cast<int>(m_Indices.size()); }

    void AddVert(Vector2 position, Color32 color, Vector2 uv);
    void AddVert(const UIVertex& vertex);
    void AddTriangle(int index0, int index1, int index2);
    // Triangles 0-1-2 and 2-3-0 of the four vertices.
    void AddUIVertexQuad(const std::array<UIVertex, 4>& quad);
    // Vertices with triangles indexing into them (from 0), appended after what is there.
    void AddUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int>& indices);

    UIVertex& vertex(int index) { return m_Vertices.at(static_cast<std::size_t>(index)); }
    const std::vector<UIVertex>& vertices() const { return m_Vertices; }
    const std::vector<std::uint32_t>& indices() const { return m_Indices; }

private:
    std::vector<UIVertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
};

}  // namespace engine
