/*
 * Runs the skin shop: which skins are owned, which one is worn and which one is on show. Ownership
 * and the worn skin live in the saved record; m_CurrentSkin follows the worn one,
 * selectedItemIndex is the one on show, and each tile's isActive mirrors ownership for display.
 * Selecting an item leads to PresentSkin, which offers the fitting action and puts an owned skin
 * on at once. Purchases, rewards and achievement events add skins through Own, which writes the
 * record. Start pairs tiles with items, and the marking of tiles depends on that pairing.
 */
#include "screens/shop_manager.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "edition/ad_names.h"
#include "edition/halvex.h"
#include "edition/my_ad.h"
#include "engine/core/assert.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "flow/base/optional_object.h"
#include "flow/data_manager.h"
#include "flow/game_test.h"
#include "flow/localization.h"
#include "race/humanoid_controller.h"
#include "screens/achievements_manager.h"
#include "screens/buy_coins_manager.h"
#include "screens/main_menu_view.h"
#include "screens/marketing_version_manager.h"
#include "screens/optional_text.h"
#include "screens/shop_item_controller.h"
#include "screens/shop_view.h"
#include "screens/skin_unlock_popup_view.h"
#include "uikit/pon_pulse.h"

namespace {

constexpr engine::Vector3 kPreviewEulerAngles{0.0f, -180.0f, 0.0f};  // the skin faces the player

}  // namespace

// A test channel owns every skin.
void ShopManager::Awake() {
    m_ShopView = ShopView::Instance();
    m_BuyCoinsManager = BuyCoinsManager::Instance();
    m_Localization = PelmakPackages::Tool::Localization::Instance();
    SubscribeToAchievements();
    if (!GameTest::isEnabled) return;
    ShopSettings& record = DataManager::GetShopSettings();
    // The list is optional and may not exist yet; it has to be created before the loop pushes into
    // it.
    if (!record.purchasedSkins) record.purchasedSkins.emplace();
    for (int item = 0; item < ShopItemCount(); ++item) {
        if (!IsOwned(item)) record.purchasedSkins->push_back(item);
    }
    // One save after the loop covers every skin added.
    DataManager::SetShopSettings(record);
}

// Tiles and items pair by position.
void ShopManager::Start() {
    const ShopView* view = m_ShopView.get();
    if (!view) return;
#if KESTRUNE_DEVELOPMENT
    KESTRUNE_ASSERT(static_cast<int>(view->m_ShopItemControllers.size()) == ShopItemCount(),
                    "the shop holds one tile per item");
#endif
    for (int item = 0; item < ShopItemCount(); ++item) {
        // An item with no tile gets no pairing here; TileOf's callers test for null and skip it.
        if (ShopItemController* tile = view->Tile(item)) {
            shopItemsSettings[static_cast<std::size_t>(item)].shopItemController = tile;
        }
    }
}

void ShopManager::OnDestroySpecific() {
    // The handlers capture this, so they have to be gone before the shop is; a later event would
    // otherwise call into a destroyed object.
    if (AchievementsManager* achievements = m_AchievementsManager.get()) {
        achievements->onCounterChanged.Remove(m_CounterChangedHandler);
        achievements->onRewardedVideoRecorded.Remove(m_RewardedVideoHandler);
    }
}

void ShopManager::SubscribeToAchievements() {
    m_AchievementsManager = AchievementsManager::Instance();
    AchievementsManager* achievements = m_AchievementsManager.get();
    if (!achievements) return;
    m_CounterChangedHandler = achievements->onCounterChanged.Add(
        [this](AchievementTypes achievementType, int xValue) { checkUnlock(achievementType, xValue); });
    m_RewardedVideoHandler = achievements->onRewardedVideoRecorded.Add(
        [this](const ShopItemSettings& item) { checkUnlockRewardedVideo(item); });
}

const ShopItemSettings* ShopManager::CurrentSkin() const { return Item(m_CurrentSkin); }

// Null tells the caller that no marketing settings apply, either because there is no version
// manager or because its flag is off.
const MarketingSettings* ShopManager::MarketingSettingsInUse() const {
    const MarketingVersionManager* marketing = MarketingVersionManager::Instance();
    return marketing && marketing->isMarketingversion ? &DataManager::GetMarketingSettings() : nullptr;
}

