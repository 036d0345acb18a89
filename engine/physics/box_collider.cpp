#include "engine/physics/box_collider.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/physics/bullet_math.h"

namespace engine {

namespace {
// Bullet keeps a rounding margin inside the box; it must not exceed the box's thinnest half.
constexpr float kDefaultMargin = 0.04f;
}  // namespace

void BoxCollider::SetCenter(Vector3 center) {
    m_Center = center;
    ShapeChanged();
}

void BoxCollider::SetSize(Vector3 size) {
    m_Size = size;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(Vector3 scale) const {
    const Vector3 half = glm::max(m_Size, Vector3(0.0f)) * scale * 0.5f;
    auto box = std::make_unique<btBoxShape>(ToBullet(half));
    box->setMargin(std::min(kDefaultMargin, 0.5f * std::min({half.x, half.y, half.z})));
    return box;
}

Vector3 BoxCollider::ClosestPointInFrame(Vector3 point, Vector3 scale) const {
    const Vector3 half = glm::max(m_Size, Vector3(0.0f)) * scale * 0.5f;
    return glm::clamp(point, -half, half);
}

}  // namespace engine
