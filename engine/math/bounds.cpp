/*
 * Keeps a box as a center and half-size and derives its corners when needed. Growing the box
 * rebuilds both fields through SetMinMax.
 */
#include "engine/math/bounds.h"

namespace engine {

Bounds Bounds::FromMinMax(Vector3 min, Vector3 max) {
    Bounds bounds;
    bounds.SetMinMax(min, max);
    return bounds;
}

void Bounds::SetMinMax(Vector3 min, Vector3 max) {
    extents = (max - min) * 0.5f;
    center = min + extents;
}

void Bounds::Encapsulate(Vector3 point) { SetMinMax(glm::min(min(), point), glm::max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.min());
    Encapsulate(other.max());
}

// Clamping to the corners leaves a point unchanged exactly when it is inside.
bool Bounds::Contains(Vector3 point) const { return ClosestPoint(point) == point; }

bool Bounds::Intersects(const Bounds& other) const {
    // The ranges must overlap on all three axes.
    return glm::all(glm::lessThanEqual(min(), other.max())) && glm::all(glm::lessThanEqual(other.min(), max()));
}

Vector3 Bounds::ClosestPoint(Vector3 point) const { return glm::clamp(point, min(), max()); }

}  // namespace engine
