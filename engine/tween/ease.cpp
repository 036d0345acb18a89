#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530717958647692f;
constexpr float kHalfPi = 1.57079632679489661923f;

// Multiplied out: std::pow with an integer exponent goes through double and costs several times more.
float PowerIn(float x, int power) {
    float result = x;
    for (int i = 1; i < power; ++i) result *= x;
    return result;
}
float PowerOut(float x, int power) { return 1.0f - PowerIn(1.0f - x, power); }
float PowerInOut(float x, int power) {
    if (x < 0.5f) return 0.5f * PowerIn(2.0f * x, power);
    return 1.0f - 0.5f * PowerIn(2.0f * (1.0f - x), power);
}

// Square roots of circle eases stay real when a time outside the duration is asked for.
float SafeSqrt(float value) { return std::sqrt(std::max(value, 0.0f)); }

float ExpoIn(float x) { return x == 0.0f ? 0.0f : std::exp2(10.0f * (x - 1.0f)); }
float ExpoOut(float x) { return x == 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * x); }
float ExpoInOut(float x) {
    if (x == 0.0f || x == 1.0f) return x;
    return x < 0.5f ? 0.5f * ExpoIn(2.0f * x) : 0.5f + 0.5f * ExpoOut(2.0f * x - 1.0f);
}

float CircIn(float x) { return 1.0f - SafeSqrt(1.0f - x * x); }
float CircOut(float x) { return SafeSqrt(1.0f - (x - 1.0f) * (x - 1.0f)); }
float CircInOut(float x) { return x < 0.5f ? 0.5f * CircIn(2.0f * x) : 0.5f + 0.5f * CircOut(2.0f * x - 1.0f); }

// The oscillation of an elastic ease: `period` is a share of the duration (of the half, for in-out).
struct Elastic {
    float amplitude;
    float period;
    float phase;

    Elastic(float requestedAmplitude, float requestedPeriod) : amplitude(requestedAmplitude), period(requestedPeriod) {
        // An amplitude below 1 could not reach the end value, so it is raised to 1 and the wave starts in phase.
        if (amplitude < 1.0f) {
            amplitude = 1.0f;
            phase = period / 4.0f;
        } else {
            phase = period / kTwoPi * std::asin(1.0f / amplitude);
        }
    }
    float Wave(float x) const { return std::sin((x - phase) * kTwoPi / period); }
    float In(float x) const {
        if (x == 0.0f || x == 1.0f) return x;
        return -(amplitude * std::exp2(10.0f * (x - 1.0f)) * Wave(x - 1.0f));
    }
    float Out(float x) const {
        if (x == 0.0f || x == 1.0f) return x;
        return amplitude * std::exp2(-10.0f * x) * Wave(x) + 1.0f;
    }
};

float ElasticInOut(float x, float amplitude, float period) {
    if (x == 0.0f || x == 1.0f) return x;
    const Elastic elastic(amplitude, period);
    const float y = 2.0f * x - 1.0f;
    if (y < 0.0f) return -0.5f * elastic.amplitude * std::exp2(10.0f * y) * elastic.Wave(y);
    return 0.5f * elastic.amplitude * std::exp2(-10.0f * y) * elastic.Wave(y) + 1.0f;
}

float BackIn(float x, float s) { return x * x * ((s + 1.0f) * x - s); }
float BackOut(float x, float s) {
    const float y = x - 1.0f;
    return y * y * ((s + 1.0f) * y + s) + 1.0f;
}
float BackInOut(float x, float s) {
    const float k = s * 1.525f;
    return x < 0.5f ? 0.5f * BackIn(2.0f * x, k) : 0.5f + 0.5f * BackOut(2.0f * x - 1.0f, k);
}

float BounceOut(float x) {
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (x < 1.0f / d) return k * x * x;
    if (x < 2.0f / d) {
        x -= 1.5f / d;
        return k * x * x + 0.75f;
    }
    if (x < 2.5f / d) {
        x -= 2.25f / d;
        return k * x * x + 0.9375f;
    }
    x -= 2.625f / d;
    return k * x * x + 0.984375f;
}
float BounceIn(float x) { return 1.0f - BounceOut(1.0f - x); }
float BounceInOut(float x) {
    return x < 0.5f ? 0.5f * BounceIn(2.0f * x) : 0.5f + 0.5f * BounceOut(2.0f * x - 1.0f);
}