// The order matters: free skins enter the record first, then each tile is reset to unowned, then
// processPurchasedItems turns the owned ones back on from the record. Resetting last would leave
// owned skins looking locked. The selection is copied at the end because processPurchasedItems is
// what loads m_CurrentSkin.
void ShopManager::InitShop() {
    if (ShopView* view = m_ShopView.get()) view->Hide();
    for (int item = 0; item < ShopItemCount(); ++item) {
        const ShopItemSettings& settings = shopItemsSettings[static_cast<std::size_t>(item)];
        // A cost of 0 is not enough by itself: achievement and reward items can keep the default
        // cost of 0 and would be given away.
        if (settings.cost == 0 && settings.shopItemSellType == ShopItemSellType::Coins) Own(item);
    }
    for (int item = 0; item < ShopItemCount(); ++item) {
        if (ShopItemController* tile = TileOf(item)) tile->MakeInactive();
    }
    processPurchasedItems();
    selectedItemIndex = m_CurrentSkin;
}

// Brings the tiles in line with the record in two passes: ownership marks first, cost areas
// second, because InitShopItem and CheckVisable both read isActive. It clears the check mark but
// does not set it again, which openShop does afterwards, and it never turns an owned tile back to
// unowned, which InitShop does beforehand.
void ShopManager::processPurchasedItems() {
    for (int item = 0; item < ShopItemCount(); ++item) {
        if (ShopItemController* tile = TileOf(item)) {
            tile->MakeDeSelected();
            tile->MakeNotPresenting();
        }
    }
    if (const auto& owned = DataManager::GetShopSettings().purchasedSkins) {
        // Entries the list does not hold (a record from a longer list) have no tile to mark.
        for (int item : *owned) {
            if (ShopItemController* tile = TileOf(item)) tile->MakeActive();
        }
    }
    for (int item = 0; item < ShopItemCount(); ++item) {
        if (ShopItemController* tile = TileOf(item)) {
            tile->InitShopItem(shopItemsSettings[static_cast<std::size_t>(item)]);
            tile->CheckVisable(shopItemsSettings[static_cast<std::size_t>(item)]);
        }
    }
    m_CurrentSkin = SavedCurrentSkin();
}

void ShopManager::openShop() {
    ShopView* view = m_ShopView.get();
    if (view) SetActiveIfPresent(view->m_BuyBtnParticles, false);
    Haptic();
    RefreshBalanceText();
    if (view) view->Show();
    processPurchasedItems();
    // PresentSkin puts on selectedItemIndex when the presented skin is owned, so a selection left
    // from the last visit would be worn instead of the current skin.
    selectedItemIndex = m_CurrentSkin;
    if (ShopItemController* tile = TileOf(m_CurrentSkin)) tile->MakeSelected();
    if (const ShopItemSettings* current = CurrentSkin()) PresentSkin(m_CurrentSkin, *current);
}

void ShopManager::closeShop() {
    Haptic();
    ShopView* view = m_ShopView.get();
    if (view) view->Hide();
    ShowMenuShopSign(false);
    if (view) SetActiveIfPresent(view->m_ShopBuySunRotating, false);
    if (MenuCoordinator* coordinator = m_Coordinator.get()) coordinator->CloseShop();
}

void ShopManager::SelectItem(int Index) {
    const ShopItemSettings* item = Item(Index);
    if (!item) return;
    // Selecting the same item again, as happens when the coins popup closes, leaves the purchase
    // effect running.
    if (Index != selectedItemIndex) {
        if (ShopView* view = m_ShopView.get()) SetActiveIfPresent(view->m_ShopBuySunRotating, false);
    }
    Haptic();
    // The old index is kept aside so PresentSkin can clear that tile, while selectedItemIndex must
    // already hold the new one when SetPlayer is called with it.
    const int previous = selectedItemIndex;
    selectedItemIndex = Index;
    PresentSkin(previous, *item);
}

