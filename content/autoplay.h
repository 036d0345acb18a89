#pragma once
// Scripted touch for headless and demo runs (`--autoplay`): the finger drags like a player's, a steady roll to
// one side and back through the bottom to the other, then lets go, over and over, for whole races.

#include <memory>

#include "engine/input/scripted_input.h"

namespace content {

// Plays the script in the current world from the next frame on; cancel the script to lift the finger.
std::shared_ptr<engine::ScriptedInput> StartAutoplay();
// The usual swings for `swingingFrames`, then full-width drags to one side, over and over, that roll the racer
// over the tube's edge: an endless run ends this way even on a slide without obstacles.
std::shared_ptr<engine::ScriptedInput> StartAutoplayRollingOff(int swingingFrames);

}  // namespace content
