// One fixed step: poses in from the transforms, one simulation step, poses of dynamic bodies back out.

#include <algorithm>

#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world_bullet.h"
#include "engine/physics/rigidbody.h"

namespace engine {

void PhysicsWorld::OnPhysicsStep(float dt) {
    if (dt <= 0.0f) return;
    const std::uint64_t scaleStamp = Transform::latestScaleStamp();
    const bool scalesMayHaveChanged = scaleStamp != m_ScaleStampSeen;
    m_ScaleStampSeen = scaleStamp;
    for (Collider* collider : m_Colliders) {
        if (ShapeOutdated(*collider, scalesMayHaveChanged)) Rebuild(*collider);
    }
    for (Rigidbody* body : m_Bodies) PushBody(*body, dt);
    // The simulation refreshes the bounds of every awake object itself, and colliders on a body never sleep.
    PlaceStandalones(false);
    m_TriggerTouches.clear();
    m_Bullet->triggerParts.StartStep();
    m_Bullet->world.stepSimulation(dt, 0, dt);
    for (Rigidbody* body : m_Bodies) WriteBack(*body);
    DispatchContacts(GatherTouchingPairs());
}

void PhysicsWorld::SyncTransforms() { PlaceStandalones(true); }

void PhysicsWorld::PlaceStandalones(bool boundsOfBodies) {
    for (Collider* collider : m_Colliders) {
        if (collider->m_Standalone) PushStandalone(*collider, boundsOfBodies || !collider->m_Body);
    }
}

PhysicsWorld::Pose PhysicsWorld::FramePose(const Collider& collider) {
    return {collider.framePosition(), collider.transform().rotation()};
}

PhysicsWorld::Pose PhysicsWorld::PartPose(const Collider& part, const Rigidbody& body) {
    // A part on the body's own object sits exactly at its centre, free of the rounding of a round trip.
    if (&part.object() == &body.object()) {
        return {part.frameCenter() * part.transform().lossyScale(), kIdentityRotation};
    }
    const Quaternion toBody = glm::inverse(body.transform().rotation());
    return {toBody * (part.framePosition() - body.transform().position()), toBody * part.transform().rotation()};
}

namespace {

// A node's lossy scale, worked down from `top`'s in the order the transforms themselves multiply it, so it is the
// same to the bit, without refreshing the world poses below `top`: a part of a body's compound never needs its
// own world pose (it keeps its place by local stamps), and refreshing it for every part of every moving body was
// a good share of the step. The body's own pose is refreshed for the step anyway.
Vector3 ScaleDownFrom(const Transform& top, const Transform& node) {
    if (&node == &top || !node.parent()) return node.lossyScale();
    return ScaleDownFrom(top, *node.parent()) * node.localScale();
}

// The stamp of the latest scale or parent set on `node` or above it.
std::uint64_t LatestScaleSetAbove(const Transform& node) {
    std::uint64_t latest = 0;
    for (const Transform* at = &node; at; at = at->parent()) latest = std::max(latest, at->scaleStamp());
    return latest;
}

}  // namespace

// Scales are only worked out again after a scale or parent was set on the collider's own branch since the step
// last looked at it: most steps set none at all, and the few sets of the others (a booster pad's pulse) are on
// branches of their own.
bool PhysicsWorld::ShapeOutdated(Collider& collider, bool scalesMayHaveChanged) {
    if (collider.object().layer() != collider.m_Layer) return true;
    if (!scalesMayHaveChanged || LatestScaleSetAbove(collider.transform()) <= collider.m_ScaleStamp) return false;
    collider.m_ScaleStamp = Transform::latestScaleStamp();
    if (collider.m_Standalone) return collider.absoluteScale() != collider.m_ShapeScale;
    const Transform& top = collider.m_Body ? collider.m_Body->transform() : collider.transform();
    return glm::abs(ScaleDownFrom(top, collider.transform())) != collider.m_ShapeScale;
}

// A part's pose in its body's frame depends only on the local poses between the two (its scale is checked with
// the shape), so it stays until one of them changes, however the body moves.
std::uint64_t PhysicsWorld::PartStamp(const Collider& part, const Rigidbody& body) {
    std::uint64_t latest = 0;
    for (const Transform* node = &part.transform(); node && node != &body.transform(); node = node->parent()) {
        latest = std::max(latest, node->localStamp());
    }
    return latest;
}

void PhysicsWorld::PushBody(Rigidbody& body, float dt) {
    btRigidBody& rigid = *body.m_Body;
    const Transform& transform = body.transform();
    const bool moved = body.m_MoveTarget || body.m_RotateTarget;
    const btTransform pose =
        ToBullet(body.m_MoveTarget.value_or(transform.position()), body.m_RotateTarget.value_or(transform.rotation()));
    if (body.m_IsKinematic) {
        rigid.setWorldTransform(pose);
        // Without a move the step sees no motion (a teleport); with one, Bullet derives the velocity from it.
        if (!moved) rigid.setInterpolationWorldTransform(pose);
        body.m_ContactVelocity = (FromBullet(pose.getOrigin()) - body.m_WrittenPosition) / dt;
    } else {
        const bool teleported =
            transform.position() != body.m_WrittenPosition || transform.rotation() != body.m_WrittenRotation;
        if (moved || teleported) {
            rigid.setWorldTransform(pose);
            rigid.setInterpolationWorldTransform(pose);
        }
        body.m_MoveTarget.reset();
        body.m_RotateTarget.reset();
        const float linearDamping = 1.0f / (1.0f + body.m_Drag * dt);
        const float angularDamping = 1.0f / (1.0f + body.m_AngularDrag * dt);
        const Vector3 velocity = FromBullet(rigid.getLinearVelocity()) * linearDamping * body.linearFactor();
        const Vector3 spin =
            (FromBullet(rigid.getAngularVelocity()) * angularDamping + body.m_PendingAngularAcceleration * dt) *
            body.angularFactor();
        body.m_PendingAngularAcceleration = Vectors::zero;
        rigid.setLinearVelocity(ToBullet(velocity));
        rigid.setAngularVelocity(ToBullet(spin));
        body.m_ContactVelocity = velocity;
    }
    PushCompoundParts(body);
}

void PhysicsWorld::PushCompoundParts(Rigidbody& body) {
    btCompoundShape& compound = *body.m_Compound;
    bool changed = false;
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        auto& part = *static_cast<Collider*>(compound.getChildShape(i)->getUserPointer());
        if (&part.object() != &body.object()) {
            const std::uint64_t stamp = PartStamp(part, body);
            if (stamp == part.m_PoseStamp) continue;
            part.m_PoseStamp = stamp;
        }
        const Pose pose = PartPose(part, body);
        if (pose == Pose{part.m_PosePosition, part.m_PoseRotation}) continue;
        part.m_PosePosition = pose.position;
        part.m_PoseRotation = pose.rotation;
        compound.updateChildTransform(i, ToBullet(pose.position, pose.rotation), false);
        changed = true;
    }
    if (changed) compound.recalculateLocalAabb();
}

