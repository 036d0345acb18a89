// A trigger only needs to know whether it touches a triangle mesh, not where: instead of Bullet's contact
// manifold over every triangle under the trigger, the narrowphase stops at the first triangle it touches. The
// racers' triggers sliding through the tube pieces are most of a race's narrowphase, and they are spheres: a
// sphere touches a triangle when the triangle's nearest point lies within its radius, which needs no solver.

#include <algorithm>

#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "engine/math/vector_math.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world_bullet.h"

namespace engine {

namespace {

constexpr float kTouchDistance = 0.01f;  // the contact offset of every other pair

struct NearestDistance final : btDiscreteCollisionDetectorInterface::Result {
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3&, const btVector3&, btScalar depth) override {
        distance = std::min(distance, depth);
    }
    btScalar distance = BT_LARGE_FLOAT;
};

class FirstTouchedTriangle final : public btTriangleCallback {
public:
    // `convex` and its pose are given in the mesh's own space.
    FirstTouchedTriangle(const btConvexShape& convex, const btTransform& pose) : m_Convex(convex), m_Pose(pose) {}

    void processTriangle(btVector3* corners, int, int) override {
        if (touched) return;
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        triangle.setMargin(0.0f);
        btVoronoiSimplexSolver simplex;
        btGjkEpaPenetrationDepthSolver penetration;
        btGjkPairDetector detector(&m_Convex, &triangle, &simplex, &penetration);
        btDiscreteCollisionDetectorInterface::ClosestPointInput input;
        input.m_transformA = m_Pose;
        input.m_transformB.setIdentity();
        NearestDistance result;
        detector.getClosestPoints(input, result, nullptr);
        touched = result.distance < kTouchDistance;
    }

    bool touched = false;

private:
    const btConvexShape& m_Convex;
    const btTransform& m_Pose;
};

class FirstTriangleInSphere final : public btTriangleCallback {
public:
    // The centre is given in the mesh's own space.
    FirstTriangleInSphere(Vector3 center, float radius) : m_Center(center), m_Reach(radius + kTouchDistance) {}

    void processTriangle(btVector3* corners, int, int) override {
        if (touched) return;
        const Vector3 nearest =
            ClosestPointOnTriangle(m_Center, FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2]));
        const Vector3 offset = nearest - m_Center;
        touched = glm::dot(offset, offset) < m_Reach * m_Reach;
    }

    bool touched = false;

private:
    Vector3 m_Center;
    float m_Reach;
};

}  // namespace

void PhysicsWorld::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                const btDispatcherInfo& info) {
    const auto& a = *static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto& b = *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (IsTriggerMeshPair(a, b)) {
        if (dispatcher.needsCollision(&a, &b))
            static_cast<Bullet::Dispatcher&>(dispatcher).owner.NoteTriggerMeshPair(a, b);
        return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

bool PhysicsWorld::IsTriggerMeshPair(const btCollisionObject& a, const btCollisionObject& b) {
    const bool trigger = !a.hasContactResponse() || !b.hasContactResponse();
    const btCollisionShape& shapeA = *a.getCollisionShape();
    const btCollisionShape& shapeB = *b.getCollisionShape();
    return trigger && ((shapeA.isConvex() && shapeB.isConcave()) || (shapeA.isConcave() && shapeB.isConvex()));
}

void PhysicsWorld::NoteTriggerMeshPair(const btCollisionObject& a, const btCollisionObject& b) {
    const bool aIsMesh = a.getCollisionShape()->isConcave();
    if (!TriggerTouchesMesh(aIsMesh ? b : a, aIsMesh ? a : b)) return;
    m_TriggerMeshTouches.emplace_back(ColliderOf(a, -1), ColliderOf(b, -1));
}

bool PhysicsWorld::TriggerTouchesMesh(const btCollisionObject& convex, const btCollisionObject& mesh) const {
    const auto& convexShape = *static_cast<const btConvexShape*>(convex.getCollisionShape());
    const auto& meshShape = *static_cast<const btConcaveShape*>(mesh.getCollisionShape());
    const btTransform pose = mesh.getWorldTransform().inverse() * convex.getWorldTransform();
    btVector3 min, max;
    convexShape.getAabb(pose, min, max);
    const btVector3 reach(kTouchDistance, kTouchDistance, kTouchDistance);
    if (convexShape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        const float radius = static_cast<const btSphereShape&>(convexShape).getRadius();
        FirstTriangleInSphere callback(FromBullet(pose.getOrigin()), radius);
        meshShape.processAllTriangles(&callback, min - reach, max + reach);
        return callback.touched;
    }
    FirstTouchedTriangle callback(convexShape, pose);
    meshShape.processAllTriangles(&callback, min - reach, max + reach);
    return callback.touched;
}

}  // namespace engine
