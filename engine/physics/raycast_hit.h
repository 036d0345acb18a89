#pragma once
// What a ray or sweep hit. The collider pointer is valid for the frame of the query; keep a Ref to hold on.

#include "engine/math/math.h"

namespace engine {

class Collider;
class Object;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};  // of the surface hit, facing the ray's origin
    float distance = 0.0f;
    Collider* collider = nullptr;

    Rigidbody* rigidbody() const;
    Object* object() const;
    Transform* transform() const;
};

}  // namespace engine