// Rebuilds the screen for one item: the four action buttons go off, then one branch turns on what
// applies. With a balance of 100, a cost of 100 shows the buy button and a cost of 101 the
// get-coins button. An unowned Reward item, or an Achievement item whose goal is not found,
// matches no branch and gets no button. The caller must have set selectedItemIndex to this item.
void ShopManager::PresentSkin(int previousPresentingSkinIndex, const ShopItemSettings& selectedShopItemSettings) {
    ShopView* view = m_ShopView.get();
    if (!view) return;
    for (const auto* button : {&view->m_PlayButton, &view->m_BuyButton, &view->m_GetCoinsButton,
                               &view->m_WatchRewardedVideoBtn}) {
        SetActiveIfPresent(*button, false);
    }
    // Clearing comes before presenting because both can be the same tile, as when the shop opens;
    // the other order would leave it without its frame.
    if (ShopItemController* previous = TileOf(previousPresentingSkinIndex)) previous->MakeNotPresenting();
    ShopItemController* tile = selectedShopItemSettings.shopItemController.get();
    if (tile) {
        tile->MakePresenting();
        PelmakPackages::Tool::Localization* localization = m_Localization.get();
        ShopView::SetTexts(view->m_SkinNameText, localization ? localization->GetTranslation(tile->name) : "");
    }
    Present3D(selectedShopItemSettings);
    // Ownership is read from the tile rather than the record, so an item without a tile counts as
    // unowned here.
    const bool owned = tile && tile->isActive;
    const AchievementsManager* achievements = m_AchievementsManager.get();
    const AchievementItem* achievement =
        achievements ? achievements->Achievement(selectedShopItemSettings.achievementIndex) : nullptr;
    const bool presentsAchievement =
        !owned && achievement && selectedShopItemSettings.shopItemSellType == ShopItemSellType::Achievement;
    SetActiveIfPresent(view->m_AchievementMessageContainer, presentsAchievement);
    if (owned) {
        SetPlayer(selectedItemIndex);
        SetActiveIfPresent(view->m_PlayButton, true);
    } else if (presentsAchievement) {
        PresentAchievement(selectedShopItemSettings, *achievement);
    } else if (selectedShopItemSettings.shopItemSellType == ShopItemSellType::Coins) {
        ShopView::SetTexts(view->m_BuyButtonPrice, std::to_string(selectedShopItemSettings.cost));
        const bool affordable = DataManager::GetGems() >= selectedShopItemSettings.cost;
        SetActiveIfPresent(view->m_GetCoinsButton, !affordable);
        SetActiveIfPresent(view->m_BuyButton, affordable);
    }
}

// PresentSkin calls this only after testing the view and finding the achievement through
// m_AchievementsManager, so neither is tested again. A new caller has to guarantee the same.
void ShopManager::PresentAchievement(const ShopItemSettings& item, const AchievementItem& achievement) {
    ShopView* view = m_ShopView.get();
    AchievementsManager* achievements = m_AchievementsManager.get();
    const int current = achievements->GetAchievementCurentValue(achievement, item);
    ShopView::SetTexts(view->m_AchievementPresentationTitle, achievements->GetAchievementName(achievement));
    if (engine::Slider* slider = view->m_AchievementPresentationSlider.get()) {
        slider->object().SetActive(true);
        slider->SetValue(achievements->Progress(achievement, item));
    }
    // A count of 3 toward an XValue of 5 reads "3 / 5".
    ShopView::SetTexts(view->m_AchievementPresentationStatusText,
                       std::to_string(current) + " / " + std::to_string(achievement.XValue));
    if (achievement.Type == AchievementTypes::WatchXRewarded) {
        // PresentSkin has already switched this button off, so goals of other types need no branch
        // to hide it.
        SetActiveIfPresent(view->m_WatchRewardedVideoBtn, MyAD::IsVideoReady(AdNames::Video_UnlockSkin, false));
    }
}

void ShopManager::Present3D(const ShopItemSettings& item) {
    ShopView* view = m_ShopView.get();
    engine::Object* container = view ? view->m_ContainerFor3D.get() : nullptr;
    if (!container) return;
    // The container holds one preview at a time. The old model goes before the tile is checked, so
    // an item without a tile or prefab shows an empty stage rather than the previous skin.
    if (container->transform().childCount() > 0) engine::Destroy(&container->transform().GetChild(0).object());
    const ShopItemController* tile = item.shopItemController.get();
    if (!tile || !tile->SkinPrefab) return;
    engine::Object* model = engine::Instantiate(tile->SkinPrefab, &container->transform());
    if (!model) return;
    model->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    model->transform().SetLocalEulerAngles(kPreviewEulerAngles);
    if (HumanoidController* humanoid = model->GetComponentInChildren<HumanoidController>()) {
        humanoid->PresentItemInShop();
    }
}

void ShopManager::SetPlayer(int Index) {
    if (!Item(Index)) return;
    ShopSettings& record = DataManager::GetShopSettings();
    // This has to read currentSkin before it is overwritten below; afterwards it would find the
    // new skin's tile and leave the old one checked.
    if (ShopItemController* previous = TileOf(record.currentSkin)) previous->MakeDeSelected();
    record.currentSkin = Index;
    ShopItemController* tile = TileOf(Index);
    if (tile) tile->MakeSelected();
    m_CurrentSkin = Index;
    if (tile) tile->MakePresenting();
    DataManager::SetShopSettings(record);
    if (MenuCoordinator* coordinator = m_Coordinator.get()) coordinator->SetSkin();
}

