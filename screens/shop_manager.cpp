#include "screens/shop_manager.h"

#include <algorithm>

#include "flow/data_manager.h"
#include "flow/game_test.h"
#include "screens/achievements_manager.h"
#include "screens/shop_view.h"

// A test channel owns every skin.
void ShopManager::Awake() {
    SubscribeToAchievements();
    if (!GameTest::isEnabled) return;
    for (int item = 0; item < static_cast<int>(shopItemsSettings.size()); ++item) Own(item);
}

void ShopManager::OnDestroySpecific() {
    if (AchievementsManager* achievements = m_AchievementsManager.get()) {
        achievements->onCounterChanged.Remove(m_CounterChangedHandler);
    }
}

void ShopManager::SubscribeToAchievements() {
    m_AchievementsManager = AchievementsManager::Instance();
    AchievementsManager* achievements = m_AchievementsManager.get();
    if (!achievements) return;
    m_CounterChangedHandler = achievements->onCounterChanged.Add(
        [this](AchievementTypes achievementType, int xValue) { checkUnlock(achievementType, xValue); });
}

void ShopManager::InitShop() {
    if (ShopView* view = ShopView::Instance()) view->Hide();
    for (int item = 0; item < static_cast<int>(shopItemsSettings.size()); ++item) {
        if (shopItemsSettings[static_cast<std::size_t>(item)].shopItemSellType != ShopItemSellType::Coins) continue;
        if (shopItemsSettings[static_cast<std::size_t>(item)].cost == 0) Own(item);
    }
    m_CurrentSkin = DataManager::GetShopSettings().currentSkin;
}

void ShopManager::openShop() {
    if (ShopView* view = ShopView::Instance()) view->Show();
}

void ShopManager::checkUnlock(AchievementTypes achievementType, int xValue) {
    const AchievementsManager* achievements = m_AchievementsManager.get();
    if (!achievements) return;
    for (int item = 0; item < static_cast<int>(shopItemsSettings.size()); ++item) {
        const ShopItemSettings& settings = shopItemsSettings[static_cast<std::size_t>(item)];
        if (settings.shopItemSellType != ShopItemSellType::Achievement || IsOwned(item)) continue;
        const AchievementItem* goal = achievements->Achievement(settings.achievementIndex);
        if (goal && goal->Type == achievementType && xValue >= goal->XValue) Own(item);
    }
}

bool ShopManager::IsOwned(int itemIndex) const {
    const auto& owned = DataManager::GetShopSettings().purchasedSkins;
    return owned && std::find(owned->begin(), owned->end(), itemIndex) != owned->end();
}

void ShopManager::Own(int itemIndex) {
    if (IsOwned(itemIndex)) return;
    ShopSettings& record = DataManager::GetShopSettings();
    if (!record.purchasedSkins) record.purchasedSkins.emplace();
    record.purchasedSkins->push_back(itemIndex);
    DataManager::SetShopSettings(record);
}
