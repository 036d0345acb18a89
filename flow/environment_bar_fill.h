#pragma once
// The environment bar's fill, the same on the race-won view and on the bonus result: a second of game time after
// it starts, the bar eases from its value to the target over half a second, a smooth step at the end of every
// frame, and ends exactly on the target.

#include <functional>
#include <optional>

#include "engine/time/routine.h"

struct EnvironmentBarAccess {
    std::function<std::optional<float>()> value;  // the bar's value; nothing once the bar has gone
    std::function<void(float)> setValue;          // ignored once the bar has gone
};

// Awaited by the routine that owns the bar; a bar gone before the easing leaves it out.
engine::Routine FillEnvironmentBar(EnvironmentBarAccess bar, float target);
