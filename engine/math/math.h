#pragma once
// Vector and quaternion types and the rotation conventions every other module shares: Y up, +Z forward, +X right;
// Euler angles in degrees, applied roll (Z) first, then pitch (X), then yaw (Y).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

namespace Vectors {
inline constexpr Vector3 zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 back{0.0f, 0.0f, -1.0f};
inline constexpr Vector3 right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 left{-1.0f, 0.0f, 0.0f};
}  // namespace Vectors

inline const Quaternion kIdentityRotation{1.0f, 0.0f, 0.0f, 0.0f};

// Rotation from Euler angles in degrees (roll about Z first, then pitch about X, then yaw about Y).
Quaternion Euler(float pitchX, float yawY, float rollZ);
inline Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

// Euler angles in degrees of a rotation, each read back in [0, 360).
Vector3 EulerAngles(Quaternion rotation);
// EulerAngles(rotation).z alone, for the hot paths that only steer the roll.
float EulerRoll(Quaternion rotation);
// EulerAngles(rotation) with its roll read as zero, for what stands upright over a rolling body.
Vector3 EulerPitchYaw(Quaternion rotation);

// Rotation of `degrees` about `axis` (which need not be normalised).
Quaternion AngleAxis(float degrees, Vector3 axis);

// Rotation whose +Z looks along `forward` and whose +Y leans towards `up`; identity for a zero forward.
Quaternion LookRotation(Vector3 forward, Vector3 up = Vectors::up);

// The rotation that turns direction `from` onto direction `to`.
Quaternion FromToRotation(Vector3 from, Vector3 to);

// Angle in degrees between two rotations.
float Angle(Quaternion a, Quaternion b);

}  // namespace engine
