/*
 * Scalar helpers for clamping, interpolation, wrapping and rounding that keep no state of their
 * own; SmoothDamp's velocity lives with the caller. Repeat underlies PingPong and DeltaAngle, and
 * the angle versions of lerp and move build on DeltaAngle. The integer roundings share one
 * saturating conversion.
 */
#include "engine/math/mathf.h"

#include <algorithm>
#include <cmath>

namespace engine::Mathf {

namespace {

// Casting NaN or an out-of-range float to int is undefined, so both are settled before the cast;
// infinities end at the matching bound.
int SaturatingToInt(float integral) {
    if (std::isnan(integral)) return 0;
    // Both bounds are exact in double, so the comparison does not round a float just outside into range.
    constexpr double kMin = std::numeric_limits<int>::min();
    constexpr double kMax = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(static_cast<double>(integral), kMin, kMax));
}

}  // namespace

// NaN fails both comparisons and is returned as it is.
float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }

int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }

float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum overflows only when both operands have the same sign, so the sign of b tells which end
    // was passed.
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float InverseLerp(float a, float b, float value) { return a != b ? Clamp01((value - a) / (b - a)) : 0.0f; }

// The result is not wrapped: halfway from 350 to 10 is 360, not 0.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float DeltaAngle(float current, float target) {
    const float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 Repeat gives 340, which becomes a turn of -20.
    return delta > 180.0f ? delta - 360.0f : delta;
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // Returns the target as given instead of current + delta, which may be whole turns away: from
    // 350 to 10 with a step of 30 the answer is 10, not 370. With a step of 5 it is 355.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    const float eased = t * t * (3.0f - 2.0f * t);
    return to * eased + from * (1.0f - eased);
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    if (deltaTime <= 0.0f) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    // A Taylor approximation of exp(-omega * dt) that stays stable for large steps.
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // Capping the gap limits the spring's pull. With maxSpeed 10 and smoothTime 0.5 the cap is 5,
    // so from 0 towards 100 the step works with a reachable target of 5.
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float reachableTarget = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    const float output = reachableTarget + (change + temp) * decay;
    // Compared with the real target, not the capped one; the single equality below covers passing
    // it from either side.
    const bool targetAhead = target - current > 0.0f;
    if (targetAhead == (output > target)) {
        // Overshot: stop on the target rather than swing back.
        currentVelocity = 0.0f;
        return target;
    }
    return output;
}

bool Approximately(float a, float b) {
    // The comparison is strict, so the tolerance needs a positive floor for two zeros to match.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), kEpsilon * 8.0f);
}

float Repeat(float t, float length) {
    // Written as a negation so that a NaN length also gives 0.
    if (!(length > 0.0f)) return 0.0f;
    // Floor rounds down for negative values too, so Repeat(-30, 360) gives 330.
    const float wrapped = t - std::floor(t / length) * length;
    // Rounding can land a hair below 0 or exactly on length; both mean the start of the range.
    return wrapped < 0.0f || wrapped >= length ? 0.0f : wrapped;
}

float PingPong(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    // Folds a range of twice the length around its middle: with length 3, t = 4 gives 3 - |4 - 3|
    // = 2.
    return length - std::abs(Repeat(t, length * 2.0f) - length);
}

float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

float RoundHalfToEven(float value) {
    const float below = std::floor(value);
    const float fraction = value - below;
    if (fraction < 0.5f) return below;
    if (fraction > 0.5f) return below + 1.0f;
    // Fmod keeps the sign of its argument, so an odd negative gives -1; testing against 0 works
    // for both signs.
    return std::fmod(below, 2.0f) == 0.0f ? below : below + 1.0f;
}

int RoundToInt(float value) { return SaturatingToInt(RoundHalfToEven(value)); }

int FloorToInt(float value) { return SaturatingToInt(std::floor(value)); }

int CeilToInt(float value) { return SaturatingToInt(std::ceil(value)); }

}  // namespace engine::Mathf