// Without the guard a stray second press would take the cost again before buyCharacter refuses the duplicate.
void ShopManager::BuyBtnClick() {
    const ShopItemSettings* item = Item(selectedItemIndex);
    if (!item || item->shopItemSellType != ShopItemSellType::Coins || IsOwned(selectedItemIndex) ||
        DataManager::GetGems() < item->cost) {
        return;
    }
    // The guard above has established that the balance covers the cost, so this cannot go
    // negative: 250 with a cost of 200 leaves 50.
    DataManager::SetGems(DataManager::GetGems() - item->cost);
    RefreshBalanceText();
    // Ownership comes first: buyCharacter sets the tile's isActive, which SetPlayer's
    // MakePresenting reads to choose the owned frame.
    buyCharacter(selectedItemIndex);
    SetPlayer(selectedItemIndex);
    if (ShopView* view = m_ShopView.get()) {
        SetActiveIfPresent(view->m_PlayButton, true);
        SetActiveIfPresent(view->m_BuyButton, false);
        SetActiveIfPresent(view->m_GetCoinsButton, false);
        // Switching off and on restarts the particles when they are still active from an earlier
        // purchase; activating an active object would change nothing.
        SetActiveIfPresent(view->m_BuyBtnParticles, false);
        SetActiveIfPresent(view->m_BuyBtnParticles, true);
        SetActiveIfPresent(view->m_ShopBuySunRotating, true);
    }
    Haptic();
}

// Grants the skin without touching the balance, which lets RewardCharacter share it with
// BuyBtnClick. A repeated grant only logs.
void ShopManager::buyCharacter(int i) {
    if (IsOwned(i)) {
        engine::Log::Warning(fmt::format("[ShopManager.buyCharacter] character {0} already purchased", i));
        return;
    }
    Own(i);
    if (ShopItemController* tile = TileOf(i)) tile->MakeActive();
}

void ShopManager::RewardCharacter(int i) {
    const ShopItemSettings* item = Item(i);
    // An index outside the list, or an item obtained some other way, is ignored without a log.
    if (item && item->shopItemSellType == ShopItemSellType::Reward) buyCharacter(i);
}

void ShopManager::ShowSkinUnlockPopup(int itemIndex) {
    if (Pelmak::UI::SkinUnlockPopupView* popup = Pelmak::UI::SkinUnlockPopupView::Instance.get()) popup->Show(itemIndex);
}

// One event can unlock several skins: with the counter at 10, unowned items of this type with
// goals of 5 and 10 both unlock, while one with a goal of 20 waits.
void ShopManager::checkUnlock(AchievementTypes achievementType, int xValue) {
    const AchievementsManager* achievements = m_AchievementsManager.get();
    if (!achievements) return;
    for (int item = 0; item < ShopItemCount(); ++item) {
        const ShopItemSettings& settings = shopItemsSettings[static_cast<std::size_t>(item)];
        const AchievementItem* goal = achievements->Achievement(settings.achievementIndex);
        if (!goal || goal->Type != achievementType || settings.shopItemSellType != ShopItemSellType::Achievement ||
            xValue < goal->XValue || IsOwned(item)) {
            continue;
        }
        unlockSkin(settings);
        // Once recorded, the item fails the IsOwned test above, so the next counter change does
        // not announce it again.
        Own(item);
    }
}

void ShopManager::checkUnlockRewardedVideo(const ShopItemSettings& shopItem) {
    const AchievementsManager* achievements = m_AchievementsManager.get();
    const ShopItemController* tile = shopItem.shopItemController.get();
    const AchievementItem* goal = achievements ? achievements->Achievement(shopItem.achievementIndex) : nullptr;
    // The video count is asked for this item, not taken from a shared counter. The tile is
    // required because its ItemIndex supplies the position that the record stores.
    if (!goal || !tile || achievements->GetRewardedVideos(shopItem) < goal->XValue || IsOwned(tile->ItemIndex)) {
        return;
    }
    unlockSkin(shopItem);
    Own(tile->ItemIndex);
}

// Handles the announcement and the tile's marks only; the callers follow it with Own to write the
// record.
void ShopManager::unlockSkin(const ShopItemSettings& item) {
    ShowMenuShopSign(true);
    OnSkinUnlocked(item);
    if (ShopItemController* tile = item.shopItemController.get()) tile->ItemUnlocked();
    if (AchievementsManager* achievements = m_AchievementsManager.get()) achievements->ItemUnlockedMessage(item);
}

