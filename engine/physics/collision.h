#pragma once
// A collision as one of its two colliders sees it: the other side, and where and how hard they touch. Valid for
// the duration of the callback that receives it.

#include <vector>

#include "engine/math/math.h"

namespace engine {

class Collider;
class Object;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};     // from the other collider towards this one
    float separation = 0.0f;  // negative while the colliders overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other collider's body, if it has one
    Vector3 relativeVelocity{0.0f};  // the other body's velocity minus this body's, as they met
    std::vector<ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<std::size_t>(index)); }
    // The other collider's object and transform.
    Object& object() const;
    Transform& transform() const;
};

}  // namespace engine
