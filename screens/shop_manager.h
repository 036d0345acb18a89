#pragma once
// The skin shop: which skins the player owns and wears, how an unowned one is obtained (coins, an achievement or
// videos watched for it, a milestone reward), and the shop screen that presents them one at a time with a 3D
// preview. Every change of the record is saved at once.

#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "flow/base/peer_ref.h"
#include "flow/base/singleton_mb.h"
#include "race/skin_source.h"
#include "screens/achievement_types.h"
#include "screens/main_menu_coordinator.h"
#include "screens/shop_item_settings.h"
#include "screens/skin_rewarder.h"

struct AchievementItem;
class AchievementsManager;
class BuyCoinsManager;
class ShopItemController;
class ShopView;
namespace PelmakPackages::Tool {
class Localization;
}

class ShopManager : public SingletonMB<ShopManager>, public SkinSource, public SkinRewarder {
public:
    std::vector<ShopItemSettings> shopItemsSettings;    // designer-set, in tile order; position = item index
    std::vector<int> shopItemsSettings_IncrementalCost;  // one per item; the model may write it, nothing reads it
    int selectedItemIndex = 0;                           // the item the shop presents

    engine::Event<void(const ShopItemSettings& item)> OnSkinUnlocked;

    // The equipped item, or nothing while the list is empty.
    const ShopItemSettings* CurrentSkin() const;

    // Hides the shop, owns the free items, refreshes the tiles and selects the current skin.
    void InitShop();
    void openShop();
    void closeShop();
    void SelectItem(int Index);
    void PresentSkin(int previousPresentingSkinIndex, const ShopItemSettings& selectedShopItemSettings);
    void Present3D(const ShopItemSettings& item);
    void SetPlayer(int Index);
    void PlayBtnClick() { closeShop(); }
    // Buys the presented item, if it is an unowned Coins item the balance covers.
    void BuyBtnClick();
    void buyCharacter(int i);
    // SkinRewarder: grants a milestone's Reward item; any other item, or an index outside the list, is left alone.
    void RewardCharacter(int i) override;
    void ShowSkinUnlockPopup(int itemIndex) override;
    // Unlocks every unowned achievement item of that type whose goal `xValue` reaches.
    void checkUnlock(AchievementTypes achievementType, int xValue);
    void checkUnlockRewardedVideo(const ShopItemSettings& shopItem);
    void GetCoinsBtnClick();
    void GetCoinsPopupClosed();
    void WatchRewardedVideoBtnClick();
    void RewardedVideoCallback(bool success);

    bool IsOwned(int itemIndex) const;

    // SkinSource: the racers wear the shop's skins.
    int ShopItemCount() const override { return static_cast<int>(shopItemsSettings.size()); }
    int CurrentSkinItemIndex() const override { return m_CurrentSkin; }
    const MarketingSettings* MarketingSettingsInUse() const override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroySpecific() override;

private:
    void SubscribeToAchievements();
    // Mirrors the saved ownership and the current skin on the tiles.
    void processPurchasedItems();
    void unlockSkin(const ShopItemSettings& item);
    void Own(int itemIndex);
    void TryToShowRewardedVideo();
    void DoRewardVideo();
    void PresentAchievement(const ShopItemSettings& item, const AchievementItem& achievement);
    void ShowMenuShopSign(bool shown);
    void RefreshBalanceText();
    void ScalePreview(float scale);
    void Haptic();
    // The item at a position, or nothing outside the list.
    const ShopItemSettings* Item(int index) const;
    ShopItemController* TileOf(int index) const;
    // The saved current skin, item 0 when the record names one the list does not hold.
    int SavedCurrentSkin() const;

    int m_CurrentSkin = 0;  // item index of the equipped skin
    engine::Ref<ShopView> m_ShopView;
    engine::Ref<AchievementsManager> m_AchievementsManager;
    engine::Ref<BuyCoinsManager> m_BuyCoinsManager;
    engine::Ref<PelmakPackages::Tool::Localization> m_Localization;
    PeerRef<MenuCoordinator> m_Coordinator;
    engine::EventHandlerId m_CounterChangedHandler = 0;
    engine::EventHandlerId m_RewardedVideoHandler = 0;
};
