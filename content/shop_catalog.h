#pragma once
// The skins on sale and the achievements that unlock some of them: one table that the shop's item list, its tiles
// and the racers' skin figures are built from, so item i, tile i and figure i are one skin, in item order across
// the three tabs.

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "screens/achievements_manager.h"
#include "screens/shop_item_settings.h"

namespace content {

enum class SkinAccessory { None, Cap, Sunglasses, Snorkel, TopHat, Headband };

// How a skin's figure is dressed.
struct SkinLook {
    engine::Color skin, top, shorts, hair;
    bool female = false;
    SkinAccessory accessory = SkinAccessory::None;
    engine::Color accessoryColor{1.0f, 1.0f, 1.0f, 1.0f};
};

struct SkinEntry {
    ShopItemSettings settings;
    std::string nameKey;  // also the name of its figure, and so of its captured icon
    SkinLook look;
    int tab;  // 0 normal, 1 rare, 2 epic
};

// In item order: the shop's items and tiles, and the racers' skin templates, are all made from this one list.
const std::vector<SkinEntry>& SkinCatalog();
const std::vector<AchievementItem>& AchievementCatalog();

// The managers: the achievement list and the shop's item list.
void BuildShopAndAchievements();

}  // namespace content
