#pragma once
// What the game scene brings besides its managers: the two start lights by the start of the slide and the
// background music.

class RacingLightsController;

namespace content {

RacingLightsController& BuildStartLights();
void BuildMusic();

}  // namespace content
