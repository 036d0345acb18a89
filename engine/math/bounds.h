#pragma once
// An axis-aligned box. Faces count as inside: a point on a face is contained, boxes that touch intersect.

#include "engine/math/math.h"

namespace engine {

struct Bounds {
    Bounds() = default;
    Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}
    static Bounds FromMinMax(Vector3 min, Vector3 max);

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(Vector3 min, Vector3 max);

    // Grows the box just enough to hold `point`, or all of `other`.
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);

    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    // The point of the box nearest to `point`; `point` itself when it is inside.
    Vector3 ClosestPoint(Vector3 point) const;

    friend bool operator==(const Bounds&, const Bounds&) = default;

    Vector3 center{0.0f};
    Vector3 extents{0.0f};  // half the size along each axis
};

}  // namespace engine
