#pragma once
// The colliders that stand alone without a body, in a bounds tree of their own. The broadphase keeps them in one
// tree with every moving collider, and along a racer's ray down to the tube that tree is crowded with racers and
// their sensor volumes, each turned down one by one; a ray that no moving collider can answer walks this tree alone.

#include <cstddef>
#include <unordered_map>
#include <vector>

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
    struct Box {
        btVector3 least, greatest;

        bool Contains(const Box& other) const;
    };

    struct Leaf {
        btCollisionObject* object;
        Box bounds;           // the object's, with room to move in
        btVector3 lastLeast;  // the least corner of the object's own bounds when last refreshed, to tell its step
    };

    // The tree laid out in one array, each node before the nodes under it and with how many nodes to pass over
    // when the ray misses it: a ray then reads a few cache lines instead of chasing pointers. A leaf that grows
    // as it moves on is refitted in place; one that comes, goes or jumps has the tree laid out again.
    struct FlatNode {
        btVector3 bounds[2];
        int skip;                 // 1 and the nodes under it
        int parent;               // -1 at the root
        btCollisionObject* leaf;  // the object of a leaf, else null
    };

    static Box BoundsOf(const btCollisionObject& object);
    static Box RoomToMove(const Box& bounds, const btVector3& step);
    void LayOut(std::size_t* first, std::size_t* last, int parent) const;
    std::size_t* Split(std::size_t* first, std::size_t* last) const;
    void SortByCentre(std::size_t* first, std::size_t* last, int axis) const;
    void Refit(std::size_t leaf);

    std::vector<Leaf> m_Leaves;
    std::unordered_map<const btCollisionObject*, std::size_t> m_LeafIndex;
    mutable std::vector<FlatNode> m_Flat;  // laid out again by the first ray after that
    mutable std::vector<std::size_t> m_FlatLeaves;  // where each leaf lies in it
    mutable std::vector<std::size_t> m_Order;
    mutable std::vector<btScalar> m_RightAreas;
    mutable bool m_FlatStale = true;
};

}  // namespace engine
