/*
 * Turns radius, height and axis into a Bullet capsule and answers nearest-point queries. Both take
 * their measurements from Scaled, so shape and query agree on size; setters store values as given.
 */
#include "engine/physics/capsule_collider.h"

#include <algorithm>
#include <cassert>

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

namespace engine {

void CapsuleCollider::SetCenter(Vector3 center) {
    m_Center = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    m_Radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    m_Height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    assert(axis >= 0 && axis < 3);
    m_Direction = axis;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(Vector3 scale) const {
    const Dimensions d = Scaled(scale);
    // Bullet's capsule height runs between the cap centres, without the caps.
    const float segment = 2.0f * d.halfSegment;
    switch (m_Direction) {
        case 0: return std::make_unique<btCapsuleShapeX>(d.radius, segment);
        case 2: return std::make_unique<btCapsuleShapeZ>(d.radius, segment);
        default: return std::make_unique<btCapsuleShape>(d.radius, segment);
    }
}

Vector3 CapsuleCollider::ClosestPointInFrame(Vector3 point, Vector3 scale) const {
    const Dimensions d = Scaled(scale);
    Vector3 onAxis(0.0f);
    onAxis[m_Direction] = std::clamp(point[m_Direction], -d.halfSegment, d.halfSegment);
    const Vector3 offset = point - onAxis;
    const float distance = glm::length(offset);
    // A point on the axis has distance 0 and takes the first branch, so the division never sees
    // zero.
    return distance <= d.radius ? point : onAxis + offset * (d.radius / distance);
}

CapsuleCollider::Dimensions CapsuleCollider::Scaled(Vector3 scale) const {
    const float along = scale[m_Direction];
    // The cross-section must stay round, so the larger of the two sideways scales wins.
    const float across = std::max(scale[(m_Direction + 1) % 3], scale[(m_Direction + 2) % 3]);
    const float radius = std::max(m_Radius, 0.0f) * across;
    // Radius 0.5 and height 2 along Y at scale (1, 3, 2) give radius 2 * 0.5 = 1 and half segment
    // 3 - 1 = 2.
    return {radius, std::max(0.5f * m_Height * along - radius, 0.0f)};
}

}  // namespace engine
