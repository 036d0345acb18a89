#include "engine/physics/mesh_ray_walk.h"

#include <limits>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btOptimizedBvh.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/ray_slabs.h"

namespace engine {

namespace {

using Node = UnpackedMeshTree::Node;

// The nodes of a tree walked from its root: the root's escape index spans them all.
int NodeCount(btQuantizedBvh& tree) {
    if (tree.getQuantizedNodeArray().size() == 0) return 0;
    const btQuantizedBvhNode& root = tree.getQuantizedNodeArray()[0];
    return root.isLeafNode() ? 1 : root.getEscapeIndex();
}

btScalar Unpacked(const btQuantizedBvh& tree, int axis, unsigned short value) {
    const unsigned short packed[3] = {value, value, value};
    return tree.unQuantize(packed)[axis];
}

// Bullet first tests a node's packed box against the ray's packed box; the unpacked boxes answer alike when no
// other packed value unpacks to a node's own: above its greatest corner, below its least.
bool UnpacksApart(const btQuantizedBvh& tree, const btQuantizedBvhNode& node) {
    constexpr unsigned short kTop = std::numeric_limits<unsigned short>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const unsigned short low = node.m_quantizedAabbMin[axis], high = node.m_quantizedAabbMax[axis];
        if (low > 0 && !(Unpacked(tree, axis, low - 1) < Unpacked(tree, axis, low))) return false;
        if (high < kTop && !(Unpacked(tree, axis, high) < Unpacked(tree, axis, high + 1))) return false;
    }
    return true;
}

// The segment in the mesh's unscaled space, worked out step by step as Bullet's ray test does, so the triangle
// test sees the very same numbers: into the object's frame, then divided by the shape's scale.
struct LocalSegment {
    LocalSegment(const btVector3& worldFrom, const btVector3& worldTo, const btCollisionObject& object,
                 const btVector3& scale) {
        const btTransform toObject = object.getWorldTransform().inverse();
        from = (toObject * worldFrom) / scale;
        to = (toObject * worldTo) / scale;
    }
    btVector3 from, to;
};

// Hands a triangle hit to the query's callback as Bullet's own mesh ray test does: the normal turned into world
// space, the triangle named in the shape info.
class CallbackBridge final : public btTriangleRaycastCallback {
public:
    CallbackBridge(const LocalSegment& segment, const btCollisionObject& object,
                   btCollisionWorld::RayResultCallback& callback)
        : btTriangleRaycastCallback(segment.from, segment.to, callback.m_flags),
          m_Object(object),
          m_Callback(callback) {
        m_hitFraction = callback.m_closestHitFraction;
    }

    btScalar reportHit(const btVector3& normal, btScalar fraction, int part, int triangle) override {
        btCollisionWorld::LocalShapeInfo info;
        info.m_shapePart = part;
        info.m_triangleIndex = triangle;
        btCollisionWorld::LocalRayResult result(&m_Object, &info, m_Object.getWorldTransform().getBasis() * normal,
                                                fraction);
        return m_Callback.addSingleResult(result, true);
    }

private:
    const btCollisionObject& m_Object;
    btCollisionWorld::RayResultCallback& m_Callback;
};

// Bullet's stackless walk of a packed tree against a ray, node by node as Bullet takes them: the boxes tested
// first against the box around the ray, then the ray against the box, a leaf's triangle tested when both pass.
class TreeWalk {
public:
    TreeWalk(const UnpackedMeshTree& mesh, const LocalSegment& segment, btTriangleRaycastCallback& triangles)
        : m_Mesh(mesh), m_Slabs(segment.from, segment.to), m_Triangles(triangles) {
        btVector3 low = segment.from, high = segment.from;
        low.setMin(segment.to);
        high.setMax(segment.to);
        unsigned short packedLow[3], packedHigh[3];
        mesh.packed().quantizeWithClamp(packedLow, low, 0);
        mesh.packed().quantizeWithClamp(packedHigh, high, 1);
        m_Low = mesh.packed().unQuantize(packedLow);
        m_High = mesh.packed().unQuantize(packedHigh);
    }

    void Walk() {
        m_Slabs.Dispatch([this]<int X, int Y, int Z>() { WalkAlong<X, Y, Z>(); });
    }

private:
    template <int X, int Y, int Z>
    void WalkAlong() {
        const std::vector<Node>& nodes = m_Mesh.nodes();
        const int end = static_cast<int>(nodes.size());
        for (int index = 0; index < end;) {
            const Node& node = nodes[static_cast<std::size_t>(index)];
            const bool crossed = Crosses<X, Y, Z>(node);
            if (node.leaf()) {
                if (crossed) Visit(node.escapeOrTriangle);
                ++index;
            } else {
                index += crossed ? 1 : -node.escapeOrTriangle;
            }
        }
    }

