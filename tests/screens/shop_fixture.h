/*
 * Builds a complete shop scene in the constructor of one base class, so that a test can press
 * buttons and read texts without a scene file. The order runs from what others depend on to the
 * shop itself: global records, translations, coordinator, views, achievements, coins manager and
 * finally the shop. Each builder creates objects in the world and wires them by hand into the
 * public fields of the view or tile. Tests then act on the managers and check the views, the
 * coordinator's call list and the shared records in DataManager, which live outside the fixture
 * and so must be set before a manager reads them.
 */
#pragma once
// The skin shop among its peers: the achievements with their message view, the shop view with one tile per item
// (each tile with every display part), the coins popup and a recording coordinator. Translations in "EN",
// recording channel services, real ads, a new shop record.
//
// Items: 0 and 1 free, 2 costs 300, 3 to 5 and 8 are achievement items (3 plays, 4 kills, 5 two videos, 8 one
// play), 6 a milestone reward, 7 an achievement item whose achievement the list does not hold.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "flow/localization.h"
#include "race/humanoid_controller.h"
#include "screens/achievement_view.h"
#include "screens/achievements_manager.h"
#include "screens/buy_coin_view.h"
#include "screens/buy_coins_manager.h"
#include "screens/main_menu_coordinator.h"
#include "screens/shop_manager.h"
#include "screens/shop_view.h"
#include "tests/edition/edition_fixture.h"
#include "tests/screens/fixture_objects.h"

namespace shop_testing {

// The X in a text is where the goal goes: with a goal of 1, "Play X races" reads "Play 1 races".
// Of the item names just skin_3 has an entry, so another tile, such as skin_8, shows its key. The
// text is parsed without a check, so it must stay valid JSON.
inline constexpr const char* kPool = R"({"allNone": false, "localizationDictionaries": [{"language": "EN",
    "isIncluded": true, "dictionaries": [
    {"key": "doxkills", "value": "Knock out X racers"}, {"key": "doxjumps", "value": "Jump X times"},
    {"key": "finishfirstxtimes", "value": "Finish first X times"}, {"key": "playxgames", "value": "Play X races"},
    {"key": "revivextimes", "value": "Revive X times"}, {"key": "playconsecutive", "value": "Play X days in a row"},
    {"key": "watchxrewardedvideos", "value": "Watch X videos"}, {"key": "special_event", "value": "Event"},
    {"key": "skin_3", "value": "Diver"}]}]})";

// Must equal the number of entries MakeShop puts in shopItemsSettings, because BuildShopView makes
// one tile for each index below it. It also serves as the first index past the end.
inline constexpr int kItemCount = 9;

// Stands in for the menu and writes down the name of each recorded call in order, so calls.back()
// is the latest one and a count shows whether a call was repeated or left out.
class RecordingCoordinator final : public engine::Component, public MenuCoordinator {
public:
    void SetSkin() override { calls.push_back("SetSkin"); }
    void OpenShop() override { calls.push_back("OpenShop"); }
    void CloseShop() override { calls.push_back("CloseShop"); }
    void BuyCoinsClosed() override { calls.push_back("BuyCoinsClosed"); }
    void GameStartBtn() override { calls.push_back("GameStartBtn"); }
    // Not recorded, so a vibration cannot push the call a test looks for off the end of the list.
    void TriggerBtnTaptic() override {}
    bool IsTotalizerEnabled() const override { return totalizerEnabled; }
    bool IsTicketEnabled() const override { return ticketEnabled; }

    std::vector<std::string> calls;
    bool totalizerEnabled = false;
    bool ticketEnabled = false;
};

using screens_testing::Child;
using screens_testing::ChildObject;
using screens_testing::ViewObject;

