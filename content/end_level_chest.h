#pragma once
// The end-of-level chest over the race-won view: a procedural chest far above the track, filmed by its own
// camera into a texture that a raw image shows over the screen (the overlay interface draws after every
// camera), with its backdrop and claim button. Names the tests find: "EndLevelChest" (the chest manager),
// "ChestBackdrop", "ChestPicture", "ClaimButton", "ChestCamera", "ChestModel".

#include "engine/core/object.h"

namespace content {

void BuildEndLevelChest(engine::Object& canvas);

}  // namespace content
