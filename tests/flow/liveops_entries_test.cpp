// The coordinator's debug and marketing entries on the real game scene.

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/platform/app_folders.h"
#include "engine/platform/preferences.h"
#include "liveops/Config/config_manager.h"
#include "liveops/Config/config_model_manager.h"
#include "liveops/chest/chest_panel_view.h"
#include "liveops/daily_reward/daily_reward_popup_view.h"
#include "liveops/tickets/ticket_manager.h"
#include "liveops/tickets/ticket_popup_view.h"
#include "liveops/tickets/ticket_view.h"
#include "screens/leader_board_manager.h"
#include "tests/flow/race_flow_fixture.h"

namespace {

// Runs on the real game scene and calls the entries either directly on the coordinator or by
// tapping their buttons.
class LiveopsEntriesTest : public RaceFlowFixture {
protected:
    // The quit request and the development flag are held by AppFolders, outside the scene, so they
    // are cleared here before another test can see them.
    ~LiveopsEntriesTest() override { engine::AppFolders::ResetForTests(); }
};

TEST_F(LiveopsEntriesTest, DebugEntriesReachTheirServices) {
    OpenMenu();
    coordinator().showLeaderboard();
    EXPECT_EQ(game->shown, std::vector<std::string>{"vuzodadavuvezurured"});
    coordinator().AbMenu();
    EXPECT_EQ(std::count(analytics->calls.begin(), analytics->calls.end(), "ShowCohortDebugMenu()"), 1);
    // Checked before the index is set, because opening the cohort menu must not ask for a quit
    // while choosing a cohort must.
    EXPECT_FALSE(engine::AppFolders::QuitRequested());
    coordinator().SetAbTestIndex(3);
    // The fallback of -1 tells a missing entry apart from a stored cohort.
    EXPECT_EQ(engine::Preferences::GetInt("AB", -1), 3);
    EXPECT_TRUE(engine::AppFolders::QuitRequested());
}

TEST_F(LiveopsEntriesTest, UpdatedMarketingSettingsRebuildTheMenuInTheNormalMode) {
    OpenMenu();
    coordinator().SetGameMode(GameMode::Endless);
    coordinator().MarketingSettingsUpdated();
    EXPECT_EQ(coordinator().CurrentGameMode(), GameMode::Normal);
    // The rebuild runs as a routine over several frames with the loading view up, so the mode is
    // already normal while the menu is still on its way.
    EXPECT_TRUE(coordinator().IsMenuRoutineRunning());
    EXPECT_TRUE(LoadingView::Instance()->IsVisible());
    EXPECT_TRUE(world.StepUntil([this] { return !coordinator().IsMenuRoutineRunning(); }, 600));
}

TEST_F(LiveopsEntriesTest, OnlyADevelopmentBuildOffersTheDebugRowWithTheVideoCohortAndChestEntries) {
    OpenMenu();
    EXPECT_EQ(menu().transform().Find("DebugRow"), nullptr);
    // Set before the scene is loaded again, since the menu loaded without the flag has no debug
    // row.
    engine::AppFolders::SetDevelopmentBuild(true);
    world.LoadScene("game");
    OpenMenu();
    const engine::Transform* row = menu().transform().Find("DebugRow");
    ASSERT_NE(row, nullptr);
    // The configuration comes up in real time and not on the stepped clock, so this waits up to 15
    // real seconds before tapping entries.
    ASSERT_TRUE(world.StepUntilReal([] { return Pelmak::Config::ConfigModelManager::Initialised(); }, 15.0));
    // The row's buttons are reached by child index: 1 opens the video, 4 moves to the next cohort
    // and 0 opens the chest panel. Reordering the row breaks these taps.
    Tap(row->GetChild(1).object());
    EXPECT_EQ(ChannelCalls("OpenAd(LaunchPreBonusModeRV"), 1);
    EXPECT_FALSE(engine::AppFolders::QuitRequested());
    Tap(row->GetChild(4).object());
    // The cohort entry stores the one after the current: 0 becomes 1. The earlier check shows that
    // the quit comes from this tap and not from the video.
    EXPECT_EQ(engine::Preferences::GetInt("AB", -1), 1) << "a first start is in cohort 0";
    EXPECT_TRUE(engine::AppFolders::QuitRequested());
    Tap(row->GetChild(0).object());
    EXPECT_TRUE(Pelmak::Chest::ChestPanelView::Instance()->object().activeSelf());
    // The configuration managers keep their state statically, so they are reset or the next test
    // would find them already initialised.
    Pelmak::Config::ConfigManager::ResetForTests();
    Pelmak::Config::ConfigModelManager::ResetForTests();
}

// The player of these tests reads Chinese: the ticket counter, the out-of-tickets popup and the daily popup's video
// label come from the localization, with their numbers filled in.
TEST_F(LiveopsEntriesTest, TheTicketAndDailyRewardTextsAreInThePlayersLanguage) {
    using Pelmak::Tickets::TicketManager;
    OpenMenu();
    // The chain sets tickets up when it ends; the test arranges its own after that.
    ASSERT_TRUE(world.StepUntilReal([] { return Pelmak::Config::ConfigModelManager::Initialised(); }, 15.0));
    TicketManager::ResetForTests();
    // The saved count and refill rate are removed before the new setup, so that the counter rests
    // on the numbers given here.
    engine::Preferences::DeleteKey(TicketManager::kCountKey);
    engine::Preferences::DeleteKey(TicketManager::kRefillRateKey);
    // The refill time is 3600 s, which the counter shows as 1 hour 0 minutes.
    TicketManager::Init(1, 5, 3600);
    const engine::Transform* counter = menu().transform().Find("TicketView");
    ASSERT_NE(counter, nullptr);
    const engine::Text& time = *counter->object().GetComponent<Pelmak::Tickets::TicketView>()->timeText;
    EXPECT_EQ(time.text(), "下一张 1小时0分钟");
    // Sixty steps of one second leave 3540 s, or 59 minutes; below an hour the text drops its hour
    // part.
    world.Step(60, 1.0);
    EXPECT_EQ(time.text(), "下一张 59分钟");

    Pelmak::Tickets::TicketPopupView& popup = *Pelmak::Tickets::TicketPopupView::Instance();
    popup.Show();
    EXPECT_EQ(popup.buttonText->text(), "暂无广告");
    channel->readyAds.insert("TicketReward");
    // Shown a second time because the first label was chosen while no ad was ready.
    popup.Show();
    EXPECT_EQ(popup.buttonText->text(), "领取门票");
    popup.Hide();

    using namespace Pelmak::DailyReward;
    DailyRewardPopupView& daily = *DailyRewardPopupView::Instance();
    // A single reward with a multiplier of 3, the number that ends up in the video button's label.
    daily.Init(std::make_shared<std::vector<Reward>>(
                   std::vector{Reward(RewardCurrency(true, nullptr, nullptr), 50, "50", false, false)}),
               3);
    EXPECT_EQ(daily.collectRVText->text(), "3倍领取");
    daily.Hide();
    TicketManager::ResetForTests();
    Pelmak::Config::ConfigManager::ResetForTests();
    Pelmak::Config::ConfigModelManager::ResetForTests();
}

}  // namespace
