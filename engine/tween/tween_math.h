#pragma once
// How each kind of tweened value blends, adds up for relative tweens and steps on for incremental loops.

#include <concepts>

#include <glm/ext/quaternion_exponential.hpp>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/math/mathf.h"

namespace engine {

template <typename T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vector2> ||
                     std::same_as<T, Vector3> || std::same_as<T, Color> || std::same_as<T, Quaternion>;

template <typename T>
struct TweenMath {
    // Eases may overshoot, so the share is not clamped.
    static T Lerp(T from, T to, float share) { return from + (to - from) * share; }
    static T Add(T base, T by) { return base + by; }
    // `value` moved on by `loops` times the way from `from` to `to`.
    static T Advance(T value, T from, T to, int loops) { return value + (to - from) * static_cast<float>(loops); }
};

template <>
struct TweenMath<int> {
    static int Lerp(int from, int to, float share) {
        return Mathf::RoundToInt(Mathf::LerpUnclamped(static_cast<float>(from), static_cast<float>(to), share));
    }
    static int Add(int base, int by) { return base + by; }
    static int Advance(int value, int from, int to, int loops) { return value + (to - from) * loops; }
};

template <>
struct TweenMath<Quaternion> {
    static Quaternion Lerp(Quaternion from, Quaternion to, float share) { return glm::slerp(from, to, share); }
    static Quaternion Add(Quaternion base, Quaternion by) { return base * by; }
    static Quaternion Advance(Quaternion value, Quaternion from, Quaternion to, int loops) {
        return value * glm::pow(glm::inverse(from) * to, static_cast<float>(loops));
    }
};

}  // namespace engine
