#pragma once
// The race flow of the game scene: the views, the scoring, shop and achievement managers, the race's helpers,
// localization and, last, the coordinator that caches them all when it is created.

namespace content {

void BuildRaceFlow();

}  // namespace content
