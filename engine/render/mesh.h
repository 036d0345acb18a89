#pragma once
// Triangle geometry on the CPU: what renderers draw and mesh colliders collide with. No GL here; the renderer
// uploads a mesh when it first draws it and again after a change.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/math.h"

namespace engine {

struct MeshBounds {
    Vector3 min{0.0f};
    Vector3 max{0.0f};
    Vector3 center() const { return (min + max) * 0.5f; }
    Vector3 size() const { return max - min; }
};

class Mesh {
public:
    Mesh() = default;

    std::vector<Vector3>& vertices() { return m_Vertices; }
    const std::vector<Vector3>& vertices() const { return m_Vertices; }
    std::vector<Vector3>& normals() { return m_Normals; }
    const std::vector<Vector3>& normals() const { return m_Normals; }
    std::vector<Vector2>& uvs() { return m_Uvs; }
    const std::vector<Vector2>& uvs() const { return m_Uvs; }
    std::vector<Vector4>& colors() { return m_Colors; }
    const std::vector<Vector4>& colors() const { return m_Colors; }
    // Three indices a triangle, clockwise as seen from the front (the left-handed convention).
    std::vector<std::uint32_t>& triangles() { return m_Triangles; }
    const std::vector<std::uint32_t>& triangles() const { return m_Triangles; }

    std::size_t vertexCount() const { return m_Vertices.size(); }
    std::size_t triangleCount() const { return m_Triangles.size() / 3; }

    // Smooth normals from the triangles, weighted by their areas.
    void RecalculateNormals();
    void RecalculateBounds();
    const MeshBounds& bounds() const { return m_Bounds; }

    // Appends another mesh's geometry, moved by `transform`.
    void Append(const Mesh& other, const Matrix4& transform = Matrix4(1.0f));

    // Bumped by every change the renderer must upload again; call after editing the lists.
    std::uint64_t version() const { return m_Version; }
    void MarkChanged() { ++m_Version; }

private:
    std::vector<Vector3> m_Vertices;
    std::vector<Vector3> m_Normals;
    std::vector<Vector2> m_Uvs;
    std::vector<Vector4> m_Colors;
    std::vector<std::uint32_t> m_Triangles;
    MeshBounds m_Bounds;
    std::uint64_t m_Version = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
