#pragma once
// A rigid body: the colliders on its object and below it move as one. A dynamic body is moved by the simulation
// and writes its pose to the transform after every step; game code that sets the transform in between teleports
// it. A kinematic body follows its transform (a teleport, no velocity) or MovePosition/MoveRotation (a move, with
// the velocity that pushes dynamic bodies aside). The centre of mass is the object's origin.

#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/math/math.h"

class btCompoundShape;
class btRigidBody;

namespace engine {

class PhysicsWorld;

enum class ForceMode {
    Force,           // mass * distance / time^2, applied over the next step
    Acceleration,    // distance / time^2 regardless of mass, over the next step
    Impulse,         // mass * distance / time, at once
    VelocityChange,  // distance / time regardless of mass, at once
};

// Axes a body may not move along or turn about, in world space. Combine with |.
struct RigidbodyConstraints {
    enum : int {
        None = 0,
        FreezePositionX = 1 << 1,
        FreezePositionY = 1 << 2,
        FreezePositionZ = 1 << 3,
        FreezeRotationX = 1 << 4,
        FreezeRotationY = 1 << 5,
        FreezeRotationZ = 1 << 6,
        FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
        FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
        FreezeAll = FreezePosition | FreezeRotation,
    };
};

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return m_Mass; }
    void SetMass(float mass);
    // Drag slows the body every step: velocity *= 1 / (1 + drag * dt); angular drag does the same to spin.
    float drag() const { return m_Drag; }
    void SetDrag(float drag) { m_Drag = drag; }
    float angularDrag() const { return m_AngularDrag; }
    void SetAngularDrag(float drag) { m_AngularDrag = drag; }
    bool useGravity() const { return m_UseGravity; }
    void SetUseGravity(bool useGravity);
    bool isKinematic() const { return m_IsKinematic; }
    void SetIsKinematic(bool isKinematic);
    int constraints() const { return m_Constraints; }
    void SetConstraints(int constraints);
    // A body that only senses: its triggers join its compound shape (one broadphase entry however many there
    // are, rather than one each) and it pushes nothing. Set before its colliders join.
    bool sensesOnly() const { return m_SensesOnly; }
    void SetSensesOnly(bool sensesOnly) { m_SensesOnly = sensesOnly; }

    Vector3 velocity() const;
    void SetVelocity(Vector3 velocity);
    // Radians per second about each world axis.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 velocity);

    // The body's pose in the simulation (its transform's, while it is not simulated).
    Vector3 position() const;
    Quaternion rotation() const;
    // Moves the body to a pose at the next step: a kinematic body moves there with the matching velocity, a
    // dynamic one is put there.
    void MovePosition(Vector3 position) { m_MoveTarget = position; }
    void MoveRotation(Quaternion rotation) { m_RotateTarget = rotation; }

    // Forces act only on a simulated dynamic body.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    bool simulatedDynamic() const { return m_Body && !m_IsKinematic; }
    Vector3 linearFactor() const;
    Vector3 angularFactor() const;

    float m_Mass = 1.0f;
    float m_Drag = 0.0f;
    float m_AngularDrag = 0.05f;
    bool m_UseGravity = true;
    bool m_IsKinematic = false;
    bool m_SensesOnly = false;
    int m_Constraints = RigidbodyConstraints::None;
    Vector3 m_Velocity{0.0f};         // kept while not simulated
    Vector3 m_AngularVelocity{0.0f};  // kept while not simulated

    // Simulation state, kept by the physics world while the body is in it.
    PhysicsWorld* m_World = nullptr;
    std::unique_ptr<btCompoundShape> m_Compound;
    std::unique_ptr<btRigidBody> m_Body;
    std::optional<Vector3> m_MoveTarget;
    std::optional<Quaternion> m_RotateTarget;
    Vector3 m_PendingAngularAcceleration{0.0f};
    Vector3 m_WrittenPosition{0.0f};  // the transform's pose as the last step left it
    Quaternion m_WrittenRotation = kIdentityRotation;
    Vector3 m_ContactVelocity{0.0f};  // velocity as contacts of the latest step met the body
    unsigned m_LayerBits = 0;         // layers of the colliders in the compound shape
};

}  // namespace engine
