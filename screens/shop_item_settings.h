#pragma once
// One skin of the shop, as the designers list it. Its position in the shop's list is the item index that the saved
// record, the racers' skin index, the chest panel and the milestone track use.

#include "engine/core/ref.h"

class ShopItemController;

enum class ShopItemSellType { Coins = 0, Achievement = 1, Reward = 2 };

struct ShopItemSettings {
    ShopItemSellType shopItemSellType = ShopItemSellType::Coins;
    int achievementIndex = 0;  // into AchievementsManager::achievements
    int cost = 0;              // coins, for a Coins item; 0 is free
    engine::Ref<ShopItemController> shopItemController;  // the item's tile, bound on the shop's first frame
};
