#pragma once
// The reward wheel both wheel screens show: the slices on a turning disc with its rim, a hub, the pointer at the
// top with its tick particles, and the slice template.

#include "engine/core/object.h"
#include "engine/math/math.h"
#include "screens/wheel_of_fortune.h"

namespace content {

// The wheel on `parent`, centred at `position`.
WheelOfFortune& BuildWheel(engine::Object& parent, engine::Vector2 position);

}  // namespace content
