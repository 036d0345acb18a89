/*
 * Gives a sphere collider its Bullet shape and its closest point, both from one scaled radius so
 * that they agree; each setter stores its value before reporting the change.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace engine {

void SphereCollider::SetCenter(Vector3 center) {
    m_Center = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    m_Radius = radius;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(Vector3 scale) const {
    return std::make_unique<btSphereShape>(scaledRadius(scale));
}

Vector3 SphereCollider::ClosestPointInFrame(Vector3 point, Vector3 scale) const {
    const float radius = scaledRadius(scale);
    const float distance = glm::length(point);
    return distance <= radius ? point : point * (radius / distance);
}

float SphereCollider::scaledRadius(Vector3 scale) const {
    // A negative radius counts as zero; 0.5 at scale (1, 3, 2) gives 1.5.
    return std::max(m_Radius, 0.0f) * std::max({scale.x, scale.y, scale.z});
}

}  // namespace engine
