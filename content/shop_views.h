#pragma once
// The skin shop with its tiles, tabs and 3D preview; the coins popup; the skin-unlock popup; the achievement
// unlock message. Built on the views' canvas, in this order above the menu.

#include "engine/core/object.h"

namespace content {

void BuildShopView(engine::Object& canvas);
void BuildBuyCoinView(engine::Object& canvas);
void BuildSkinUnlockPopup(engine::Object& canvas);
void BuildAchievementView(engine::Object& canvas);

}  // namespace content
