#include "engine/math/math.h"

#include <cmath>

#include <glm/gtx/quaternion.hpp>

namespace engine {

namespace {

float Wrap360(float degrees) {
    // Within a turn either way fmod returns its argument exactly, as it does for every angle an arc tangent gives.
    float wrapped = degrees > -360.0f && degrees < 360.0f ? degrees : std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // fmod of a tiny negative number can round up to exactly 360.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

// Below this pitch cosine yaw and roll can no longer be told apart in float precision. Folding roll into yaw
// earlier than this would drop real roll from pitches a degree short of vertical.
constexpr float kGimbalCosine = 5e-4f;

struct HalfTurn {
    float cosine;
    float sine;
};

// The cosine and sine of half the angle, from the same half angle glm::angleAxis takes; a zero angle (a roll left
// out, most often) needs no call for them.
HalfTurn HalfTurnOf(float degrees) {
    const float half = degrees * kDeg2Rad * 0.5f;
    if (half == 0.0f) return {1.0f, half};
    return {std::cos(half), std::sin(half)};
}

}  // namespace

// yaw * pitch * roll multiplied out: each factor turns about one axis, so most of the two general products are
// zeros, and leaving them out changes no sum but the sign of an exact zero.
Quaternion Euler(float pitchX, float yawY, float rollZ) {
    const HalfTurn yaw = HalfTurnOf(yawY), pitch = HalfTurnOf(pitchX), roll = HalfTurnOf(rollZ);
    const float w = yaw.cosine * pitch.cosine, x = yaw.cosine * pitch.sine;
    const float y = yaw.sine * pitch.cosine, z = -(yaw.sine * pitch.sine);
    return Quaternion(w * roll.cosine - z * roll.sine, x * roll.cosine + y * roll.sine,
                      y * roll.cosine - x * roll.sine, w * roll.sine + z * roll.cosine);
}

namespace {

// The rotation matrix of Y * X * Z; its third column is forward and its second row holds the pitch sine.
glm::mat3 EulerMatrix(Quaternion q) { return glm::mat3_cast(glm::normalize(q)); }

// The pitch cosine from the other two forward components keeps pitch exact near +-90, where asin is not. Worked in
// double as the C library's hypotf works finite values out, to the bit, without its call and checks.
float PitchCosine(const glm::mat3& m) {
    const double x = m[2][0], z = m[2][2];
    return static_cast<float>(std::sqrt(x * x + z * z));
}

// Gimbal lock folds the whole turn about the vertical into yaw and leaves no roll.
float RollRadians(const glm::mat3& m, float cosPitch) {
    return cosPitch > kGimbalCosine ? std::atan2(m[0][1], m[1][1]) : 0.0f;
}

// Pitch and yaw in degrees, with the roll left at zero for the caller to fill in or drop.
Vector3 PitchAndYaw(const glm::mat3& m, float cosPitch) {
    const float pitch = std::atan2(-m[2][1], cosPitch);
    const float yaw = cosPitch > kGimbalCosine ? std::atan2(m[2][0], m[2][2]) : std::atan2(-m[0][2], m[0][0]);
    return {Wrap360(pitch * kRad2Deg), Wrap360(yaw * kRad2Deg), 0.0f};
}

}  // namespace

Vector3 EulerAngles(Quaternion q) {
    const glm::mat3 m = EulerMatrix(q);
    const float cosPitch = PitchCosine(m);
    Vector3 angles = PitchAndYaw(m, cosPitch);
    angles.z = Wrap360(RollRadians(m, cosPitch) * kRad2Deg);
    return angles;
}

Vector3 EulerPitchYaw(Quaternion q) {
    const glm::mat3 m = EulerMatrix(q);
    return PitchAndYaw(m, PitchCosine(m));
}

float EulerRoll(Quaternion q) {
    const glm::mat3 m = EulerMatrix(q);
    return Wrap360(RollRadians(m, PitchCosine(m)) * kRad2Deg);
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const float length = glm::length(axis);
    if (length < 1e-12f) return kIdentityRotation;
    return glm::angleAxis(degrees * kDeg2Rad, axis / length);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const float forwardLength = glm::length(forward);
    if (forwardLength < 1e-9f) return kIdentityRotation;
    const Vector3 f = forward / forwardLength;
    Vector3 r = glm::cross(up, f);
    float rLength = glm::length(r);
    if (rLength < 1e-6f) {
        // Looking straight along `up`: keep +X as the right-hand side, as a pitch of the identity would, so the
        // rotation does not flip when forward reaches the vertical.
        r = Vectors::right - f * glm::dot(f, Vectors::right);
        if (glm::length(r) < 1e-6f) r = glm::cross(Vectors::up, f);
        rLength = glm::length(r);
    }
    r *= 1.0f / rLength;  // glm::normalize, with the length already at hand
    const Vector3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    if (glm::length(from) < 1e-9f || glm::length(to) < 1e-9f) return kIdentityRotation;
    return glm::rotation(glm::normalize(from), glm::normalize(to));
}

float Angle(Quaternion a, Quaternion b) {
    const float dot = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return 2.0f * std::acos(dot) * kRad2Deg;
}

}  // namespace engine
