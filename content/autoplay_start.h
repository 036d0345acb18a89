#pragma once
// The scripted player's way into a race: whenever the main menu stands open and no race runs, the start control
// is tapped. With --autoplay the game runs race after race on its own.

namespace content {

// From the next frame on, in the current world.
void StartAutoplayRaces();

}  // namespace content
