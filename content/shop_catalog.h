#pragma once
// The skins on sale and the achievements that unlock some of them: one table that both the shop's item list and
// its tiles are built from, so items and tiles pair one to one, in item order across the three tabs.

#include <string>
#include <vector>

#include "engine/core/prefab.h"
#include "engine/math/color.h"
#include "screens/achievements_manager.h"
#include "screens/shop_item_settings.h"

namespace content {

struct SkinEntry {
    ShopItemSettings settings;
    std::string nameKey;
    engine::Color body;    // suit
    engine::Color accent;  // cap and trim
    int tab;               // 0 normal, 1 rare, 2 epic
};

const std::vector<SkinEntry>& SkinCatalog();
const std::vector<AchievementItem>& AchievementCatalog();

// The figure the shop presents for a skin; the racer visuals bring the racers' own.
engine::Prefab SkinFigure(int itemIndex);

// The managers: the achievement list and the shop's item list.
void BuildShopAndAchievements();

}  // namespace content
