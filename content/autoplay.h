#pragma once
// Scripted touch for headless and demo runs (`--autoplay`): the finger drags like a player's, a steady roll to
// one side and back through the bottom to the other, then lets go, over and over, for whole races.

namespace content {

// Plays the script in the current world from the next frame on.
void StartAutoplay();

}  // namespace content
