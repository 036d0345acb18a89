#pragma once
// A keyframed float curve. Between two keys the value follows a cubic Hermite through both values, leaving the
// first with its outTangent and arriving at the second with its inTangent (tangents are slopes: value per unit
// of time). An infinite tangent on either side makes the segment a step that holds the earlier key's value.

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope arriving at the key
    float outTangent = 0.0f;  // slope leaving the key
};

// What a curve does outside its first and last keys.
enum class WrapMode {
    Clamp,     // hold the nearest end key's value
    Loop,      // repeat the keyed span
    PingPong,  // repeat the keyed span forwards, then backwards
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; they are sorted by time.
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // From (t0, v0) to (t1, v1) in a straight line; a single key when t0 == t1.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // From (t0, v0) to (t1, v1), flat at both ends; a single key when t0 == t1.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    // `value` from t0 to t1.
    static AnimationCurve Constant(float t0, float t1, float value);

    // 0 for an empty curve, the key's value for a single key.
    float Evaluate(float time) const;

    // Inserts `key` in time order and returns its index; -1 (and no change) when a key already has that time.
    int AddKey(Keyframe key);

    const std::vector<Keyframe>& keys() const { return m_Keys; }
    std::size_t length() const { return m_Keys.size(); }

    WrapMode preWrapMode = WrapMode::Clamp;   // before the first key
    WrapMode postWrapMode = WrapMode::Clamp;  // after the last key

private:
    float WrapTime(float time) const;

    std::vector<Keyframe> m_Keys;  // sorted by time
};

}  // namespace engine