// Supplies the scene but is no test class itself; a test class adds ::testing::Test beside it. The
// world and the ad channel are used here as inherited members.
class ShopFixture : public EditionFixture {
public:
    ShopFixture() {
        // With this flag on, a new shop owns all items, which would hide the ownership rules. It
        // is global, so it has to be off before MakeShop runs, and the destructor sets it back on
        // for whatever runs next.
        GameTest::isEnabled = false;
        // Just item 0 is on record. Item 1 is left out on purpose of the scene: the shop adds it
        // by itself because it costs 0 coins, giving {0, 1}.
        DataManager::GetShopSettings().purchasedSkins = std::vector<int>{0};
        engine::World::BuildScope build(world.world());
        // The instance is static and could still be the one of an earlier test, so it is cleared
        // before the new component is added.
        PelmakPackages::Tool::Localization::instance.reset();
        auto* localization = engine::Object::Create("Localization")->AddComponent<PelmakPackages::Tool::Localization>();
        localization->actualPool = std::make_shared<PelmakPackages::Tool::LocalizationPool>(
            *PelmakPackages::Tool::LocalizationPool::Parse(kPool));
        coordinator = engine::Object::Create("GameManager")->AddComponent<RecordingCoordinator>();
        BuildAchievementView();
        BuildShopView();
        BuildCoinsPopup();
        achievements = engine::Object::Create("AchievementsManager")->AddComponent<AchievementsManager>();
        // The position in this list is what an achievement item refers to. Item 3 holds index 1,
        // which is PlayXGames with a goal of 3; index 0 is used by no achievement item.
        achievements->achievements = {{AchievementTypes::Free, 0},
                                      {AchievementTypes::PlayXGames, 3},
                                      {AchievementTypes::DoXKills, 4},
                                      {AchievementTypes::WatchXRewarded, 2},
                                      {AchievementTypes::PlayXGames, 1}};
        coins = engine::Object::Create("BuyCoinsManager")->AddComponent<BuyCoinsManager>();
        coins->m_CoinsForRewardedVideo = 200;
        // Made last, when the views, the coordinator and the other managers are already in the
        // world.
        shop = MakeShop();
    }
    ~ShopFixture() { GameTest::isEnabled = true; }

    // Opens its own build scope because tests also call it after the constructor has finished. It
    // does not store the result in shop; a caller that needs the new manager must keep the
    // returned pointer.
    ShopManager* MakeShop() {
        engine::World::BuildScope build(world.world());
        auto* manager = engine::Object::Create("ShopManager")->AddComponent<ShopManager>();
        using Sell = ShopItemSellType;
        // Each entry holds the sell type, the achievement index and the coin price. Item 5 has
        // index 3, the goal of two videos, and item 8 has index 4, the goal of one play. Index 99
        // lies beyond the five achievements, which makes item 7 the unknown case.
        manager->shopItemsSettings = {{Sell::Coins, 0, 0},       {Sell::Coins, 0, 0},       {Sell::Coins, 0, 300},
                                      {Sell::Achievement, 1, 0}, {Sell::Achievement, 2, 0}, {Sell::Achievement, 3, 0},
                                      {Sell::Reward, 0, 0},      {Sell::Achievement, 99, 0}, {Sell::Achievement, 4, 0}};
        return manager;
    }

    // The result is dereferenced unchecked, so the item must have a tile: 0 to 8.
    ShopItemController& tile(int item) { return *view->Tile(item); }
    bool shown(const engine::Ref<engine::Object>& object) const { return object->activeSelf(); }
    // A reference to the live record, not a copy, so it reflects later purchases. The record must
    // hold a list, which the constructor ensures.
    const std::vector<int>& owned() const { return *DataManager::GetShopSettings().purchasedSkins; }

    // Filled in by the constructor and not owned here: the objects belong to the world, and a
    // pointer goes stale once its object is destroyed.
    RecordingCoordinator* coordinator = nullptr;
    AchievementsManager* achievements = nullptr;
    AchievementView* message = nullptr;
    ShopView* view = nullptr;
    BuyCoinView* popup = nullptr;
    BuyCoinsManager* coins = nullptr;
    ShopManager* shop = nullptr;

private:
    void BuildAchievementView() {
        message = &ViewObject<AchievementView>("AchievementView");
        message->m_UnlockedMessageContainer = &engine::RectTransform::On(ChildObject(message->object(), "Panel"));
        message->m_UnlockedAchievementName = &Child<engine::Text>(message->object(), "Achievement");
        message->m_UnlockedSkinName = &Child<engine::Text>(message->object(), "Skin");
        message->m_UnlockedSkinImage = &Child<engine::Image>(message->object(), "Icon");
    }

