/*
 * Turns a time within a duration into an eased share, through a custom function if one is set and
 * otherwise through EaseEvaluate.
 */
#include "engine/tween/easing.h"

#include <utility>

namespace engine {

Easing::Easing(Ease ease, float overshootOrAmplitude, float period)
    : m_Ease(ease), m_Overshoot(overshootOrAmplitude), m_Period(period) {}

Easing::Easing(AnimationCurve curve)
    : m_Custom([curve = std::move(curve)](float share) { return curve.Evaluate(share); }) {}

Easing::Easing(std::function<float(float)> custom) : m_Custom(std::move(custom)) {}

float Easing::Evaluate(double time, double duration) const {
    // Custom functions get the share of the duration, not seconds: time 0.5 of 2 passes 0.25.
    if (m_Custom) return m_Custom(duration > 0.0 ? static_cast<float>(time / duration) : 1.0f);
    return EaseEvaluate(m_Ease, static_cast<float>(time), static_cast<float>(duration), m_Overshoot, m_Period);
}

}  // namespace engine
