/*
 * Plane queries built on one signed distance, which is a true length because these constructors
 * normalise the normal.
 */
#include "engine/math/plane.h"

#include "engine/math/mathf.h"
#include "engine/math/vector_math.h"

namespace engine {

// `this->normal` is the unit member, already set because it is declared before `distance`.
Plane::Plane(Vector3 normal, Vector3 point) : normal(Normalized(normal)), distance(-glm::dot(this->normal, point)) {}

Plane::Plane(Vector3 normal, float distance) : normal(Normalized(normal)), distance(distance) {}

Plane::Plane(Vector3 a, Vector3 b, Vector3 c) : Plane(glm::cross(b - a, c - a), a) {}

float Plane::GetDistanceToPoint(Vector3 point) const { return glm::dot(normal, point) + distance; }

bool Plane::GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }

Vector3 Plane::ClosestPointOnPlane(Vector3 point) const { return point - normal * GetDistanceToPoint(point); }

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float approach = glm::dot(ray.direction, normal);
    if (Mathf::Approximately(approach, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    // From height 5 straight down onto the ground plane: -5 / -1 gives 5.
    enter = -GetDistanceToPoint(ray.origin) / approach;
    return enter > 0.0f;
}

}  // namespace engine