    // Bullet's two tests: the box around the ray against the node's box, then the ray against the box.
    template <int X, int Y, int Z>
    bool Crosses(const Node& node) const {
        for (int axis = 0; axis < 3; ++axis) {
            if (m_Low[axis] > node.corner[1][axis] || m_High[axis] < node.corner[0][axis]) return false;
        }
        return m_Slabs.Cross<X, Y, Z>(node.corner);
    }

    // Only one-part meshes are unpacked, so a leaf's value is its triangle and its part is 0.
    void Visit(int triangle) {
        btVector3 corners[3];
        m_Mesh.Corners(triangle, corners);
        m_Triangles.processTriangle(corners, 0, triangle);
    }

    const UnpackedMeshTree& m_Mesh;
    RaySlabs m_Slabs;
    btVector3 m_Low, m_High;
    btTriangleRaycastCallback& m_Triangles;
};

}  // namespace

UnpackedMeshTree::UnpackedMeshTree(btBvhTriangleMeshShape& mesh) {
    btOptimizedBvh* tree = mesh.getOptimizedBvh();
    const btStridingMeshInterface& triangles = *mesh.getMeshInterface();
    if (!tree || !tree->isQuantized() || triangles.getNumSubParts() != 1) return;
    int vertexCount = 0, triangleCount = 0;
    PHY_ScalarType vertexType = PHY_FLOAT, indexType = PHY_INTEGER;
    triangles.getLockedReadOnlyVertexIndexBase(&m_Vertices, vertexCount, vertexType, m_VertexStride, &m_Indices,
                                               m_IndexStride, triangleCount, indexType);
    triangles.unLockReadOnlyVertexBase(0);  // the engine's meshes hand out plain arrays that outlive the shape's use
    if (vertexType != PHY_FLOAT || indexType != PHY_INTEGER) return;
    const int count = NodeCount(*tree);
    std::vector<Node> nodes;
    nodes.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const btQuantizedBvhNode& packed = tree->getQuantizedNodeArray()[i];
        if (!UnpacksApart(*tree, packed)) return;
        const btVector3 min = tree->unQuantize(packed.m_quantizedAabbMin);
        const btVector3 max = tree->unQuantize(packed.m_quantizedAabbMax);
        nodes.push_back({{{min[0], min[1], min[2]}, {max[0], max[1], max[2]}}, packed.m_escapeIndexOrTriangleIndex});
    }
    m_Nodes = std::move(nodes);
    m_Packed = tree;
    m_Scaling = triangles.getScaling();
}

bool UnpackedMeshTree::For(const btBvhTriangleMeshShape& mesh) const {
    return m_Packed && m_Packed == const_cast<btBvhTriangleMeshShape&>(mesh).getOptimizedBvh();
}

void UnpackedMeshTree::Corners(int triangle, btVector3 (&corners)[3]) const {
    const auto* index = reinterpret_cast<const unsigned int*>(m_Indices + triangle * m_IndexStride);
    for (int j = 2; j >= 0; --j) {
        const auto* v = reinterpret_cast<const float*>(m_Vertices + static_cast<int>(index[j]) * m_VertexStride);
        corners[j] = btVector3(v[0] * m_Scaling.getX(), v[1] * m_Scaling.getY(), v[2] * m_Scaling.getZ());
    }
}

bool RayTestMesh(const btVector3& from, const btVector3& to, const btCollisionObject& object,
                 btCollisionWorld::RayResultCallback& callback) {
    const btCollisionShape& shape = *object.getCollisionShape();
    if (shape.getShapeType() != SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE) return false;
    const auto& scaled = static_cast<const btScaledBvhTriangleMeshShape&>(shape);
    const auto* mesh = static_cast<const UnpackedMeshTree*>(scaled.getChildShape()->getUserPointer());
    if (!mesh || !mesh->For(*scaled.getChildShape())) return false;
    const LocalSegment segment(from, to, object, scaled.getLocalScaling());
    CallbackBridge triangles(segment, object, callback);
    TreeWalk(*mesh, segment, triangles).Walk();
    return true;
}

}  // namespace engine
