// The coordinator's debug and marketing entries on the real game scene.

#include <algorithm>

#include "engine/platform/app_folders.h"
#include "engine/platform/preferences.h"
#include "liveops/Config/config_manager.h"
#include "liveops/Config/config_model_manager.h"
#include "liveops/chest/chest_panel_view.h"
#include "screens/leader_board_manager.h"
#include "tests/flow/race_flow_fixture.h"

namespace {

class LiveopsEntriesTest : public RaceFlowFixture {
protected:
    ~LiveopsEntriesTest() override { engine::AppFolders::ResetForTests(); }
};

TEST_F(LiveopsEntriesTest, DebugEntriesReachTheirServices) {
    OpenMenu();
    coordinator().showLeaderboard();
    EXPECT_EQ(game->shown, std::vector<std::string>{"vuzodadavuvezurured"});
    coordinator().AbMenu();
    EXPECT_EQ(std::count(analytics->calls.begin(), analytics->calls.end(), "ShowCohortDebugMenu()"), 1);
    EXPECT_FALSE(engine::AppFolders::QuitRequested());
    coordinator().SetAbTestIndex(3);
    EXPECT_EQ(engine::Preferences::GetInt("AB", -1), 3);
    EXPECT_TRUE(engine::AppFolders::QuitRequested());
}

TEST_F(LiveopsEntriesTest, UpdatedMarketingSettingsRebuildTheMenuInTheNormalMode) {
    OpenMenu();
    coordinator().SetGameMode(GameMode::Endless);
    coordinator().MarketingSettingsUpdated();
    EXPECT_EQ(coordinator().CurrentGameMode(), GameMode::Normal);
    EXPECT_TRUE(coordinator().IsMenuRoutineRunning());
    EXPECT_TRUE(LoadingView::Instance()->IsVisible());
    EXPECT_TRUE(world.StepUntil([this] { return !coordinator().IsMenuRoutineRunning(); }, 600));
}

TEST_F(LiveopsEntriesTest, OnlyADevelopmentBuildOffersTheDebugRowAndItsChestButtonOpensThePanel) {
    OpenMenu();
    EXPECT_EQ(menu().transform().Find("DebugRow"), nullptr);
    engine::AppFolders::SetDevelopmentBuild(true);
    world.LoadScene("game");
    OpenMenu();
    const engine::Transform* row = menu().transform().Find("DebugRow");
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(world.StepUntilReal([] { return Pelmak::Config::ConfigModelManager::Initialised(); }, 15.0));
    Tap(row->GetChild(0).object());
    EXPECT_TRUE(Pelmak::Chest::ChestPanelView::Instance()->object().activeSelf());
    Pelmak::Config::ConfigManager::ResetForTests();
    Pelmak::Config::ConfigModelManager::ResetForTests();
}

}  // namespace
