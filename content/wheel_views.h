#pragma once
// The two wheel screens and the menu's wheel button. Names the tests find: "WheelOfFortuneView" with its title
// "WheelTitle" and "BonusModeSuccessView" with "BonusTitle", each with "WheelOfFortune" (its slices are "Segment"
// objects under "Wheel"), "SpinButton" and "CollectButton"; the menu's "WheelOfFortuneButton" with "Timer".

#include "engine/core/object.h"

namespace content {

void BuildWheelOfFortuneView(engine::Object& canvas);
void BuildBonusModeSuccessView(engine::Object& canvas);
// Held hidden on the menu, as the menu's show step leaves it.
void BuildWheelOfFortuneButton(engine::Object& menu);

}  // namespace content
