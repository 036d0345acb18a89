#pragma once
// Base of every collider. A collider joins the simulation while it is enabled and its object active; it belongs
// to the nearest Rigidbody on its object or above it (a compound body), or else is static and follows its
// transform. Which body that is gets settled when the collider or a body joins or leaves; moving the collider
// under another body takes effect when it is enabled again. A trigger detects overlaps without pushing anything.

#include <cstdint>
#include <limits>
#include <memory>

#include "engine/core/component.h"
#include "engine/math/bounds.h"
#include "engine/math/math.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool isTrigger);

    // The body this collider is part of, or null while it is static or not simulated.
    Rigidbody* attachedRigidbody() const { return m_Body; }

    // World-space box around the collider; empty (zero size at the collider's centre) while it is not simulated.
    Bounds bounds() const;
    // The point of the collider nearest to `point`; `point` itself when it lies inside a solid shape. A mesh
    // answers with the nearest point of its surface.
    Vector3 ClosestPoint(Vector3 point) const;

protected:
    Collider();

    void OnEnable() override;
    void OnDisable() override;

    // The shape in the collider's own frame (its centre, the object's rotation), sized by `scale` (the object's
    // absolute world scale). Null when there is nothing to collide with.
    virtual std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const = 0;
    // ClosestPoint in the collider's own frame.
    virtual Vector3 ClosestPointInFrame(Vector3 point, Vector3 scale) const = 0;
    // Where the collider's frame sits in its object's local space (unscaled).
    virtual Vector3 frameCenter() const { return Vectors::zero; }
    // Convex shapes can join a body's compound shape; triangle meshes always stand alone.
    virtual bool convex() const { return true; }

    // Subclasses call this after a change of size or shape.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class TriggerParts;

    Vector3 framePosition() const;
    Vector3 absoluteScale() const;

    bool m_IsTrigger = false;
    // Simulation state, kept by the physics world while the collider is in it.
    PhysicsWorld* m_World = nullptr;
    std::uint64_t m_Serial = 0;  // order of joining: keys contact pairs, so callbacks run in a fixed order
    Rigidbody* m_Body = nullptr;
    std::unique_ptr<btCollisionShape> m_Shape;
    std::unique_ptr<btCollisionObject> m_Standalone;  // own collision object unless part of a body's compound
    Vector3 m_ShapeScale{1.0f};
    int m_Layer = 0;
    Vector3 m_PosePosition{0.0f};  // the pose last given to the simulation (in the body's frame for a compound part)
    Quaternion m_PoseRotation = kIdentityRotation;
    // What the transforms were when the step last looked, so an unmoved collider costs no pose or scale: the
    // world stamp for a standalone pose, the local stamps between a compound part and its body, and the latest
    // scale stamp of all transforms for the scale.
    static constexpr std::uint64_t kNeverSeen = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t m_PoseStamp = kNeverSeen;
    std::uint64_t m_ScaleStamp = 0;
};

}  // namespace engine
