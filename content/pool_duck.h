#pragma once
// The duck floating in the finish pool where the racers' finish jump comes down: the pool collectable, with its
// "poolCollectable" contact volume.

#include "engine/core/object.h"

namespace content {

// Floats the duck on `pool`'s water, whose surface is at the pool's own height.
void AddPoolDuck(engine::Object& pool);

}  // namespace content