void ShopManager::GetCoinsBtnClick() {
    Haptic();
    // The popup may not have existed when Awake looked for it, so the lookup is repeated while the
    // reference is empty.
    if (!m_BuyCoinsManager) m_BuyCoinsManager = BuyCoinsManager::Instance();
    if (BuyCoinsManager* coins = m_BuyCoinsManager.get()) coins->OpenBuyCoins(false);
    ScalePreview(0.0f);
}

void ShopManager::GetCoinsPopupClosed() {
    Haptic();
    ScalePreview(1.0f);
    RefreshBalanceText();
    // Selecting again rebuilds the action buttons, since the new balance may turn get-coins into
    // buy.
    SelectItem(selectedItemIndex);
}

void ShopManager::WatchRewardedVideoBtnClick() {
    Haptic();
    TryToShowRewardedVideo();
}

void ShopManager::TryToShowRewardedVideo() {
    // The answer can arrive after the shop is destroyed, so the callback holds a reference it can
    // test instead of a bare this.
    engine::Ref<ShopManager> self = this;
    Halvex::ShowRewardedVideo(AdNames::Video_UnlockSkin, [self](bool watched) {
        if (ShopManager* shop = self.get()) shop->RewardedVideoCallback(watched);
    });
}

void ShopManager::RewardedVideoCallback(bool success) {
    if (success) DoRewardVideo();
}

void ShopManager::DoRewardVideo() {
    const ShopItemSettings* item = Item(selectedItemIndex);
    AchievementsManager* achievements = m_AchievementsManager.get();
    if (item && achievements) achievements->RecRewardedVideo(*item);
    // Presenting again after the recording lets the slider and the count include the video just
    // watched.
    SelectItem(selectedItemIndex);
}

bool ShopManager::IsOwned(int itemIndex) const {
    const auto& owned = DataManager::GetShopSettings().purchasedSkins;
    return owned && std::find(owned->begin(), owned->end(), itemIndex) != owned->end();
}

// The early return keeps each index in the list once and avoids a needless save; the list is
// created when the first skin is added.
void ShopManager::Own(int itemIndex) {
    if (IsOwned(itemIndex)) return;
    ShopSettings& record = DataManager::GetShopSettings();
    if (!record.purchasedSkins) record.purchasedSkins.emplace();
    record.purchasedSkins->push_back(itemIndex);
    DataManager::SetShopSettings(record);
}

void ShopManager::ShowMenuShopSign(bool shown) {
    MainMenuView* menu = MainMenuView::Instance();
    if (!menu) return;
    SetActiveIfPresent(menu->m_ShopButtonSign, shown);
    if (Pelmak::UI::PonPulse* pulse = menu->m_ShopButtonPulse.get()) pulse->SetEnabled(shown);
}

void ShopManager::RefreshBalanceText() {
    if (ShopView* view = m_ShopView.get()) {
        SetTextIfPresent(view->m_ShopCurrentCoins, std::to_string(DataManager::GetGems()));
    }
}

// The preview is a 3D model in front of the shop's canvas, so the coins popup hides it by scale.
void ShopManager::ScalePreview(float scale) {
    ShopView* view = m_ShopView.get();
    engine::Object* container = view ? view->m_ContainerFor3D.get() : nullptr;
    if (engine::Transform* parent = container ? container->transform().parent() : nullptr) {
        parent->SetLocalScale({scale, scale, scale});
    }
}

void ShopManager::Haptic() {
    if (MenuCoordinator* coordinator = m_Coordinator.get()) coordinator->TriggerBtnTaptic();
}

// With 10 items, indices 0 to 9 give an item, while -1 and 10 give null; callers use that null as
// their range check.
const ShopItemSettings* ShopManager::Item(int index) const {
    if (index < 0 || index >= ShopItemCount()) return nullptr;
    return &shopItemsSettings[static_cast<std::size_t>(index)];
}

ShopItemController* ShopManager::TileOf(int index) const {
    const ShopItemSettings* item = Item(index);
    return item ? item->shopItemController.get() : nullptr;
}

// A saved index outside the list, such as 12 with 10 items, falls back to 0. The record keeps its
// old value until SetPlayer writes a new one.
int ShopManager::SavedCurrentSkin() const {
    const int saved = DataManager::GetShopSettings().currentSkin;
    return Item(saved) ? saved : 0;
}