    void BuildShopView() {
        view = &ViewObject<ShopView>("ShopView");
        engine::Object& root = view->object();
        // Collects the addresses of seven fields of one type, so each gets a child of its own. The
        // children share the name "Part" and can be told apart just by the field that points to
        // them.
        for (auto* button : {&view->m_PlayButton, &view->m_BuyButton, &view->m_GetCoinsButton,
                             &view->m_WatchRewardedVideoBtn, &view->m_AchievementMessageContainer,
                             &view->m_ShopBuySunRotating, &view->m_BuyBtnParticles}) {
            *button = &ChildObject(root, "Part");
        }
        view->m_BuyButtonPrice = {&Child<engine::Text>(root, "Price")};
        view->m_SkinNameText = {&Child<engine::Text>(root, "Name"), &Child<engine::Text>(root, "Name2")};
        view->m_AchievementPresentationTitle = {&Child<engine::Text>(root, "Title")};
        view->m_AchievementPresentationStatusText = {&Child<engine::Text>(root, "Status")};
        view->m_AchievementPresentationSlider = &Child<engine::Slider>(root, "Progress");
        view->m_ShopCurrentCoins = &Child<engine::Text>(root, "Coins");
        // The extra level matters: the shop hides the preview by scaling the container's parent to
        // 0. With the container directly under the root, that would shrink the whole view.
        engine::Object& stage = ChildObject(root, "Stage");
        view->m_ContainerFor3D = &ChildObject(stage, "ContainerFor3D");
        engine::Object& grid = ChildObject(root, "Normal");
        view->normalItemContainer = &grid;
        for (int item = 0; item < kItemCount; ++item) BuildTile(grid, item);
    }

    void BuildTile(engine::Object& grid, int item) {
        auto& tile = Child<ShopItemController>(grid, "Tile");
        tile.ItemIndex = item;
        // The name doubles as the translation key, so tile 3 reads "Diver" and tile 8 reads
        // "skin_8".
        tile.name = "skin_" + std::to_string(item);
        engine::Object& root = tile.object();
        for (auto* part : {&tile.InactiveOverlay, &tile.PresentingActiveContainer, &tile.PresentingInactiveContainer,
                           &tile.CurrentSkinCheck, &tile.unlockedSign, &tile.PriceWrapper, &tile.AchievementWrapper,
                           &tile.RewardWrapper}) {
            *part = &ChildObject(root, "Part");
        }
        tile.priceInCoins = &Child<engine::Text>(root, "Price");
        tile.achievementProgress = &Child<engine::Slider>(root, "Progress");
        tile.rewardLabel = &Child<engine::Text>(root, "Reward");
        // The factory runs when a preview is made, long after the building loop has ended, so it
        // captures the index by value. The figure's name carries the index, which lets a test tell
        // which skin is on the stage.
        tile.SkinPrefab = engine::Prefab("Skin" + std::to_string(item), [item] {
            engine::Object* figure = engine::Object::Create("Skin" + std::to_string(item));
            // Starts in "idle" and also knows "presentItem", the state a presented figure has to
            // reach.
            auto* animator = figure->AddComponent<engine::Animator>(std::make_shared<engine::AnimatorController>(
                engine::AnimatorController{{}, {{"idle"}, {"presentItem"}}, {}, "idle"}));
            figure->AddComponent<HumanoidController>()->animator = animator;
            return figure;
        });
    }

    void BuildCoinsPopup() {
        popup = &ViewObject<BuyCoinView>("BuyCoinView");
        engine::Object& root = popup->object();
        popup->m_CoinsAmount = &Child<engine::Text>(root, "Coins");
        popup->m_CoinsAmountRV = &Child<engine::Text>(root, "PerVideo");
        popup->m_PleaseWaitContainer = &ChildObject(root, "PleaseWait");
        // A DelayDisable rather than a plain object, so a test reads the visibility of the failure
        // message through its object().
        popup->m_PlayVideoFail = &Child<DelayDisable>(root, "VideoFailed");
        popup->m_CloseBtn = &Child<engine::Button>(root, "Close");
        popup->m_RvGetCoins = &ChildObject(root, "Video");
    }
};

}  // namespace shop_testing
