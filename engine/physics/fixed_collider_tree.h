#pragma once
// The colliders that stand alone without a body, in a bounds tree of their own. The broadphase keeps them in one
// tree with every moving collider, and along a racer's ray down to the tube that tree is crowded with racers and
// their sensor volumes, each turned down one by one; a ray that no moving collider can answer walks this tree alone.

#include <unordered_map>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace engine {

class FixedColliderTree {
public:
    // At the bounds the broadphase holds for the object, which must be in the Bullet world.
    void Insert(btCollisionObject& object);
    void Refresh(const btCollisionObject& object);
    void Remove(const btCollisionObject& object);

    // Every object whose bounds the segment crosses goes through the callback's filter and then its narrowphase,
    // as the broadphase's own ray test would take it (a mesh by the walk that needs no unpacking).
    void RayTest(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& callback) const;

private:
    // The tree laid out in one array in the order Bullet's ray walk visits it, every node with how many nodes
    // to pass over when the ray misses it: a ray then reads a few cache lines instead of chasing pointers.
    struct FlatNode {
        btVector3 bounds[2];
        int skip;                  // 1 and the nodes under it
        btCollisionObject* leaf;   // the object of a leaf, else null
    };

    struct Leaf {
        btDbvtNode* node;
        btVector3 least;  // the least corner of the object's bounds when last refreshed, to tell its motion
    };

    static btDbvtVolume BoundsOf(const btCollisionObject& object);
    void Flatten(const btDbvtNode& node) const;

    btDbvt m_Tree;
    std::unordered_map<const btCollisionObject*, Leaf> m_Leaves;
    mutable std::vector<FlatNode> m_Flat;  // laid out again by the first ray after the tree changed
    mutable bool m_FlatStale = true;
};

}  // namespace engine
