#include "engine/render/render_settings.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

// An end at or before the start makes the ramp a step at the start, this steep: its slope is a millionth of a unit
// wide, narrower than any pixel shows.
constexpr float kStepSteepness = 1.0e6f;

}  // namespace

float RenderSettings::FogVisibility(float distance) const {
    const FogRamp ramp = fogRamp();
    return std::clamp(ramp.bias + (ramp.limit - distance) * ramp.scale, 0.0f, 1.0f);
}

RenderSettings::FogRamp RenderSettings::fogRamp() const {
    if (!fog) return {0.0f, 0.0f, 1.0f};
    const float range = fogEndDistance - fogStartDistance;
    if (range <= 0.0f) return {fogStartDistance, kStepSteepness, 0.0f};
    return {fogEndDistance, 1.0f / range, 0.0f};
}

float RenderSettings::FogHiddenDistance() const {
    const FogRamp ramp = fogRamp();
    if (ramp.scale <= 0.0f) return std::numeric_limits<float>::infinity();
    return ramp.limit + ramp.bias / ramp.scale;
}

RenderSettings& RenderSettings::current() {
    static RenderSettings settings;
    return settings;
}

}  // namespace engine
