#pragma once
// The scripted player's way into, through and out of a race: whenever the main menu stands open and no race runs, the
// start control is tapped; while a race runs the scripted finger rides it; on the race-won view the offered
// collect, the end-of-level chest's claim when it shows, the new environment's popup, and the continue once the
// coins have landed; on the failure view "no thanks"; the environment map that a new environment opens is closed.
// With --autoplay the game runs race after race on its own. The screen has one pointer, so the riding finger is
// lifted before any control is tapped.

#include <string>

namespace content {

// From the next frame on, in the current world.
void StartAutoplayRaces();

// Whenever the main menu stands open, the bonus mode ("endless", "target" or "bowling") is launched as its menu
// button launches it, ticket gate included. With `autoplay` the scripted finger also plays the mode: the usual
// swings (an endless run then rolls off the tube), and in target mode it lets the glider fly where the ramp aims,
// at the target; once the bonus result view is up it presses its way on.
void StartBonusModeRuns(const std::string& mode, bool autoplay);

}  // namespace content
