#include "engine/physics/mesh_collider.h"

#include <limits>
#include <vector>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/math/vector_math.h"

namespace engine {

namespace {

// The triangles Bullet reads from; they must live as long as the shape, so the shape owns them.
struct TriangleData {
    TriangleData(const Mesh& mesh, Vector3 scale)
        : indices(mesh.triangles().begin(), mesh.triangles().end()),
          vertices(ScaledVertices(mesh, scale)),
          array(static_cast<int>(indices.size() / 3), indices.data(), 3 * sizeof(int),
                static_cast<int>(vertices.size() / 3), vertices.data(), 3 * sizeof(btScalar)) {}

    static std::vector<btScalar> ScaledVertices(const Mesh& mesh, Vector3 scale) {
        std::vector<btScalar> flat;
        flat.reserve(mesh.vertexCount() * 3);
        for (const Vector3& v : mesh.vertices()) flat.insert(flat.end(), {v.x * scale.x, v.y * scale.y, v.z * scale.z});
        return flat;
    }

    std::vector<int> indices;
    std::vector<btScalar> vertices;
    btTriangleIndexVertexArray array;
};

class OwnedTriangleMeshShape : private TriangleData, public btBvhTriangleMeshShape {
public:
    OwnedTriangleMeshShape(const Mesh& mesh, Vector3 scale)
        : TriangleData(mesh, scale), btBvhTriangleMeshShape(&array, true) {}
};

}  // namespace

void MeshCollider::SetSharedMesh(MeshPtr mesh) {
    m_Mesh = std::move(mesh);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(Vector3 scale) const {
    if (!m_Mesh || m_Mesh->triangleCount() == 0) return nullptr;
    return std::make_unique<OwnedTriangleMeshShape>(*m_Mesh, scale);
}

Vector3 MeshCollider::ClosestPointInFrame(Vector3 point, Vector3 scale) const {
    if (!m_Mesh || m_Mesh->triangleCount() == 0) return point;
    const auto& v = m_Mesh->vertices();
    const auto& t = m_Mesh->triangles();
    Vector3 nearest = point;
    float nearestSquared = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const Vector3 candidate =
            ClosestPointOnTriangle(point, v[t[i]] * scale, v[t[i + 1]] * scale, v[t[i + 2]] * scale);
        const Vector3 offset = candidate - point;
        const float squared = glm::dot(offset, offset);
        if (squared < nearestSquared) {
            nearestSquared = squared;
            nearest = candidate;
        }
    }
    return nearest;
}

}  // namespace engine