void PhysicsWorld::PushStandalone(Collider& collider, bool refreshBounds) {
    const std::uint64_t stamp = collider.transform().worldStamp();
    if (stamp == collider.m_PoseStamp) return;
    collider.m_PoseStamp = stamp;
    const Pose pose = FramePose(collider);
    if (pose == Pose{collider.m_PosePosition, collider.m_PoseRotation}) return;
    collider.m_PosePosition = pose.position;
    collider.m_PoseRotation = pose.rotation;
    collider.m_Standalone->setWorldTransform(ToBullet(pose.position, pose.rotation));
    if (refreshBounds) m_Bullet->world.updateSingleAabb(collider.m_Standalone.get());
    if (!collider.m_Body) m_Bullet->fixedColliders.Refresh(*collider.m_Standalone);
}

void PhysicsWorld::WriteBack(Rigidbody& body) {
    Transform& transform = body.transform();
    if (!body.m_IsKinematic) {
        const btTransform& pose = body.m_Body->getWorldTransform();
        transform.SetPositionAndRotation(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
    } else if (body.m_MoveTarget || body.m_RotateTarget) {
        transform.SetPositionAndRotation(body.m_MoveTarget.value_or(transform.position()),
                                         body.m_RotateTarget.value_or(transform.rotation()));
        body.m_MoveTarget.reset();
        body.m_RotateTarget.reset();
    }
    // What the transform reads back, so the next step can tell game code's teleports from our own writes.
    body.m_WrittenPosition = transform.position();
    body.m_WrittenRotation = transform.rotation();
}

}  // namespace engine
