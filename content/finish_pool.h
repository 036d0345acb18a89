#pragma once
// The finish pool of a normal race: a basin of water below the end of the finish piece that the racers' finish
// jump dives into, with the "poolWater" trigger on its surface and the pool controller the racers find it by.

#include "engine/core/object.h"
#include "engine/math/math.h"

namespace content {

// Puts the pool under `piece`, ahead of the slide's end at `end` (piece-local) heading along `heading`.
void AddFinishPool(engine::Object& piece, engine::Vector3 end, engine::Vector3 heading);

}  // namespace content
