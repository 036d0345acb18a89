// The coordinator's debug and marketing entries on the real game scene.

#include <algorithm>

#include "engine/platform/app_folders.h"
#include "engine/platform/preferences.h"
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

}  // namespace
