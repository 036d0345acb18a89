#pragma once
// A pendulum hanging in a tube piece: an axle across the tube, above the racers and below the race camera, and
// an arm swinging a striped ball across the floor, its contact volume tagged "pendulum".

#include "engine/core/object.h"
#include "engine/spline/spline.h"

namespace content {

// Hangs a pendulum in `piece` at `fraction` along its spline; `phase` is its start offset (multiples of pi).
void AddPendulum(engine::Object& piece, const engine::Spline& spline, float fraction, float phase);

}  // namespace content
