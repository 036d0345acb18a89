// A trigger only needs to know whether it touches, not where: a pair with a trigger on either side skips Bullet's
// contact manifolds (a penetration-depth solver per part and per triangle) and asks, for each part of one side
// against each part of the other, only "closer than the contact offset?". The racers' triggers sliding through the
// tube pieces and the bots' sensor mounts sweeping the field are most of a race's narrowphase. A sphere answers
// in closed form against a triangle or another sphere; other convex shapes take one distance walk (GJK) and no
// depth solver, since any overlap at all already means touching.

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btOptimizedBvh.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/math/vector_math.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_ray_walk.h"
#include "engine/physics/physics_world_bullet.h"

namespace engine {

namespace {

constexpr float kTouchDistance = TriggerParts::kTouchDistance;

using Part = TriggerParts::Part;

bool IsSphere(const btCollisionShape& shape) { return shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE; }
bool IsBox(const btCollisionShape& shape) { return shape.getShapeType() == BOX_SHAPE_PROXYTYPE; }
float RadiusOf(const btCollisionShape& sphere) { return static_cast<const btSphereShape&>(sphere).getRadius(); }

bool BoxMeetsSphere(const Part& box, const Part& sphere) {
    const btVector3 center = box.pose.invXform(sphere.pose.getOrigin());
    const btVector3& extents = box.halfExtents;
    btVector3 nearest = center;
    nearest.setMax(-extents);
    nearest.setMin(extents);
    const float reach = sphere.radius + kTouchDistance;
    return (center - nearest).length2() < reach * reach;
}

// Separating axes of two boxes: their six face normals and the nine crossings of their edges, each widened by
// the contact offset. The crossings of B's axes with each of A's are only worked out once A's face there has not
// already set them apart.
bool BoxesMeet(const Part& boxA, const Part& boxB) {
    constexpr float kParallel = 1e-6f;  // keeps near-parallel edges' crossings from reading as axes
    const btVector3& a = boxA.halfExtents;
    const btVector3& b = boxB.halfExtents;
    const btMatrix3x3& axesA = boxA.pose.getBasis();
    const btMatrix3x3& axesB = boxB.pose.getBasis();
    const auto apart = [](btScalar distance, btScalar reachA, btScalar reachB) {
        return std::abs(distance) > reachA + reachB + kTouchDistance;
    };
    const btVector3 offset = boxB.pose.getOrigin() - boxA.pose.getOrigin();
    btScalar r[3][3];
    btScalar absR[3][3];
    btScalar t[3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[i][j] = axesA.getColumn(i).dot(axesB.getColumn(j));
            absR[i][j] = std::abs(r[i][j]) + kParallel;
        }
        t[i] = offset.dot(axesA.getColumn(i));
        if (apart(t[i], a[i], b[0] * absR[i][0] + b[1] * absR[i][1] + b[2] * absR[i][2])) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const btScalar distance = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (apart(distance, a[0] * absR[0][j] + a[1] * absR[1][j] + a[2] * absR[2][j], b[j])) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const btScalar distance = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            const btScalar reachA = a[i1] * absR[i2][j] + a[i2] * absR[i1][j];
            const btScalar reachB = b[j1] * absR[i][j2] + b[j2] * absR[i][j1];
            if (apart(distance, reachA, reachB)) return false;
        }
    }
    return true;
}

// The gap between two convex shapes, at most 0 when they overlap. GJK walks the shapes' cores (Bullet's
// convex shapes are a core grown by their margin), so the margins come off the distance it finds.
float ConvexGap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB) {
    if (IsSphere(a) && IsSphere(b)) {
        return (poseA.getOrigin() - poseB.getOrigin()).length() - RadiusOf(a) - RadiusOf(b);
    }
    btGjkEpaSolver2::sResults result;
    const btVector3 guess = poseB.getOrigin() - poseA.getOrigin();
    if (btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, guess, result)) {
        return result.distance - a.getMargin() - b.getMargin();
    }
    if (result.status == btGjkEpaSolver2::sResults::Penetrating) return 0.0f;
    // The walk gave up on a degenerate pair: the full solver decides.
    return btGjkEpaSolver2::Penetration(&a, poseA, &b, poseB, guess, result) ? 0.0f
                                                                              : std::numeric_limits<float>::max();
}

// The unpacked tree of a scaled mesh shape, or null where only Bullet's own walk can serve.
const UnpackedMeshTree* UnpackedTreeOf(const btCollisionShape& shape) {
    if (shape.getShapeType() != SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE) return nullptr;
    const btBvhTriangleMeshShape& mesh = *static_cast<const btScaledBvhTriangleMeshShape&>(shape).getChildShape();
    const auto* tree = static_cast<const UnpackedMeshTree*>(mesh.getUserPointer());
    return tree && tree->For(mesh) ? tree : nullptr;
}

