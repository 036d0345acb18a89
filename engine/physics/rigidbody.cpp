/*
 * Keeps a body's settings and velocities in plain fields and passes them on to Bullet while the
 * body is simulated. The setters for mass, gravity, kinematic state and constraints store their
 * value, then have the physics world configure the body again if m_World is set. Velocity and pose
 * come from the Bullet body when there is one, otherwise from the stored velocity or the
 * transform. The force and torque methods all end in AddForce and AddTorque, which drop the call
 * unless the body is simulated and dynamic.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/core/world.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {
// A body needs some mass; zero would make Bullet treat it as static.
constexpr float kMinimumMass = 1e-7f;

// Gives a factor per axis, 0 where its bit is set and 1 elsewhere: freezing X and Z gives (0, 1,
// 0).
Vector3 Unfrozen(int constraints, int freezeX, int freezeY, int freezeZ) {
    return Vector3((constraints & freezeX) ? 0.0f : 1.0f, (constraints & freezeY) ? 0.0f : 1.0f,
                   (constraints & freezeZ) ? 0.0f : 1.0f);
}
}  // namespace

Rigidbody::Rigidbody() = default;
// Defined where Bullet's types are complete, because the unique_ptr members must be able to delete
// them.
Rigidbody::~Rigidbody() = default;

void Rigidbody::SetMass(float mass) {
    m_Mass = std::max(mass, kMinimumMass);
    if (m_World) m_World->Configure(*this);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    if (m_UseGravity == useGravity) return;
    m_UseGravity = useGravity;
    if (m_World) m_World->Configure(*this);
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    if (m_IsKinematic == isKinematic) return;
    m_IsKinematic = isKinematic;
    if (m_World) m_World->Configure(*this);
}

void Rigidbody::SetConstraints(int constraints) {
    m_Constraints = constraints;
    if (m_World) m_World->Configure(*this);
}

Vector3 Rigidbody::velocity() const { return m_Body ? FromBullet(m_Body->getLinearVelocity()) : m_Velocity; }

void Rigidbody::SetVelocity(Vector3 velocity) {
    m_Velocity = velocity;
    if (m_Body) m_Body->setLinearVelocity(ToBullet(velocity));
}

Vector3 Rigidbody::angularVelocity() const {
    return m_Body ? FromBullet(m_Body->getAngularVelocity()) : m_AngularVelocity;
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    m_AngularVelocity = velocity;
    if (m_Body) m_Body->setAngularVelocity(ToBullet(velocity));
}

Vector3 Rigidbody::position() const {
    return m_Body ? FromBullet(m_Body->getWorldTransform().getOrigin()) : transform().position();
}

Quaternion Rigidbody::rotation() const {
    return m_Body ? FromBullet(m_Body->getWorldTransform().getRotation()) : transform().rotation();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!simulatedDynamic()) return;
    switch (mode) {
        case ForceMode::Force: m_Body->applyCentralForce(ToBullet(force)); break;
        // Bullet divides a force by mass, so multiplying first cancels it: 3 on a mass of 2 goes
        // in as 6 and accelerates by 3.
        case ForceMode::Acceleration: m_Body->applyCentralForce(ToBullet(force * m_Mass)); break;
        case ForceMode::Impulse: m_Body->applyCentralImpulse(ToBullet(force)); break;
        // Setting a velocity bypasses Bullet's force handling, so frozen axes are masked here:
        // with X frozen, (3, 4, 0) adds (0, 4, 0).
        case ForceMode::VelocityChange: SetVelocity(velocity() + force * linearFactor()); break;
    }
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) { AddForce(rotation() * force, mode); }

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!simulatedDynamic()) return;
    switch (mode) {
        case ForceMode::Force: m_Body->applyTorque(ToBullet(torque)); break;
        // Summed here rather than applied to the body, so several calls before it is consumed add
        // up.
        case ForceMode::Acceleration: m_PendingAngularAcceleration += torque * angularFactor(); break;
        case ForceMode::Impulse: m_Body->applyTorqueImpulse(ToBullet(torque)); break;
        case ForceMode::VelocityChange: SetAngularVelocity(angularVelocity() + torque * angularFactor()); break;
    }
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) { AddTorque(rotation() * torque, mode); }

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    AddForce(force, mode);
    // The lever arm runs from the body's origin: a force (0, 2, 0) at an offset of (1, 0, 0) gives
    // a torque of (0, 0, 2).
    AddTorque(glm::cross(position - this->position(), force), mode);
}

void Rigidbody::OnEnable() { World::Current().System<PhysicsWorld>().Add(*this); }

void Rigidbody::OnDisable() {
    if (m_World) m_World->Remove(*this);
}

Vector3 Rigidbody::linearFactor() const {
    using C = RigidbodyConstraints;
    return Unfrozen(m_Constraints, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ);
}

Vector3 Rigidbody::angularFactor() const {
    using C = RigidbodyConstraints;
    return Unfrozen(m_Constraints, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ);
}

}  // namespace engine
