#include "engine/physics/fixed_collider_tree.h"

#include <algorithm>
#include <cassert>
#include <numeric>

#include "engine/physics/mesh_ray_walk.h"
#include "engine/physics/ray_slabs.h"

namespace engine {

namespace {

// Leaves a little larger than the object, as the broadphase's own tree keeps a moved one: a larger box only
// brings the narrowphase one more candidate, never loses a hit.
constexpr btScalar kLeafMargin = 0.05f;

// A moving object's leaf reaches ahead along its latest step and a little round it, as the broadphase's leaves
// do, so one that keeps moving (a booster pad riding the tube, turning with it) stays inside its leaf for a
// while and leaves the tree as it is: half a second of steps ahead, at most a third of a tube piece, and half a
// unit round for its turning. One that jumped (a pooled piece laid again) is not followed: its leaf would reach
// far past it for good.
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

bool FixedColliderTree::Box::Contains(const Box& other) const {
    return least.x() <= other.least.x() && least.y() <= other.least.y() && least.z() <= other.least.z() &&
           greatest.x() >= other.greatest.x() && greatest.y() >= other.greatest.y() &&
           greatest.z() >= other.greatest.z();
}

FixedColliderTree::Box FixedColliderTree::BoundsOf(const btCollisionObject& object) {
    const btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
    const btVector3 margin(kLeafMargin, kLeafMargin, kLeafMargin);
    return {proxy.m_aabbMin - margin, proxy.m_aabbMax + margin};
}

FixedColliderTree::Box FixedColliderTree::RoomToMove(const Box& bounds, const btVector3& step) {
    const btVector3 margin(kMovingMargin, kMovingMargin, kMovingMargin);
    Box room{bounds.least - margin, bounds.greatest + margin};
    for (int axis = 0; axis < 3; ++axis) {
        const btScalar lead = btClamped(step[axis] * kLeadSteps, -kMostLead, kMostLead);
        (lead < 0 ? room.least : room.greatest)[axis] += lead;
    }
    return room;
}

void FixedColliderTree::Insert(btCollisionObject& object) {
    assert(!m_LeafIndex.contains(&object));
    const Box bounds = BoundsOf(object);
    m_LeafIndex[&object] = m_Leaves.size();
    m_Leaves.push_back({&object, bounds, bounds.least});
    m_FlatStale = true;
}

void FixedColliderTree::Refresh(const btCollisionObject& object) {
    const auto found = m_LeafIndex.find(&object);
    if (found == m_LeafIndex.end()) return;
    Leaf& leaf = m_Leaves[found->second];
    const Box bounds = BoundsOf(object);
    const btVector3 step = bounds.least - leaf.lastLeast;
    leaf.lastLeast = bounds.least;
    if (leaf.bounds.Contains(bounds)) return;
    // One that jumped is laid out where it now stands; one that moves on grows its place in the layout.
    const bool jumped = step.length2() > kLongestFollowedStep * kLongestFollowedStep;
    leaf.bounds = jumped ? bounds : RoomToMove(bounds, step);
    if (jumped) {
        m_FlatStale = true;
    } else if (!m_FlatStale) {
        Refit(found->second);
    }
}

// The leaf's node and the nodes above it take its new bounds; the layout stays as it is.
void FixedColliderTree::Refit(std::size_t leaf) {
    std::size_t node = m_FlatLeaves[leaf];
    m_Flat[node].bounds[0] = m_Leaves[leaf].bounds.least;
    m_Flat[node].bounds[1] = m_Leaves[leaf].bounds.greatest;
    while (m_Flat[node].parent >= 0) {
        node = static_cast<std::size_t>(m_Flat[node].parent);
        const FlatNode& first = m_Flat[node + 1];
        const FlatNode& second = m_Flat[node + 1 + static_cast<std::size_t>(first.skip)];
        btVector3(&bounds)[2] = m_Flat[node].bounds;
        bounds[0] = first.bounds[0];
        bounds[0].setMin(second.bounds[0]);
        bounds[1] = first.bounds[1];
        bounds[1].setMax(second.bounds[1]);
    }
}

void FixedColliderTree::Remove(const btCollisionObject& object) {
    const auto found = m_LeafIndex.find(&object);
    if (found == m_LeafIndex.end()) return;
    const std::size_t index = found->second;
    m_LeafIndex.erase(found);
    if (index + 1 != m_Leaves.size()) {
        m_Leaves[index] = m_Leaves.back();
        m_LeafIndex[m_Leaves[index].object] = index;
    }
    m_Leaves.pop_back();
    m_FlatStale = true;
}

namespace {

// Half the surface of a box: how likely a ray through its parent is to cross it.
btScalar Area(const btVector3& least, const btVector3& greatest) {
    const btVector3 size = greatest - least;
    return size.x() * size.y() + size.y() * size.z() + size.z() * size.x();
}

}  // namespace

void FixedColliderTree::SortByCentre(std::size_t* first, std::size_t* last, int axis) const {
    std::sort(first, last, [&](std::size_t a, std::size_t b) {
        const btScalar centreA = m_Leaves[a].bounds.least[axis] + m_Leaves[a].bounds.greatest[axis];
        const btScalar centreB = m_Leaves[b].bounds.least[axis] + m_Leaves[b].bounds.greatest[axis];
        return centreA < centreB || (centreA == centreB && a < b);
    });
}

// Where the leaves split so a ray through them tests the fewest boxes, by the surface-area measure: along each
// axis in the order of their centres (ties in the leaves' own order, so a race lays out the same tree every
// time), the cut whose two sides' areas, each times its leaves, add up least.
std::size_t* FixedColliderTree::Split(std::size_t* first, std::size_t* last) const {
    const std::size_t count = static_cast<std::size_t>(last - first);
    m_RightAreas.resize(count);
    btScalar bestCost = BT_LARGE_FLOAT;
    int bestAxis = 0;
    std::size_t bestCut = count / 2;
    for (int axis = 0; axis < 3; ++axis) {
        SortByCentre(first, last, axis);
        btVector3 least = m_Leaves[first[count - 1]].bounds.least;
        btVector3 greatest = m_Leaves[first[count - 1]].bounds.greatest;
        for (std::size_t cut = count - 1; cut > 0; --cut) {
            least.setMin(m_Leaves[first[cut]].bounds.least);
            greatest.setMax(m_Leaves[first[cut]].bounds.greatest);
            m_RightAreas[cut] = Area(least, greatest) * static_cast<btScalar>(count - cut);
        }
        least = m_Leaves[first[0]].bounds.least;
        greatest = m_Leaves[first[0]].bounds.greatest;
        for (std::size_t cut = 1; cut < count; ++cut) {
            const btScalar cost = Area(least, greatest) * static_cast<btScalar>(cut) + m_RightAreas[cut];
            if (cost < bestCost) {
                bestCost = cost;
                bestAxis = axis;
                bestCut = cut;
            }
            least.setMin(m_Leaves[first[cut]].bounds.least);
            greatest.setMax(m_Leaves[first[cut]].bounds.greatest);
        }
    }
    if (bestAxis != 2) SortByCentre(first, last, bestAxis);  // else they lie in that order already
    return first + bestCut;
}

void FixedColliderTree::LayOut(std::size_t* first, std::size_t* last, int parent) const {
    const std::size_t at = m_Flat.size();
    btVector3 least = m_Leaves[*first].bounds.least, greatest = m_Leaves[*first].bounds.greatest;
    for (const std::size_t* leaf = first + 1; leaf != last; ++leaf) {
        least.setMin(m_Leaves[*leaf].bounds.least);
        greatest.setMax(m_Leaves[*leaf].bounds.greatest);
    }
    const bool single = last - first == 1;
    m_Flat.push_back({{least, greatest}, 1, parent, single ? m_Leaves[*first].object : nullptr});
    if (single) {
        m_FlatLeaves[*first] = at;
        return;
    }
    std::size_t* middle = Split(first, last);
    LayOut(first, middle, static_cast<int>(at));
    LayOut(middle, last, static_cast<int>(at));
    m_Flat[at].skip = static_cast<int>(m_Flat.size() - at);
}

void FixedColliderTree::RayTest(const btVector3& from, const btVector3& to,
                                btCollisionWorld::RayResultCallback& callback) const {
    if (m_Leaves.empty()) return;
    if (m_FlatStale) {
        m_Order.resize(m_Leaves.size());
        std::iota(m_Order.begin(), m_Order.end(), std::size_t{0});
        m_Flat.clear();
        m_FlatLeaves.resize(m_Leaves.size());
        LayOut(m_Order.data(), m_Order.data() + m_Order.size(), -1);
        m_FlatStale = false;
    }
    const RaySlabs slabs(from, to);  // as the broadphase's own ray test sets them up
    RayVisitor visitor(from, to, callback);
    slabs.Dispatch([&]<int X, int Y, int Z>() {
        for (std::size_t i = 0; i < m_Flat.size();) {
            const FlatNode& node = m_Flat[i];
            if (!slabs.Cross<X, Y, Z>(node.bounds)) {
                i += static_cast<std::size_t>(node.skip);
                continue;
            }
            if (node.leaf) visitor.Process(*node.leaf);
            ++i;
        }
    });
}

}  // namespace engine
