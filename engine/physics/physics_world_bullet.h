#pragma once
// The Bullet objects behind a PhysicsWorld, for the physics world's own sources.

#include <optional>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/fixed_collider_tree.h"
#include "engine/physics/layered_broadphase.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/trigger_parts.h"

namespace engine {

// Tells collision objects apart: a body's compound, or a collider standing alone.
enum PhysicsObjectKind : int { kStandaloneObject = 0, kBodyObject = 1 };

// The collider behind a collision object; `childIndex` picks the part of a body's compound shape.
inline Collider* ColliderOf(const btCollisionObject& object, int childIndex) {
    const btCollisionShape* shape = object.getCollisionShape();
    if (shape->isCompound()) {
        const auto& compound = *static_cast<const btCompoundShape*>(shape);
        if (childIndex < 0 || childIndex >= compound.getNumChildShapes()) return nullptr;
        shape = compound.getChildShape(childIndex);
    }
    return static_cast<Collider*>(shape->getUserPointer());
}

// Bullet's world, except that a kinematic body that pushes nothing (a sensing body) and begins a step at the pose it
// has (it was placed, or did not move) is given no velocity outright: Bullet's sums from two equal poses give
// nothing but rounding, and nothing can feel a sensing body's velocity. A bot's two sensor mounts are placed every
// step, and those sums (the rotation between the poses, its angle through an arc cosine) were most of the step's
// kinematic upkeep.
struct SimulationWorld final : btDiscreteDynamicsWorld {
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void saveKinematicState(btScalar timeStep) override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody& body = *m_nonStaticRigidBodies[i];
            if (!body.isKinematicObject() || body.getActivationState() == ISLAND_SLEEPING) continue;
            if (body.hasContactResponse() || !(body.getInterpolationWorldTransform() == body.getWorldTransform())) {
                body.saveKinematicState(timeStep);
                continue;
            }
            const btVector3 none(0, 0, 0);
            body.setLinearVelocity(none);
            body.setAngularVelocity(none);
            body.setInterpolationLinearVelocity(none);
            body.setInterpolationAngularVelocity(none);
        }
    }
};

struct PhysicsWorld::Bullet {
    // Decides which broadphase pairs reach the narrowphase at all: only those that can push or report.
    struct PairFilter final : btOverlapFilterCallback {
        explicit PairFilter(const PhysicsWorld& owner) : owner(owner) {}
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
            if ((a->m_collisionFilterGroup & b->m_collisionFilterMask) == 0) return false;  // layers never meet
            return owner.NeedsPair(*static_cast<const btCollisionObject*>(a->m_clientObject),
                                   *static_cast<const btCollisionObject*>(b->m_clientObject));
        }
        const PhysicsWorld& owner;
    };

    // Lets the narrowphase find its physics world again.
    struct Dispatcher final : btCollisionDispatcher {
        Dispatcher(btCollisionConfiguration* configuration, PhysicsWorld& owner)
            : btCollisionDispatcher(configuration), owner(owner) {}
        PhysicsWorld& owner;
    };

    Bullet(PhysicsWorld& owner, btNearCallback nearCallback) : dispatcher(&configuration, owner), filter(owner) {
        dispatcher.setNearCallback(nearCallback);
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        // Static colliders are kept asleep and their bounds refreshed only when they move.
        world.setForceUpdateAllAabbs(false);
    }

    btDefaultCollisionConfiguration configuration;
    Dispatcher dispatcher;
    LayeredBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    PairFilter filter;
    SimulationWorld world{&dispatcher, &broadphase, &solver, &configuration};

    // What queries walk where no moving collider can answer them (physics_world_queries.cpp).
    struct MovingLayers {
        unsigned solid = 0;     // layers with a moving collider that is not a trigger
        unsigned triggers = 0;  // layers with a moving trigger
    };
    FixedColliderTree fixedColliders;  // the standalone colliders without a body
    std::optional<MovingLayers> movingLayers;  // empty after any collider joined, left or was rebuilt
    TriggerParts triggerParts;
};

}  // namespace engine
