#pragma once
// The scripted player's way into, through and out of a race: whenever the main menu stands open and no race runs, the
// start control is tapped; while a race runs the scripted finger rides it; on the race-won view the offered
// collect, the end-of-level chest's claim when it shows, the new environment's popup, and the continue once the
// coins have landed; on the failure view "no thanks"; the environment map that a new environment opens is closed.
// With --autoplay the game runs race after race on its own. The screen has one pointer, so the riding finger is
// lifted before any control is tapped.

namespace content {

// From the next frame on, in the current world.
void StartAutoplayRaces();

}  // namespace content
