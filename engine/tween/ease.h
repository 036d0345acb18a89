#pragma once
// The standard easing curves, evaluable on their own: EaseEvaluate maps a time within a duration to the eased
// share of the way from the start value (0) to the end value (1).

namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
};

// Back eases overshoot by this much unless told otherwise (about 10 % past the end).
inline constexpr float kDefaultOvershoot = 1.70158f;
// Tweens that name no ease follow this one.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased share at `time` of `duration` (0 at time 0, 1 at the end for all but an even flash count).
// `overshootOrAmplitude`: how far back eases overshoot; the amplitude of elastic eases (below 1 counts as 1);
// the number of flashes of flash eases (rounded, at least 1).
// `period`: the oscillation period of elastic eases in the units of `duration` (0: 0.3 of the duration, 0.45
// for in-out); for flash eases the decay in [-1, 1] (0 none, above 0 the flashes die down towards where the
// tween ends, below 0 they start small and grow).
// Times outside [0, duration] extrapolate; a duration of 0 or less counts as over.
float EaseEvaluate(Ease ease, float time, float duration, float overshootOrAmplitude = kDefaultOvershoot,
                   float period = 0.0f);

}  // namespace engine
