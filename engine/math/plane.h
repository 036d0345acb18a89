#pragma once
// An infinite plane: the points p with dot(normal, p) + distance == 0. The normal is a unit vector and points to
// the plane's positive side.

#include "engine/math/math.h"
#include "engine/math/ray.h"

namespace engine {

struct Plane {
    Plane() = default;
    // Through `point`, facing `normal` (normalised here).
    Plane(Vector3 normal, Vector3 point);
    // Facing `normal` (normalised here), `distance` from the origin along -normal.
    Plane(Vector3 normal, float distance);
    // Through three points; the normal follows cross(b - a, c - a).
    Plane(Vector3 a, Vector3 b, Vector3 c);

    // Signed: positive on the side the normal points to.
    float GetDistanceToPoint(Vector3 point) const;
    bool GetSide(Vector3 point) const;
    Vector3 ClosestPointOnPlane(Vector3 point) const;

    // True when `ray` meets the plane ahead of its origin; `enter` is the distance along the ray. A ray parallel
    // to the plane misses with `enter` 0; one pointing away misses with a negative `enter`.
    bool Raycast(const Ray& ray, float& enter) const;

    Vector3 normal = Vectors::up;
    float distance = 0.0f;
};

}  // namespace engine
