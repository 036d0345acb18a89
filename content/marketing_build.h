#pragma once
// Whether this run is a capture build for promotional videos (kestrune --marketing). The game scene's
// MarketingVersionManager takes it as its switch when the scene is built; off unless chosen.

namespace content {

void UseMarketingBuild(bool on);
bool MarketingBuildChosen();

}  // namespace content
