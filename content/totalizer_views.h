#pragma once
// The milestone track on the main menu: the bar, its fill and the "Blue" and "Gold" milestone templates. Names
// the tests find: "Totalizer", with "TotalizerFill" and the milestones under "Milestones".

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "screens/totalizer.h"

namespace content {

// Hidden until the track is started; its coins fly to `coinCounter`.
UI::Totalizer::Totalizer& BuildTotalizer(engine::Object& menu, engine::RectTransform& coinCounter);

}  // namespace content
