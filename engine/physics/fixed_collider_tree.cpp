#include "engine/physics/fixed_collider_tree.h"

#include <cassert>

#include "engine/physics/mesh_ray_walk.h"

namespace engine {

namespace {

// Leaves a little larger than the object, as the broadphase's own tree keeps a moved one: a larger box only
// brings the narrowphase one more candidate, never loses a hit.
constexpr btScalar kLeafMargin = 0.05f;

// A moving object's leaf reaches ahead along its latest step and a little round it, as the broadphase's leaves
// do, so one that keeps moving (a booster pad riding the tube, turning with it) stays inside its leaf for a
// while and leaves the tree, and its flat copy, as they are: half a second of steps ahead, at most a third of
// a tube piece, and half a unit round for its turning. One that jumped (a pooled piece laid again) is not
// followed: its leaf would reach far past it for good.
constexpr btScalar kLeadSteps = 30.0f;
constexpr btScalar kMostLead = 8.0f;
constexpr btScalar kLongestFollowedStep = 2.0f;
constexpr btScalar kMovingMargin = 0.5f;

class RayVisitor {
public:
    RayVisitor(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& callback)
        : m_Callback(callback) {
        m_From.setIdentity();
        m_From.setOrigin(from);
        m_To.setIdentity();
        m_To.setOrigin(to);
    }

    void Process(btCollisionObject& object) {
        if (m_Callback.m_closestHitFraction == btScalar(0)) return;  // nothing can come nearer than the origin
        if (!m_Callback.needsCollision(object.getBroadphaseHandle())) return;
        if (RayTestMesh(m_From.getOrigin(), m_To.getOrigin(), object, m_Callback)) return;
        btCollisionWorld::rayTestSingle(m_From, m_To, &object, object.getCollisionShape(), object.getWorldTransform(),
                                        m_Callback);
    }

private:
    btTransform m_From, m_To;
    btCollisionWorld::RayResultCallback& m_Callback;
};

}  // namespace

btDbvtVolume FixedColliderTree::BoundsOf(const btCollisionObject& object) {
    const btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
    const btVector3 margin(kLeafMargin, kLeafMargin, kLeafMargin);
    return btDbvtVolume::FromMM(proxy.m_aabbMin - margin, proxy.m_aabbMax + margin);
}

void FixedColliderTree::Insert(btCollisionObject& object) {
    assert(!m_Leaves.contains(&object));
    const btDbvtVolume bounds = BoundsOf(object);
    m_Leaves[&object] = {m_Tree.insert(bounds, &object), bounds.Mins()};
    m_FlatStale = true;
}

void FixedColliderTree::Refresh(const btCollisionObject& object) {
    const auto leaf = m_Leaves.find(&object);
    if (leaf == m_Leaves.end()) return;
    btDbvtVolume bounds = BoundsOf(object);
    const btVector3 step = bounds.Mins() - leaf->second.least;
    leaf->second.least = bounds.Mins();
    if (step.length2() > kLongestFollowedStep * kLongestFollowedStep) {
        m_Tree.update(leaf->second.node, bounds);
        m_FlatStale = true;
        return;
    }
    btVector3 lead = step * kLeadSteps;
    for (int axis = 0; axis < 3; ++axis) lead[axis] = btClamped(lead[axis], -kMostLead, kMostLead);
    if (m_Tree.update(leaf->second.node, bounds, lead, kMovingMargin)) m_FlatStale = true;
}

void FixedColliderTree::Remove(const btCollisionObject& object) {
    const auto leaf = m_Leaves.find(&object);
    if (leaf == m_Leaves.end()) return;
    m_Tree.remove(leaf->second.node);
    m_Leaves.erase(leaf);
    m_FlatStale = true;
}

// Bullet's ray walk pops a node's second child before its first.
void FixedColliderTree::Flatten(const btDbvtNode& node) const {
    const std::size_t at = m_Flat.size();
    m_Flat.push_back({{node.volume.Mins(), node.volume.Maxs()}, 1,
                      node.isleaf() ? static_cast<btCollisionObject*>(node.data) : nullptr});
    if (node.isleaf()) return;
    Flatten(*node.childs[1]);
    Flatten(*node.childs[0]);
    m_Flat[at].skip = static_cast<int>(m_Flat.size() - at);
}

void FixedColliderTree::RayTest(const btVector3& from, const btVector3& to,
                                btCollisionWorld::RayResultCallback& callback) const {
    if (!m_Tree.m_root) return;
    if (m_FlatStale) {
        m_Flat.clear();
        Flatten(*m_Tree.m_root);
        m_FlatStale = false;
    }
    // The same slab test, with the same inverse direction and length, as the broadphase's ray test.
    const btVector3 direction = (to - from).normalized();
    const btVector3 inverse(direction[0] == btScalar(0) ? BT_LARGE_FLOAT : btScalar(1) / direction[0],
                            direction[1] == btScalar(0) ? BT_LARGE_FLOAT : btScalar(1) / direction[1],
                            direction[2] == btScalar(0) ? BT_LARGE_FLOAT : btScalar(1) / direction[2]);
    unsigned int signs[3] = {inverse[0] < btScalar(0), inverse[1] < btScalar(0), inverse[2] < btScalar(0)};
    const btScalar length = direction.dot(to - from);
    RayVisitor visitor(from, to, callback);
    for (std::size_t i = 0; i < m_Flat.size();) {
        const FlatNode& node = m_Flat[i];
        btScalar entry = 1;
        if (!btRayAabb2(from, inverse, signs, node.bounds, entry, 0, length)) {
            i += static_cast<std::size_t>(node.skip);
            continue;
        }
        if (node.leaf) visitor.Process(*node.leaf);
        ++i;
    }
}

}  // namespace engine