// The first triangle of a scaled mesh within the box (in the mesh's own space) that `touches` accepts, taken as
// Bullet's walk takes them: the box into the unscaled mesh's space as its scaled mesh puts it, packed as its tree
// packs it, and the nodes in its order, so the same triangles in the same order; but the walk stops at the first
// that touches, and reaches each with no callbacks.
template <typename Touches>
bool SearchTree(const UnpackedMeshTree& tree, const btVector3& scaling, const btVector3& min, const btVector3& max,
                const Touches& touches, TriggerParts::Triangle& found) {
    btVector3 low, high;
    for (int axis = 0; axis < 3; ++axis) {
        const btScalar inverse = 1.0f / scaling[axis];
        low[axis] = (scaling[axis] >= 0.0f ? min : max)[axis] * inverse;
        high[axis] = (scaling[axis] <= 0.0f ? min : max)[axis] * inverse;
    }
    unsigned short packedLow[3], packedHigh[3];
    tree.packed().quantizeWithClamp(packedLow, low, 0);
    tree.packed().quantizeWithClamp(packedHigh, high, 1);
    low = tree.packed().unQuantize(packedLow);
    high = tree.packed().unQuantize(packedHigh);
    const auto meets = [&](const UnpackedMeshTree::Node& node) {
        for (int axis = 0; axis < 3; ++axis) {
            if (low[axis] > node.corner[1][axis] || high[axis] < node.corner[0][axis]) return false;
        }
        return true;
    };
    const std::vector<UnpackedMeshTree::Node>& nodes = tree.nodes();
    const int end = static_cast<int>(nodes.size());
    for (int index = 0; index < end;) {
        const UnpackedMeshTree::Node& node = nodes[static_cast<std::size_t>(index)];
        const bool met = meets(node);
        if (!node.leaf()) {
            index += met ? 1 : -node.escapeOrTriangle;
            continue;
        }
        ++index;
        if (!met) continue;
        btVector3 corners[3];
        tree.Corners(node.escapeOrTriangle, corners);
        for (btVector3& corner : corners) corner *= scaling;
        if (touches(corners)) {
            found = {corners[0], corners[1], corners[2]};
            return true;
        }
    }
    return false;
}

// The first triangle within the box that `touches` accepts, by Bullet's own walk: for a mesh with no unpacked tree.
template <typename Touches>
class FirstTouchedTriangle final : public btTriangleCallback {
public:
    explicit FirstTouchedTriangle(const Touches& touches) : m_Touches(touches) {}

    void processTriangle(btVector3* corners, int, int) override {
        if (found || !m_Touches(corners)) return;
        found = true;
        triangle = {corners[0], corners[1], corners[2]};
    }

    bool found = false;
    TriggerParts::Triangle triangle;

private:
    const Touches& m_Touches;
};

// `touches` answers for one triangle, in the mesh's own space. A racer's sphere slides over one triangle for
// several steps, so the triangle it touched last is asked first: when it still touches, the answer is the same
// as the search's, which stops at the first it finds.
template <typename Touches>
bool MeshTouched(const Part& convex, const Part& mesh, btVector3 min, btVector3 max, const Touches& touches,
                 TriggerParts& parts) {
    const TriggerParts::Triangle* last = parts.LastTouched(*convex.collider, *mesh.collider);
    if (last && touches(last->data())) return true;
    if (const UnpackedMeshTree* tree = UnpackedTreeOf(*mesh.shape)) {
        TriggerParts::Triangle found;
        const btVector3& scaling = static_cast<const btScaledBvhTriangleMeshShape*>(mesh.shape)->getLocalScaling();
        if (!SearchTree(*tree, scaling, min, max, touches, found)) return false;
        parts.NoteTouched(*convex.collider, *mesh.collider, found);
        return true;
    }
    FirstTouchedTriangle<Touches> search(touches);
    static_cast<const btConcaveShape*>(mesh.shape)->processAllTriangles(&search, min, max);
    if (search.found) parts.NoteTouched(*convex.collider, *mesh.collider, search.triangle);
    return search.found;
}

bool ConvexTouchesMesh(const Part& convex, const Part& mesh, TriggerParts& parts) {
    const auto& convexShape = *static_cast<const btConvexShape*>(convex.shape);
    const btTransform toMesh = mesh.pose.inverse();
    const btVector3 reach(kTouchDistance, kTouchDistance, kTouchDistance);
    if (IsSphere(convexShape)) {
        // A sphere needs only its centre in the mesh's space: the origin of its pose there, worked out alone.
        const btVector3 origin = toMesh(convex.pose.getOrigin());
        const btScalar radius = convex.radius;
        const btVector3 extent(radius, radius, radius);
        const btVector3 min = origin - extent - reach;
        const btVector3 max = origin + extent + reach;
        const Vector3 center = FromBullet(origin);
        const float touchRadius = radius + kTouchDistance;
        const auto touches = [&](const btVector3* corners) {
            const Vector3 offset =
                ClosestPointOnTriangle(center, FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2])) -
                center;
            return glm::dot(offset, offset) < touchRadius * touchRadius;
        };
        return MeshTouched(convex, mesh, min, max, touches, parts);
    }
    const btTransform pose = toMesh * convex.pose;
    btVector3 min, max;
    convexShape.getAabb(pose, min, max);
    min -= reach;
    max += reach;
    const auto touches = [&](const btVector3* corners) {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        triangle.setMargin(0.0f);
        return ConvexGap(convexShape, pose, triangle, btTransform::getIdentity()) < kTouchDistance;
    };
    return MeshTouched(convex, mesh, min, max, touches, parts);
}

