#pragma once
// The colliders that stand alone without a body, in a bounds tree of their own. The broadphase keeps them in one
// tree with every moving collider, and along a racer's ray down to the tube that tree is crowded with racers and
// their sensor volumes, each turned down one by one; a ray that no moving collider can answer walks this tree alone.

#include <unordered_map>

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
    static btDbvtVolume BoundsOf(const btCollisionObject& object);

    btDbvt m_Tree;
    std::unordered_map<const btCollisionObject*, btDbvtNode*> m_Leaves;
    mutable btAlignedObjectArray<const btDbvtNode*> m_Stack;  // kept between rays: the walk needs no allocation
};

}  // namespace engine
