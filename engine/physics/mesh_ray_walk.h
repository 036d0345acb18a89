#pragma once
// A ray against a scaled triangle mesh, as Bullet's own mesh ray test takes it: the same node tests in the same
// order and Bullet's own triangle test, so the same hits, and the same winner between two equally near
// triangles. What differs is what a node test reads. Bullet's packed nodes are turned back into floats with six
// divisions at every test, and with the mesh's vertices behind virtual calls per triangle, most of the cost of
// a racer's ray down to the tube; a mesh shape that keeps its tree unpacked (as its user pointer) is walked from
// the floats, unpacked once exactly as Bullet unpacks them.

#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

class btBvhTriangleMeshShape;
class btQuantizedBvh;

namespace engine {

class UnpackedMeshTree {
public:
    // Unusable for a mesh it cannot stand in for exactly: other than one part of float corners and int indices
    // over a packed tree, or packed so finely that two packed values unpack to one float.
    explicit UnpackedMeshTree(btBvhTriangleMeshShape& mesh);

    // Whether this stands in for the mesh as it is now (a tree built again has other nodes).
    bool For(const btBvhTriangleMeshShape& mesh) const;

    struct alignas(32) Node {
        btScalar corner[2][3];  // the least, then the greatest
        int escapeOrTriangle;  // as Bullet's: a leaf's triangle, or minus the nodes to skip past an inner node

        bool leaf() const { return escapeOrTriangle >= 0; }
    };
    const std::vector<Node>& nodes() const { return m_Nodes; }
    const btQuantizedBvh& packed() const { return *m_Packed; }

    // The corners as Bullet's mesh ray test reads them, scaled by the mesh's own scaling the same way.
    void Corners(int triangle, btVector3 (&corners)[3]) const;

private:
    const btQuantizedBvh* m_Packed = nullptr;
    std::vector<Node> m_Nodes;
    const unsigned char* m_Vertices = nullptr;
    const unsigned char* m_Indices = nullptr;
    int m_VertexStride = 0;
    int m_IndexStride = 0;
    btVector3 m_Scaling{1, 1, 1};
};

// The callback's ray (from, to in world space) against `object`'s scaled triangle mesh. False, with nothing done,
// when the object is no mesh with an unpacked tree: the caller then takes Bullet's own ray test.
bool RayTestMesh(const btVector3& from, const btVector3& to, const btCollisionObject& object,
                 btCollisionWorld::RayResultCallback& callback);

}  // namespace engine
