#pragma once
// Scalar helpers with the semantics game code expects of an engine's float maths: lerps clamp their parameter,
// angles are in degrees, and rounding to the nearest value sends halves to the even neighbour.

#include <limits>

namespace engine::Mathf {

// The smallest positive float; the floor of Approximately's tolerance, so values near zero must truly be equal.
inline constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
float Clamp01(float value);
// a + b held at the ends of int's range instead of overflowing, so a saved counter stops at its maximum.
int SaturatingAdd(int a, int b);

// a + (b - a) * t with t clamped to [0, 1].
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
// Where `value` lies between a and b, clamped to [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float value);

// Lerp between two angles in degrees along the shorter arc; t clamped to [0, 1].
float LerpAngle(float a, float b, float t);
// The shortest turn from `current` to `target` in degrees, in (-180, 180].
float DeltaAngle(float current, float target);

// Steps `current` towards `target` by at most `maxDelta` without overshooting; a negative delta moves away.
float MoveTowards(float current, float target, float maxDelta);
// MoveTowards for angles in degrees, going the shorter way round.
float MoveTowardsAngle(float current, float target, float maxDelta);

// Hermite ease between `from` and `to` by t (clamped to [0, 1]): zero slope at both ends.
float SmoothStep(float from, float to, float t);

// Critically damped spring towards `target` that reaches it in roughly `smoothTime` seconds, never faster than
// `maxSpeed` (use kInfinity for no limit). `currentVelocity` carries the spring's state between calls; a
// non-positive `deltaTime` leaves both the value and the velocity as they are.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime);

// True when a and b are equal up to float precision: abs(b - a) < max(1e-6 * max(|a|, |b|), kEpsilon * 8).
bool Approximately(float a, float b);

// Wraps t into [0, length); 0 for a non-positive length.
float Repeat(float t, float length);
// Bounces t between 0 and length; 0 for a non-positive length.
float PingPong(float t, float length);

// 1 for zero and positive values, -1 for negative ones.
float Sign(float value);

// Rounds to the nearest integer, halves to the even one (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
float RoundHalfToEven(float value);
// The int forms saturate at the int range; NaN gives 0.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

}  // namespace engine::Mathf
