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

// A thousandth of the sine leaves the angle more than three hundredths of a degree from square, where no rounding
// of Angle can carry it across 90.
bool Obtuse(Vector3 from, Vector3 to) {
    const float cosine = glm::dot(from, to);
    if (std::abs(cosine) > 1e-3f * glm::length(glm::cross(from, to))) return cosine < 0.0f;
    return Angle(from, to) > 90.0f;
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

// Ericson, Real-Time Collision Detection, 5.1.5.
Vector3 ClosestPointOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f) return a;
    const Vector3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
    const Vector3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float denominator = 1.0f / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}

}  // namespace engine
