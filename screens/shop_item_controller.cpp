/*
 * Shows one shop tile's state by switching its optional parts on and off. The isActive flag steers
 * most of it: an owned tile hides its cost parts, an unowned one shows the part its sell type
 * calls for. Ownership has to be set before the cost area is filled, since InitShopItem reads the
 * flag when it runs.
 */
#include "screens/shop_item_controller.h"

#include "edition/ad_names.h"
#include "edition/my_ad.h"
#include "flow/base/optional_object.h"
#include "flow/localization.h"
#include "screens/achievements_manager.h"
#include "screens/optional_text.h"
#include "screens/shop_manager.h"

void ShopItemController::ClickItem() {
    if (ShopManager* shop = ShopManager::Instance()) shop->SelectItem(ItemIndex);
}

void ShopItemController::InitShopItem(const ShopItemSettings& item) {
    if (isActive) {
        ShowCostParts(false, false, false);
        return;
    }
    switch (item.shopItemSellType) {
        case ShopItemSellType::Coins:
            ShowCostParts(item.cost != 0, false, false);
            if (item.cost != 0) SetTextIfPresent(priceInCoins, std::to_string(item.cost));
            return;
        case ShopItemSellType::Achievement: {
            const AchievementsManager* achievements = AchievementsManager::Instance();
            const AchievementItem* goal = achievements ? achievements->Achievement(item.achievementIndex) : nullptr;
            // A goal the list does not hold is never reached, so the tile tells of none.
            ShowCostParts(false, goal != nullptr, false);
            // Here achievements cannot be null when goal is set, because goal was looked up
            // through it.
            if (engine::Slider* slider = achievementProgress.get(); slider && goal) {
                slider->SetValue(achievements->Progress(*goal, item));
            }
            return;
        }
        case ShopItemSellType::Reward: {
            ShowCostParts(false, false, true);
            auto* localization = PelmakPackages::Tool::Localization::Instance();
            SetTextIfPresent(rewardLabel, localization ? localization->GetTranslation("special_event") : "");
            return;
        }
    }
}

void ShopItemController::CheckVisable(const ShopItemSettings& item) {
    // The sell type is tested before the goal because achievementIndex defaults to 0, which can
    // name a real achievement for an item that is not earned by one.
    if (isActive || item.shopItemSellType != ShopItemSellType::Achievement) return;
    const AchievementsManager* achievements = AchievementsManager::Instance();
    const AchievementItem* goal = achievements ? achievements->Achievement(item.achievementIndex) : nullptr;
    if (!goal || goal->Type != AchievementTypes::WatchXRewarded) return;
    // This is settled only when the method runs; a video that becomes ready later brings the tile
    // back at the next call.
    object().SetActive(MyAD::IsVideoReady(AdNames::Video_UnlockSkin, true));
}

void ShopItemController::MakeActive() {
    isActive = true;
    SetActiveIfPresent(InactiveOverlay, false);
    ShowCostParts(false, false, false);
}

// The cost parts stay as they were, so InitShopItem has to follow to show the right one.
void ShopItemController::MakeInactive() {
    isActive = false;
    SetActiveIfPresent(InactiveOverlay, true);
}

void ShopItemController::MakeSelected() { SetActiveIfPresent(CurrentSkinCheck, true); }

void ShopItemController::MakeDeSelected() { SetActiveIfPresent(CurrentSkinCheck, false); }

void ShopItemController::MakePresenting() {
    SetActiveIfPresent(unlockedSign, false);
    // One of the two frames shows, so a tile that has just become owned must be presented again to
    // swap them.
    SetActiveIfPresent(PresentingActiveContainer, isActive);
    SetActiveIfPresent(PresentingInactiveContainer, !isActive);
}

void ShopItemController::MakeNotPresenting() {
    SetActiveIfPresent(PresentingActiveContainer, false);
    SetActiveIfPresent(PresentingInactiveContainer, false);
}

void ShopItemController::ItemUnlocked() {
    MakeActive();
    SetActiveIfPresent(unlockedSign, true);
}

void ShopItemController::ShowCostParts(bool price, bool achievement, bool reward) {
    SetActiveIfPresent(PriceWrapper, price);
    SetActiveIfPresent(AchievementWrapper, achievement);
    SetActiveIfPresent(RewardWrapper, reward);
}
