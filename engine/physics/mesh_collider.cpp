#include "engine/physics/mesh_collider.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/core/world.h"
#include "engine/math/vector_math.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/mesh_ray_walk.h"

namespace engine {

namespace {

// The triangles Bullet reads from; they must live as long as the shape, so the shape owns them.
struct TriangleData {
    explicit TriangleData(const Mesh& mesh)
        : indices(mesh.triangles().begin(), mesh.triangles().end()),
          vertices(FlatVertices(mesh)),
          array(static_cast<int>(indices.size() / 3), indices.data(), 3 * sizeof(int),
                static_cast<int>(vertices.size() / 3), vertices.data(), 3 * sizeof(btScalar)) {
        // Given here in one pass over the vertices, Bullet takes the box as it is instead of searching the
        // triangles for it six times.
        btVector3 min(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
        btVector3 max = -min;
        for (const Vector3& v : mesh.vertices()) {
            min.setMin(ToBullet(v));
            max.setMax(ToBullet(v));
        }
        array.setPremadeAabb(min, max);
    }

    static std::vector<btScalar> FlatVertices(const Mesh& mesh) {
        std::vector<btScalar> flat;
        flat.reserve(mesh.vertexCount() * 3);
        for (const Vector3& v : mesh.vertices()) flat.insert(flat.end(), {v.x, v.y, v.z});
        return flat;
    }

    std::vector<int> indices;
    std::vector<btScalar> vertices;
    btTriangleIndexVertexArray array;
};

// Rays walk its tree unpacked, kept as the shape's user pointer.
class OwnedTriangleMeshShape : private TriangleData, public btBvhTriangleMeshShape {
public:
    explicit OwnedTriangleMeshShape(const Mesh& mesh)
        : TriangleData(mesh), btBvhTriangleMeshShape(&array, true), m_Unpacked(*this) {
        setUserPointer(&m_Unpacked);
    }

private:
    UnpackedMeshTree m_Unpacked;
};

// One collider's view of a shared mesh shape at the collider's scale; keeps the shared shape alive.
struct SharedMeshShape {
    std::shared_ptr<OwnedTriangleMeshShape> unscaled;
};

class ScaledMeshShape : private SharedMeshShape, public btScaledBvhTriangleMeshShape {
public:
    ScaledMeshShape(std::shared_ptr<OwnedTriangleMeshShape> shape, Vector3 scale)
        : SharedMeshShape{std::move(shape)}, btScaledBvhTriangleMeshShape(unscaled.get(), ToBullet(scale)) {}
};

// The tree Bullet builds over a mesh's triangles is most of the cost of placing a tube piece, and every copy of
// a template shares its mesh: the world builds it once per mesh (and per edit of the mesh), so pieces taken from
// a pool or built again for the next race join at once.
class TriangleMeshShapes final : public WorldSystem {
public:
    std::shared_ptr<OwnedTriangleMeshShape> For(const MeshPtr& mesh) {
        Entry& entry = m_Entries[mesh.get()];
        if (entry.shape && !entry.mesh.owner_before(mesh) && !mesh.owner_before(entry.mesh) &&
            entry.version == mesh->version()) {
            return entry.shape;
        }
        entry = {mesh, mesh->version(), std::make_shared<OwnedTriangleMeshShape>(*mesh)};
        std::erase_if(m_Entries, [](const auto& e) { return e.second.mesh.expired(); });
        return entry.shape;
    }

private:
    struct Entry {
        std::weak_ptr<Mesh> mesh;
        std::uint64_t version = 0;
        std::shared_ptr<OwnedTriangleMeshShape> shape;
    };
    std::unordered_map<const Mesh*, Entry> m_Entries;
};

}  // namespace

void MeshCollider::SetSharedMesh(MeshPtr mesh) {
    m_Mesh = std::move(mesh);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(Vector3 scale) const {
    if (!m_Mesh || m_Mesh->triangleCount() == 0) return nullptr;
    return std::make_unique<ScaledMeshShape>(World::Current().System<TriangleMeshShapes>().For(m_Mesh), scale);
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
