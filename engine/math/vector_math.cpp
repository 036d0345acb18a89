#include "engine/math/vector_math.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 toTarget = target - current;
    const float distance = glm::length(toTarget);
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    return current + toTarget / distance * maxDistanceDelta;
}

Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }

Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    // glm::slerp flips b when the quaternions lie in opposite hemispheres, which is what keeps the path short.
    return glm::normalize(glm::slerp(glm::normalize(a), glm::normalize(b), Mathf::Clamp01(t)));
}

Quaternion Lerp(Quaternion a, Quaternion b, float t) {
    const float k = Mathf::Clamp01(t);
    if (glm::dot(a, b) < 0.0f) b = -b;
    return glm::normalize(a * (1.0f - k) + b * k);
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return Slerp(from, to, maxDegreesDelta / angle);
}

Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
    const float normalLengthSquared = glm::dot(planeNormal, planeNormal);
    if (normalLengthSquared < 1e-30f) return vector;
    return vector - planeNormal * (glm::dot(vector, planeNormal) / normalLengthSquared);
}

float Angle(Vector3 from, Vector3 to) {
    // atan2 of sine and cosine stays accurate for tiny and near-opposite angles where acos does not, and needs no
    // normalising: both scale by the same product of lengths, and two zero vectors give atan2(0, 0) = 0.
    return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) * kRad2Deg;
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Mathf::Sign(glm::dot(axis, glm::cross(from, to)));
}

float Distance(Vector3 a, Vector3 b) { return glm::length(b - a); }

Vector3 ClampMagnitude(Vector3 vector, float maxLength) {
    const float length = glm::length(vector);
    if (length <= maxLength || length == 0.0f) return vector;
    return vector * (std::max(maxLength, 0.0f) / length);
}

Vector3 Normalized(Vector3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vectors::zero;
}

}  // namespace engine
