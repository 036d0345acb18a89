#pragma once
// A half-line from an origin along a unit direction.

#include "engine/math/math.h"
#include "engine/math/vector_math.h"

namespace engine {

struct Ray {
    Ray() = default;
    // `direction` is normalised; a zero direction stays zero and the ray hits nothing.
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(Normalized(direction)) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    Vector3 origin{0.0f};
    Vector3 direction = Vectors::forward;
};

}  // namespace engine
