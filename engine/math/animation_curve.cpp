/*
 * Samples and edits a float curve held as keys in time order. The constructors sort the keys and
 * AddKey inserts at the sorted position, because the binary searches in AddKey and Evaluate depend
 * on that order. Evaluate first folds the time into the keyed span by the wrap mode of the side it
 * left, then answers the ends directly and passes what lies between two keys to the Hermite blend.
 */
#include "engine/math/animation_curve.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/mathf.h"

namespace engine {

namespace {

bool EarlierKey(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// Both keys get the same slope on both sides, so the constructor can swap them when t0 > t1
// without changing the shape.
AnimationCurve TwoKeys(float t0, float v0, float t1, float v1, float slope) {
    if (t0 == t1) return AnimationCurve{Keyframe{t0, v0}};
    return AnimationCurve{Keyframe{t0, v0, slope, slope}, Keyframe{t1, v1, slope, slope}};
}

float HermiteBetween(const Keyframe& from, const Keyframe& to, float time) {
    if (!std::isfinite(from.outTangent) || !std::isfinite(to.inTangent)) return from.value;
    const float interval = to.time - from.time;
    const float s = (time - from.time) / interval;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Hermite basis; tangents are slopes per unit of time, so they scale by the segment's length.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * from.value + h10 * from.outTangent * interval + h01 * to.value + h11 * to.inTangent * interval;
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_Keys(std::move(keys)) {
    // Stable, so keys sharing a time keep their given order and form a jump: with (0, 0), (1, 2),
    // (1, 5), (2, 5) the curve climbs to 2 just before time 1 and reads 5 at it.
    std::stable_sort(m_Keys.begin(), m_Keys.end(), EarlierKey);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    return TwoKeys(t0, v0, t1, v1, t0 == t1 ? 0.0f : (v1 - v0) / (t1 - t0));
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return TwoKeys(t0, v0, t1, v1, 0.0f);
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return TwoKeys(t0, value, t1, value, 0.0f);
}

float AnimationCurve::Evaluate(float time) const {
    if (m_Keys.empty()) return 0.0f;
    // WrapTime reads the first and last keys, so the empty check has to come before it.
    time = WrapTime(time);
    // Written as "not after the first key" so a NaN time reads the first value instead of searching past the end.
    if (!(time > m_Keys.front().time)) return m_Keys.front().value;
    if (time >= m_Keys.back().time) return m_Keys.back().value;
    // The first key after `time`; keys sharing a time never form a segment, so no segment has zero length.
    const auto next = std::upper_bound(m_Keys.begin(), m_Keys.end(), Keyframe{time}, EarlierKey);
    return HermiteBetween(*(next - 1), *next, time);
}

int AnimationCurve::AddKey(Keyframe key) {
    const auto at = std::lower_bound(m_Keys.begin(), m_Keys.end(), key, EarlierKey);
    if (at != m_Keys.end() && at->time == key.time) return -1;
    // Taken before the insertion, which may invalidate the iterator.
    const auto index = at - m_Keys.begin();
    m_Keys.insert(at, key);
    return static_cast<int>(index);
}

float AnimationCurve::WrapTime(float time) const {
    const float start = m_Keys.front().time;
    const float span = m_Keys.back().time - start;
    const WrapMode mode = time < start ? preWrapMode : postWrapMode;
    const bool outside = time < start || time > start + span;
    // The last key's own time counts as inside, so a looping curve still reaches its final value:
    // over keys from 0 to 2, time 2 stays 2 while time 5 becomes 1.
    if (!outside || span <= 0.0f) return time;
    switch (mode) {
        case WrapMode::Loop: return start + Mathf::Repeat(time - start, span);
        case WrapMode::PingPong: return start + Mathf::PingPong(time - start, span);
        // The time stays outside the span, and the end checks in Evaluate turn it into the end
        // key's value.
        case WrapMode::Clamp: break;
    }
    return time;
}

}  // namespace engine