bool BoundsMeet(const Part& a, const Part& b) { return TestAabbAgainstAabb2(a.reachMin, a.reachMax, b.min, b.max); }

bool PartsTouch(const Part& a, const Part& b, TriggerParts& parts) {
    if (a.shape->isConcave()) return b.shape->isConvex() && ConvexTouchesMesh(b, a, parts);
    if (b.shape->isConcave()) return a.shape->isConvex() && ConvexTouchesMesh(a, b, parts);
    if (!a.shape->isConvex() || !b.shape->isConvex()) return false;
    if (IsBox(*a.shape) && IsBox(*b.shape)) return BoxesMeet(a, b);
    if (IsBox(*a.shape) && IsSphere(*b.shape)) return BoxMeetsSphere(a, b);
    if (IsSphere(*a.shape) && IsBox(*b.shape)) return BoxMeetsSphere(b, a);
    return ConvexGap(*static_cast<const btConvexShape*>(a.shape), a.pose, *static_cast<const btConvexShape*>(b.shape),
                     b.pose) < kTouchDistance;
}

// A look at a pair from the frame of a compound of several parts, before posing them: the other side's lone part,
// a box or a sphere, by its centre in that frame. A part plainly clear of it (farther out on one of the part's own
// axes than the two can reach) is left alone: every exact test of a box or a sphere against a box or a sphere
// would find them apart too, since a box's own axes are among its separating axes, and the slack covers the
// rounding of those tests' world sums. Most of a bot's sensors are plainly clear of a racer beside it.
class CompoundView {
public:
    CompoundView(std::span<const Part> a, std::span<const Part> b) {
        if (a.size() > 1 && b.size() == 1) {
            Look(a, b.front());
            m_CompoundIsA = true;
        } else if (b.size() > 1 && a.size() == 1) {
            Look(b, a.front());
        }
    }

    bool PlainlyClear(const Part& a, const Part& b) const {
        if (!m_Looking) return false;
        const Part& part = m_CompoundIsA ? a : b;
        if (part.radius < 0.0f) return false;
        const btTransform& child = *part.child;
        const btVector3 offset = (m_Center - child.getOrigin()) * child.getBasis();
        const btScalar beyond = m_Beyond + Slack(part);
        for (int axis = 0; axis < 3; ++axis) {
            if (std::abs(offset[axis]) > part.halfExtents[axis] + beyond) return true;
        }
        return false;
    }

private:
    void Look(std::span<const Part> compound, const Part& other) {
        if (other.radius < 0.0f) return;
        const btTransform& place = *compound.front().place;
        const btVector3& center = other.pose.getOrigin();
        m_Center = (center - place.getOrigin()) * place.getBasis();
        m_Size = std::max(LargestOf(center), LargestOf(place.getOrigin())) + other.radius + 1.0f;
        m_Beyond = other.radius + kTouchDistance;
        m_Looking = true;
    }

    // The exact tests' sums round by parts in ten million of the numbers they take: ten in a million is spare.
    btScalar Slack(const Part& part) const { return (m_Size + part.radius) * 1e-5f; }

    static btScalar LargestOf(const btVector3& v) {
        const btVector3 size = v.absolute();
        return std::max({size.x(), size.y(), size.z()});
    }

    btVector3 m_Center;
    btScalar m_Beyond = 0;  // how far from its centre the other part reaches, touching
    btScalar m_Size = 0;    // of the numbers the exact tests take
    bool m_Looking = false;
    bool m_CompoundIsA = false;
};

}  // namespace

void PhysicsWorld::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                const btDispatcherInfo& info) {
    const auto& a = *static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto& b = *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (IsTriggerPair(a, b)) {
        if (dispatcher.needsCollision(&a, &b)) static_cast<Bullet::Dispatcher&>(dispatcher).owner.NoteTriggerTouches(a, b);
        return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

bool PhysicsWorld::IsTriggerPair(const btCollisionObject& a, const btCollisionObject& b) {
    return !a.hasContactResponse() || !b.hasContactResponse();
}

void PhysicsWorld::NoteTriggerTouches(const btCollisionObject& a, const btCollisionObject& b) {
    TriggerParts& parts = m_Bullet->triggerParts;
    const auto [partsA, partsB] = parts.Of(a, b, *this);
    const CompoundView view(partsA, partsB);
    for (Part& partA : partsA) {
        for (Part& partB : partsB) {
            if ((partA.meeting & partB.layer) == 0) continue;  // the layers never meet
            if (view.PlainlyClear(partA, partB)) continue;
            partA.Pose();
            partB.Pose();
            if (BoundsMeet(partA, partB) && PartsTouch(partA, partB, parts)) {
                m_TriggerTouches.emplace_back(partA.collider, partB.collider);
            }
        }
    }
}

}  // namespace engine