// Flashes: the duration splits into `count` equal steps that swing between the start (0) and the end (1), so an
// odd count finishes on the end value and an even one back on the start. Each step follows `stepEase` between
// two turning points. A positive decay pulls the turning points towards where the tween finishes as time goes
// on, a negative one starts them close to the start value and lets them grow; either way the first and last
// turning points stay exactly at 0 and at the finishing value.
float FlashTurningPoint(int index, int count, float decay) {
    const float swing = index % 2 == 1 ? 1.0f : 0.0f;
    const float finish = count % 2 == 1 ? 1.0f : 0.0f;
    const float progress = static_cast<float>(index) / static_cast<float>(count);
    if (decay >= 0.0f) return finish + (swing - finish) * (1.0f - decay * progress);
    return swing * (1.0f + decay * (1.0f - progress));
}

float Flash(float x, float overshoot, float period, float (*stepEase)(float)) {
    const int count = std::max(1, static_cast<int>(std::lround(overshoot)));
    const float decay = std::clamp(period, -1.0f, 1.0f);
    const float steps = x * static_cast<float>(count);
    const int step = std::clamp(static_cast<int>(std::floor(steps)), 0, count - 1);
    const float from = FlashTurningPoint(step, count, decay);
    const float to = FlashTurningPoint(step + 1, count, decay);
    return from + (to - from) * stepEase(steps - static_cast<float>(step));
}

float FlashLinear(float u) { return u; }
float FlashIn(float u) { return PowerIn(u, 2); }
float FlashOut(float u) { return PowerOut(u, 2); }
float FlashInOut(float u) { return PowerInOut(u, 2); }

// Elastic periods are given in the units of the duration; the curves work on shares of it.
float ElasticPeriod(float period, float duration, float fallback) {
    return period > 0.0f ? period / duration : fallback;
}

}  // namespace

float EaseEvaluate(Ease ease, float time, float duration, float overshootOrAmplitude, float period) {
    if (duration <= 0.0f) {
        time = 1.0f;
        duration = 1.0f;
    }
    const float x = time / duration;
    switch (ease) {
        case Ease::Linear: return x;
        case Ease::InSine: return 1.0f - std::cos(x * kHalfPi);
        case Ease::OutSine: return std::sin(x * kHalfPi);
        case Ease::InOutSine: return 0.5f - 0.5f * std::cos(x * 2.0f * kHalfPi);
        case Ease::InQuad: return PowerIn(x, 2);
        case Ease::OutQuad: return PowerOut(x, 2);
        case Ease::InOutQuad: return PowerInOut(x, 2);
        case Ease::InCubic: return PowerIn(x, 3);
        case Ease::OutCubic: return PowerOut(x, 3);
        case Ease::InOutCubic: return PowerInOut(x, 3);
        case Ease::InQuart: return PowerIn(x, 4);
        case Ease::OutQuart: return PowerOut(x, 4);
        case Ease::InOutQuart: return PowerInOut(x, 4);
        case Ease::InQuint: return PowerIn(x, 5);
        case Ease::OutQuint: return PowerOut(x, 5);
        case Ease::InOutQuint: return PowerInOut(x, 5);
        case Ease::InExpo: return ExpoIn(x);
        case Ease::OutExpo: return ExpoOut(x);
        case Ease::InOutExpo: return ExpoInOut(x);
        case Ease::InCirc: return CircIn(x);
        case Ease::OutCirc: return CircOut(x);
        case Ease::InOutCirc: return CircInOut(x);
        case Ease::InElastic:
            return Elastic(overshootOrAmplitude, ElasticPeriod(period, duration, 0.3f)).In(x);
        case Ease::OutElastic:
            return Elastic(overshootOrAmplitude, ElasticPeriod(period, duration, 0.3f)).Out(x);
        case Ease::InOutElastic:
            return ElasticInOut(x, overshootOrAmplitude, ElasticPeriod(period, duration, 0.45f));
        case Ease::InBack: return BackIn(x, overshootOrAmplitude);
        case Ease::OutBack: return BackOut(x, overshootOrAmplitude);
        case Ease::InOutBack: return BackInOut(x, overshootOrAmplitude);
        case Ease::InBounce: return BounceIn(x);
        case Ease::OutBounce: return BounceOut(x);
        case Ease::InOutBounce: return BounceInOut(x);
        case Ease::Flash: return Flash(x, overshootOrAmplitude, period, FlashLinear);
        case Ease::InFlash: return Flash(x, overshootOrAmplitude, period, FlashIn);
        case Ease::OutFlash: return Flash(x, overshootOrAmplitude, period, FlashOut);
        case Ease::InOutFlash: return Flash(x, overshootOrAmplitude, period, FlashInOut);
    }
    return x;
}

}  // namespace engine
