/*
 * Derives normals and bounds from the vertex and index lists, and merges one mesh into another.
 * RecalculateNormals and Append raise the version, while RecalculateBounds leaves it alone.
 * Normals do not affect bounds, so the two can be recalculated in either order.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cassert>

namespace engine {

void Mesh::RecalculateNormals() {
    m_Normals.assign(m_Vertices.size(), Vector3(0.0f));
    for (std::size_t i = 0; i + 2 < m_Triangles.size(); i += 3) {
        const std::uint32_t a = m_Triangles[i], b = m_Triangles[i + 1], c = m_Triangles[i + 2];
        // Clockwise seen from the front, with +X right, +Y up and +Z forward: cross(b - a, c - a) points out of
        // the front face. Its length weights the sum by the triangle's area.
        const Vector3 faceNormal = glm::cross(m_Vertices[b] - m_Vertices[a], m_Vertices[c] - m_Vertices[a]);
        m_Normals[a] += faceNormal;
        m_Normals[b] += faceNormal;
        m_Normals[c] += faceNormal;
    }
    for (Vector3& normal : m_Normals) {
        const float length = glm::length(normal);
        // A vertex that no triangle uses, or whose faces cancel out, sums to about zero; dividing
        // by that length would give NaN.
        normal = length > 1e-12f ? normal / length : Vectors::up;
    }
    MarkChanged();
}

void Mesh::RecalculateBounds() {
    if (m_Vertices.empty()) {
        m_Bounds = {};
        return;
    }
    m_Bounds.min = m_Bounds.max = m_Vertices.front();
    for (const Vector3& v : m_Vertices) {
        m_Bounds.min = glm::min(m_Bounds.min, v);
        m_Bounds.max = glm::max(m_Bounds.max, v);
    }
}

void Mesh::Append(const Mesh& other, const Matrix4& transform) {
    // Read before the vertices are added: with 4 already here, the other mesh's index 2 becomes 6.
    const auto base = static_cast<std::uint32_t>(m_Vertices.size());
    // The inverse transpose keeps normals perpendicular under uneven scale: scaling x by 2 turns
    // (1, 1, 0) into (0.5, 1, 0) before normalizing. The transform must be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (const Vector3& v : other.m_Vertices) m_Vertices.push_back(Vector3(transform * Vector4(v, 1.0f)));
    for (const Vector3& n : other.m_Normals) m_Normals.push_back(glm::normalize(normalMatrix * n));
    m_Uvs.insert(m_Uvs.end(), other.m_Uvs.begin(), other.m_Uvs.end());
    m_Colors.insert(m_Colors.end(), other.m_Colors.begin(), other.m_Colors.end());
    for (std::uint32_t index : other.m_Triangles) m_Triangles.push_back(base + index);
    RecalculateBounds();
    MarkChanged();
}

}  // namespace engine
