#pragma once
// The ease a tween follows: one of the standard curves with its overshoot and period, or a custom curve over the
// share of the duration (a keyframed curve or any function of a value in [0, 1]).

#include <functional>

#include "engine/math/animation_curve.h"
#include "engine/tween/ease.h"

namespace engine {

class Easing {
public:
    Easing() = default;
    explicit Easing(Ease ease, float overshootOrAmplitude = kDefaultOvershoot, float period = 0.0f);
    // The curve is read over time 0 to 1: its value at the share of the duration is the eased share.
    explicit Easing(AnimationCurve curve);
    explicit Easing(std::function<float(float)> custom);

    // The eased share at `time` of `duration`; a duration of 0 or less counts as over.
    float Evaluate(double time, double duration) const;
    bool IsLinear() const { return !m_Custom && m_Ease == Ease::Linear; }

private:
    Ease m_Ease = kDefaultEase;
    float m_Overshoot = kDefaultOvershoot;
    float m_Period = 0.0f;
    std::function<float(float)> m_Custom;
};

}  // namespace engine
