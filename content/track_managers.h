#pragma once
// The track's managers of the game scene with their designer values: the scene manager, the colour and
// difficulty managers, and the race director.

namespace content {

void BuildTrackManagers();

}  // namespace content
