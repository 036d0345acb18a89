#pragma once
// An environment's progress as the result screens show it: a bar between the icon of the current environment and
// the icon of the next. The race-won view and the bonus result each lay one out.

#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace content {

struct EnvironmentSliderParts {
    engine::RectTransform& bar;  // the bar's rectangle, the icons at its ends
    engine::Slider& slider;      // not usable: only the screens move it
    engine::Image& currentIcon;
    engine::Image& nextIcon;
};

EnvironmentSliderParts BuildEnvironmentSlider(engine::Object& parent, engine::Vector2 anchor, engine::Vector2 position);

// An environment icon centred `x` from the middle of `parent`.
engine::Image& EnvironmentIcon(engine::Object& parent, float x);

}  // namespace content
