/*
 * Ties a collider to the physics world: enabling adds it, disabling removes it, and shape or
 * trigger changes ask for a rebuild. Queries work in a frame at the collider's centre, turned with
 * the object.
 */
#include "engine/physics/collider.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/core/world.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_world.h"

namespace engine {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetIsTrigger(bool isTrigger) {
    if (m_IsTrigger == isTrigger) return;
    m_IsTrigger = isTrigger;
    ShapeChanged();
}

Bounds Collider::bounds() const {
    if (!m_Shape) return Bounds(framePosition(), Vectors::zero);
    btVector3 min, max;
    m_Shape->getAabb(ToBullet(framePosition(), transform().rotation()), min, max);
    return Bounds::FromMinMax(FromBullet(min), FromBullet(max));
}

Vector3 Collider::ClosestPoint(Vector3 point) const {
    const Vector3 origin = framePosition();
    const Quaternion rotation = transform().rotation();
    // Only position and rotation are undone; scale is passed on separately, so lengths in the
    // frame stay world lengths.
    const Vector3 inFrame = glm::inverse(rotation) * (point - origin);
    return origin + rotation * ClosestPointInFrame(inFrame, absoluteScale());
}

void Collider::OnEnable() { World::Current().System<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() {
    if (m_World) m_World->Remove(*this);
}

void Collider::ShapeChanged() {
    // Outside the simulation a change is only stored.
    if (m_World) m_World->Rebuild(*this);
}

Vector3 Collider::framePosition() const { return transform().TransformPoint(frameCenter()); }

// Mirrored objects have negative scale, which would turn sizes negative.
Vector3 Collider::absoluteScale() const { return glm::abs(transform().lossyScale()); }

}  // namespace engine
