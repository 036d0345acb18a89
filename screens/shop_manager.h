#pragma once
// The skin shop's ownership rules: free items owned from the start, achievement items unlocked when their goal
// is reached, the current skin. The shop screen's items, purchases and videos come with the shop's own work.

#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "flow/base/singleton_mb.h"
#include "screens/achievement_types.h"

class AchievementsManager;

enum class ShopItemSellType { Coins = 0, Achievement = 1, Reward = 2 };

struct ShopItemSettings {
    ShopItemSellType shopItemSellType = ShopItemSellType::Coins;
    int achievementIndex = 0;  // into AchievementsManager::achievements
    int cost = 0;
};

class ShopManager : public SingletonMB<ShopManager> {
public:
    std::vector<ShopItemSettings> shopItemsSettings;  // designer-set, in shop order; position = item index

    // Hides the shop, owns the free items and takes the current skin from the saved record.
    void InitShop();
    void openShop();
    // Unlocks every achievement item of that type whose goal `xValue` reaches; the achievements' counters call it
    // through their event.
    void checkUnlock(AchievementTypes achievementType, int xValue);

    bool IsOwned(int itemIndex) const;
    int m_CurrentSkin = 0;  // item index

protected:
    void Awake() override;
    void OnDestroySpecific() override;

private:
    void SubscribeToAchievements();
    void Own(int itemIndex);

    engine::Ref<AchievementsManager> m_AchievementsManager;
    engine::EventHandlerId m_CounterChangedHandler = 0;
};
