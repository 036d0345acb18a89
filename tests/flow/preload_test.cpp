/*
 * Loads the start-up scene and checks what it leaves behind: the test switches, the analytics
 * start and the game scene that takes its place. The second test adds another scene beside it and
 * checks that the game is then not loaded. Both install the recording analytics before any scene
 * loads, since start-up calls it at once.
 */
#include <gtest/gtest.h>

#include "content/game_scenes.h"
#include "engine/core/find.h"
#include "engine/core/object.h"
#include "engine/platform/desktop_channel_service.h"
#include "engine/platform/services.h"
#include "engine/testing/recording_analytics_service.h"
#include "flow/fsm_manager.h"
#include "flow/game_test.h"
#include "flow/preload.h"
#include "tests/flow/flow_fixture.h"

namespace {

class PreloadTest : public ::testing::Test, public FlowFixture {
protected:
    PreloadTest() {
        engine::Services::UseAnalytics(analytics);
        content::RegisterGameScenes();
    }
    ~PreloadTest() override { engine::Services::Reset(); }
    std::shared_ptr<engine::testing::RecordingAnalyticsService> analytics =
        std::make_shared<engine::testing::RecordingAnalyticsService>();
};

TEST_F(PreloadTest, StartUpSetsTheSwitchesStartsAnalyticsAndLoadsTheGameScene) {
    engine::Services::UseChannel(std::make_shared<engine::DesktopChannelService>("testad-store"));
    world.LoadScene("Preload");
    EXPECT_TRUE(GameTest::isEnabled);
    EXPECT_TRUE(GameTest::isTestAd);
    EXPECT_EQ(analytics->calls, std::vector<std::string>{"Initialize()"});
    // The game scene takes over during this step, so the start-up results above are checked before
    // it.
    world.Step();
    EXPECT_NE(engine::FindObjectOfType<FSMManager>(), nullptr) << "the game scene replaced the start scene";
    EXPECT_NE(Preload::Instance(), nullptr) << "the start-up object survives the load";
    EXPECT_EQ(engine::Scenes::sceneCount(), 1);
    world.Step();
    EXPECT_EQ(FSMManager::Instance()->CurrentPhase(), GamePhase::MAIN_MENU);
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
}

TEST_F(PreloadTest, WithMoreThanOneSceneLoadedTheGameIsNotLoaded) {
    engine::SceneRegistry::Register("extra", [] {});
    world.LoadScene("extra", engine::LoadSceneMode::Single);
    // Additive keeps "extra" loaded, so start-up finds two scenes; a single load would have
    // replaced it.
    world.LoadScene("Preload", engine::LoadSceneMode::Additive);
    world.Step();
    EXPECT_EQ(world.log().Count("Don't load Game"), 1);
    EXPECT_EQ(engine::FindObjectOfType<FSMManager>(), nullptr);
}

}  // namespace
