/*
 * Drives the shop through its public calls and checks what follows in the view, the saved record
 * and the coordinator. Most flows start with Present, which opens the shop and selects an item;
 * the selection decides the buttons, and an owned item is put on at once. Purchases, rewards,
 * achievements and videos then add to the same list of owned items. The last tests cover the coins
 * popup, whose closing leads back either to the menu or to the shop. Balances and counters are
 * global, so a test sets them before the call that reads them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/preferences.h"
#include "tests/param_name.h"
#include "tests/screens/shop_fixture.h"

namespace {

using namespace shop_testing;

class ShopTest : public ShopFixture, public ::testing::Test {
protected:
    ShopTest() {
        world.Step();  // the shop binds its tiles on its first frame
        // Comes after the step, when the tiles are bound and can be filled from the record.
        shop->InitShop();
    }

    // The item must be a valid index. Set the balance, counters and ready ads first, since the
    // buttons are worked out during this call.
    void Present(int item) {
        shop->openShop();
        shop->SelectItem(item);
    }

    // Reports in a fixed order of play, buy, get coins, video, and expected lists have to keep to
    // it. An empty list means the item offers no action.
    std::vector<std::string> ShownButtons() {
        std::vector<std::string> buttons;
        if (shown(view->m_PlayButton)) buttons.push_back("play");
        if (shown(view->m_BuyButton)) buttons.push_back("buy");
        if (shown(view->m_GetCoinsButton)) buttons.push_back("get coins");
        if (shown(view->m_WatchRewardedVideoBtn)) buttons.push_back("video");
        return buttons;
    }
};

TEST_F(ShopTest, ANewRecordOwnsItemZeroAndTheFreeCoinItems) {
    EXPECT_EQ(owned(), (std::vector<int>{0, 1}));
    // Searches the stored text, which proves that the free item was written to the preferences and
    // not just added in memory.
    EXPECT_EQ(engine::Preferences::GetString("ShopSettings").find("\"purchasedSkins\":[0,1]") != std::string::npos,
              true);
    EXPECT_TRUE(tile(1).isActive);
    EXPECT_FALSE(tile(2).isActive);
    EXPECT_EQ(tile(2).priceInCoins->text(), "300");
    EXPECT_TRUE(shown(tile(2).PriceWrapper));
    EXPECT_TRUE(shown(tile(6).RewardWrapper));
    EXPECT_EQ(tile(6).rewardLabel->text(), "Event");
    EXPECT_FALSE(shown(tile(7).AchievementWrapper)) << "its achievement is not in the list";
    EXPECT_EQ(shop->CurrentSkinItemIndex(), 0);
}

TEST_F(ShopTest, ATestChannelOwnsEveryItem) {
    // The old manager is removed and a frame passes before the second one is made. From then on
    // shop points to a destroyed object, so the rest of the test must not use it.
    engine::Destroy(&shop->object());
    world.Step();
    GameTest::isEnabled = true;
    MakeShop();
    // No InitShop and no frame come in between: creating the manager is enough to grant the items.
    EXPECT_EQ(owned(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(ShopTest, SavedIndexesOutsideTheItemsAreSkipped) {
    // 42 and -1 lie outside 0 to 8. InitShop has to run again to read the changed record, and the
    // current skin then falls back to item 0.
    DataManager::GetShopSettings().purchasedSkins = std::vector<int>{0, 42, -1};
    DataManager::GetShopSettings().currentSkin = 42;
    shop->InitShop();
    EXPECT_EQ(shop->CurrentSkinItemIndex(), 0);
    shop->openShop();
    EXPECT_TRUE(shown(tile(0).CurrentSkinCheck));
}

// One row of the table: the item, the state before it is presented, and what the view must show
// afterwards. An empty status also states that the achievement panel stays hidden.
struct PresentCase {
    const char* name;
    int item;
    int balance;
    bool videoReady;
    std::vector<std::string> buttons;
    std::string status;  // the achievement's "c / g", or "" when no achievement shows
};

class PresentSkinTest : public ShopTest, public ::testing::WithParamInterface<PresentCase> {};

TEST_P(PresentSkinTest, TheButtonsFollowTheItemAndTheBalance) {
    const PresentCase& c = GetParam();
    DataManager::SetGems(c.balance);
    // One race played gives item 3, with its goal of 3, the status "1 / 3". The other rows do not
    // depend on it.
    DataManager::GetAchievementSettings().totalGames = 1;
    if (c.videoReady) channel->readyAds.insert("skin");
    Present(c.item);
    EXPECT_EQ(ShownButtons(), c.buttons);
    EXPECT_EQ(shown(view->m_AchievementMessageContainer), !c.status.empty());
    if (!c.status.empty()) {
        EXPECT_EQ(view->m_AchievementPresentationStatusText[0]->text(), c.status);
    }
    // The active frame goes with ownership, and in this table an owned item is the one whose sole
    // button is play.
    EXPECT_EQ(shown(tile(c.item).PresentingActiveContainer), c.buttons == std::vector<std::string>{"play"});
}

// 300 and 299 sit on both sides of item 2's price, so a balance equal to the price must be enough.
// Without a ready ad the video item keeps its progress text but loses its button. The names become
// part of the test names, so they must be unique and hold just letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, PresentSkinTest,
    ::testing::Values(PresentCase{"owned", 1, 0, false, {"play"}, ""},
                      PresentCase{"coinsExactlyCovered", 2, 300, false, {"buy"}, ""},
                      PresentCase{"coinsOneShort", 2, 299, false, {"get coins"}, ""},
                      PresentCase{"achievement", 3, 0, false, {}, "1 / 3"},
                      PresentCase{"videoItemReady", 5, 0, true, {"video"}, "0 / 2"},
                      PresentCase{"videoItemNotReady", 5, 0, false, {}, "0 / 2"},
                      PresentCase{"reward", 6, 0, false, {}, ""},
                      PresentCase{"unknownAchievement", 7, 0, false, {}, ""}),
    test_names::ByName());

// Selecting an owned item is all it takes: no button is pressed before the skin is set, saved and
// passed on to the coordinator.
TEST_F(ShopTest, PresentingAnOwnedItemEquipsItAndSaves) {
    Present(1);
    EXPECT_EQ(DataManager::GetShopSettings().currentSkin, 1);
    EXPECT_EQ(shop->CurrentSkinItemIndex(), 1);
    EXPECT_NE(engine::Preferences::GetString("ShopSettings").find("\"currentSkin\":1"), std::string::npos);
    EXPECT_EQ(coordinator->calls.back(), "SetSkin");
    EXPECT_TRUE(shown(tile(1).CurrentSkinCheck));
    EXPECT_FALSE(shown(tile(0).CurrentSkinCheck));
    // Item 0's preview may still hang on the stage until a frame has passed, so the children are
    // counted after it.
    world.Step();
    const engine::Transform& stage = view->m_ContainerFor3D->transform();
    ASSERT_EQ(stage.childCount(), 1) << "the previous preview is gone";
    EXPECT_EQ(stage.GetChild(0).object().name(), "Skin1");
    EXPECT_TRUE(stage.GetChild(0).object().GetComponent<engine::Animator>()->IsInState("presentItem"))
        << "the figure presents itself";
}

TEST_F(ShopTest, BuyingTakesTheCostOnceAndEquips) {
    DataManager::SetGems(350);
    Present(2);
    // The first press takes 350 - 300 = 50 and makes the item owned. The view is refreshed by the
    // same call, since the new button and the coin text are read without another frame.
    shop->BuyBtnClick();
    shop->BuyBtnClick();  // a stray second press
    EXPECT_EQ(DataManager::GetGems(), 50);
    EXPECT_EQ(owned(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(shop->CurrentSkinItemIndex(), 2);
    EXPECT_EQ(ShownButtons(), std::vector<std::string>{"play"});
    EXPECT_EQ(view->m_ShopCurrentCoins->text(), "50");
}

// Two refusals in a row: item 2 costs one coin more than the balance, and item 3 is tied to an
// achievement and has no price to pay. Neither may change the balance or the list.
TEST_F(ShopTest, BuyingNeedsAnUnownedCoinItemTheBalanceCovers) {
    DataManager::SetGems(299);
    Present(2);
    shop->BuyBtnClick();
    Present(3);
    shop->BuyBtnClick();
    EXPECT_EQ(DataManager::GetGems(), 299);
    EXPECT_EQ(owned(), (std::vector<int>{0, 1}));
}

TEST_F(ShopTest, OnlyARewardItemInsideTheListIsGranted) {
    // Besides the reward item 6 this tries a coin item, an achievement item and the indexes just
    // below and just above the list.
    for (int item : {6, 2, 3, -1, kItemCount}) shop->RewardCharacter(item);
    EXPECT_EQ(owned(), (std::vector<int>{0, 1, 6}));
    EXPECT_EQ(shop->CurrentSkinItemIndex(), 0) << "a reward is not equipped";
    EXPECT_FALSE(message->IsVisible()) << "and shows no message";
}

// Items 3 (3 plays) and 8 (1 play) unlock together; item 7's achievement is not in the list.
TEST_F(ShopTest, ACounterPassingSeveralGoalsUnlocksEachOnceAndShowsTheLast) {
    std::vector<int> unlocked;
    // The listener writes to a local list by reference, so it must not fire after the test body
    // ends. It finds the item's index through the tile bound to the settings.
    shop->OnSkinUnlocked.Add(
        [&](const ShopItemSettings& item) { unlocked.push_back(item.shopItemController->ItemIndex); });
    shop->checkUnlock(AchievementTypes::PlayXGames, 5);
    shop->checkUnlock(AchievementTypes::PlayXGames, 6);
    EXPECT_EQ(unlocked, (std::vector<int>{3, 8}));
    EXPECT_EQ(owned(), (std::vector<int>{0, 1, 3, 8}));
    EXPECT_TRUE(shown(tile(8).unlockedSign));
    EXPECT_EQ(message->m_UnlockedAchievementName->text(), "Play 1 races");
    EXPECT_EQ(message->m_UnlockedSkinName->text(), "skin_8") << "an untranslated name shows its key";
}

TEST_F(ShopTest, VideosForAnItemUnlockItAtItsGoal) {
    channel->readyAds.insert("skin");
    Present(5);
    shop->WatchRewardedVideoBtnClick();
    ASSERT_TRUE(channel->AnswerVideo(false));
    EXPECT_EQ(view->m_AchievementPresentationStatusText[0]->text(), "0 / 2") << "an unwatched video counts nothing";
    // Two watched videos meet the goal of 2. The record stores the item's index once per watched
    // video, so progress for item 5 is the number of fives in {5, 5}.
    for (int video = 0; video < 2; ++video) {
        shop->WatchRewardedVideoBtnClick();
        ASSERT_TRUE(channel->AnswerVideo(true));
    }
    EXPECT_EQ(owned(), (std::vector<int>{0, 1, 5}));
    EXPECT_EQ(ShownButtons(), std::vector<std::string>{"play"}) << "re-presented as owned";
    EXPECT_EQ(*DataManager::GetAchievementSettings().watchedRewardedVideos, (std::vector<int>{5, 5}));
}

TEST_F(ShopTest, AGoalOfZeroShowsAFullBar) {
    // Entry 1 belongs to item 3. A goal of 0 leaves nothing to divide by, so the bar counts as
    // full; with one race and a goal of 4 it stands at 1 / 4 = 0.25.
    achievements->achievements[1].XValue = 0;
    shop->InitShop();
    EXPECT_FLOAT_EQ(tile(3).achievementProgress->value(), 1.0f);
    DataManager::GetAchievementSettings().totalGames = 1;
    achievements->achievements[1].XValue = 4;
    shop->InitShop();
    EXPECT_FLOAT_EQ(tile(3).achievementProgress->value(), 0.25f);
}

TEST_F(ShopTest, ClosingReturnsToTheMenuAndClearsTheShopSign) {
    shop->openShop();
    shop->PlayBtnClick();
    EXPECT_FALSE(view->IsVisible());
    EXPECT_EQ(coordinator->calls.back(), "CloseShop");
}

// Index 1 selects the rare container. Index 3 is past the last tab, so the previous choice stays
// instead of all containers being hidden. The fixture makes the normal container alone, so the
// other two are added here.
TEST_F(ShopTest, TabsShowOneContainerAndIgnoreOtherIndexes) {
    engine::World::BuildScope build(world.world());
    view->rareItemContainer = &ChildObject(view->object(), "Rare");
    view->epicItemContainer = &ChildObject(view->object(), "Epic");
    view->ChangeTab(1);
    view->ChangeTab(3);
    EXPECT_FALSE(shown(view->normalItemContainer));
    EXPECT_TRUE(shown(view->rareItemContainer));
    EXPECT_FALSE(shown(view->epicItemContainer));
}

// The coins popup on a fixed frame of 1/8 s, which the clock adds up exactly: S = 100, E = 300.
class CoinsPopupTest : public ShopTest {
protected:
    CoinsPopupTest() {
        DataManager::SetGems(100);
        channel->readyAds.insert("coin_mfzs");
    }
};

TEST_F(CoinsPopupTest, AWatchedVideoSavesFirstThenCountsUpWithCloseLocked) {
    coins->OpenBuyCoins(true);
    EXPECT_EQ(popup->m_CoinsAmount->text(), "100");
    EXPECT_EQ(popup->m_CoinsAmountRV->text(), "200");
    EXPECT_TRUE(shown(popup->m_RvGetCoins));
    coins->GetCoinsByVideo();
    ASSERT_TRUE(channel->AnswerVideo(true));
    // Read before any frame runs, so the reward survives even if the count on screen is cut short.
    EXPECT_EQ(engine::Preferences::GetInt("Gems"), 300) << "saved before the count";
    std::vector<std::string> shownTexts;
    // After frame k, counted from 0, the text shows 100 + 200 x (k + 1) / 8: frame 2 gives 175 and
    // frame 6 gives 275. Frame 7 completes the second, so the lock is checked up to frame 6, and
    // two further frames show that 300 stays.
    for (int frame = 0; frame < 10; ++frame) {
        world.Step(1, 0.125);
        shownTexts.push_back(popup->m_CoinsAmount->text());
        if (frame < 7) {
            EXPECT_FALSE(popup->m_CloseBtn->interactable()) << frame;
        }
    }
    EXPECT_EQ(shownTexts[0], "125");  // 100 + 200 x 1/8
    EXPECT_EQ(shownTexts[2], "175");
    EXPECT_EQ(shownTexts[6], "275");
    EXPECT_EQ(shownTexts.back(), "300");
    EXPECT_TRUE(popup->m_CloseBtn->interactable());
}

// The failure message takes the place of the waiting sign, and the balance remains at 100.
TEST_F(CoinsPopupTest, AnUnwatchedVideoShowsTheFailureAndGivesNothing) {
    coins->OpenBuyCoins(true);
    coins->GetCoinsByVideo();
    ASSERT_TRUE(channel->AnswerVideo(false));
    EXPECT_EQ(DataManager::GetGems(), 100);
    EXPECT_TRUE(popup->m_PlayVideoFail->object().activeSelf());
    EXPECT_FALSE(shown(popup->m_PleaseWaitContainer));
}

TEST_F(CoinsPopupTest, ClosingReturnsWhereItWasOpened) {
    // Opened with true, the popup belongs to the menu, and closing it calls the coordinator.
    coins->OpenBuyCoins(true);
    coins->CloseBuyCoins();
    EXPECT_EQ(coordinator->calls.back(), "BuyCoinsClosed");

    DataManager::SetGems(299);
    Present(2);
    // The second way in: at 299 coins item 2 offers "get coins", and this button opens the popup
    // from the shop.
    shop->GetCoinsBtnClick();
    EXPECT_EQ(view->m_ContainerFor3D->transform().parent()->localScale().x, 0.0f) << "the preview hides";
    // The balance changes while the popup is open. Closing has to present the item again,
    // otherwise the old "get coins" button would remain although 300 now covers the price.
    DataManager::SetGems(300);
    coins->CloseBuyCoins();
    EXPECT_EQ(view->m_ContainerFor3D->transform().parent()->localScale().x, 1.0f);
    EXPECT_EQ(ShownButtons(), std::vector<std::string>{"buy"}) << "the buttons follow the new balance";
    EXPECT_EQ(view->m_ShopCurrentCoins->text(), "300");
    EXPECT_EQ(std::count(coordinator->calls.begin(), coordinator->calls.end(), "BuyCoinsClosed"), 1)
        << "not called from the shop";
}

}  // namespace
