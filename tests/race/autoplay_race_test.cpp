#include <algorithm>
#include <cmath>

#include "content/autoplay.h"
#include "content/game_scenes.h"
#include "flow/coordinator/game_manager.h"
#include "flow/data_manager.h"
#include "race/race_manager.h"
#include "race_fixture.h"
#include "screens/main_menu_view.h"

namespace race_test {
namespace {

// The first race of the real game scene, started by the coordinator's start control and ridden by the scripted
// finger from the first piece to the finish piece.
TEST(AutoplayRace, PlayerRidesRaceZeroToTheFinish) {
    engine::testing::TestWorld world;
    engine::Screen::SetSize(1080, 1920);
    DataManager::ResetState();
    GameManager::GameStarted = false;
    content::RegisterGameScenes();
    world.LoadScene("game");
    GameManager* coordinator = GameManager::Instance();
    ASSERT_NE(coordinator, nullptr);
    ASSERT_TRUE(world.StepUntil([] { return MainMenuView::Instance()->IsVisible(); }, 120));

    RaceManager* director = RaceManager::Instance();
    ASSERT_EQ(director->m_RaceNum, 0);
    Kestrune::SceneManager* track = Kestrune::SceneManager::Instance();
    const auto& chain = track->tubeSceneControllers();
    ASSERT_GE(chain.size(), 3u);
    ASSERT_TRUE(chain.back()->isFinishScene);

    PlayerController* player = PlayerController::Instance();
    ASSERT_NE(player, nullptr);
    coordinator->GameStartBtn();
    ASSERT_TRUE(world.StepUntil([&] { return player->ControlEnabled; }, 300)) << "the countdown ends";
    int finishes = 0;
    player->onReachedLastTubeEnd.Add([&] { ++finishes; });
    content::StartAutoplay();

    CharController& racer = *player->characterController;
    const PathFollower& follower = *racer.pathFollower;
    float lastDistance = follower.FollowerDistancePassed;
    float largestRoll = 0.0f;
    int framesOnTheWall = 0;
    int frames = 0;
    const bool finished = world.StepUntil(
        [&] {
            EXPECT_GE(follower.FollowerDistancePassed, lastDistance - 1e-3f);
            lastDistance = follower.FollowerDistancePassed;
            largestRoll = std::max(largestRoll, std::abs(racer.GetCurrentRot()));
            framesOnTheWall += racer.TubeAtBottomExists;
            ++frames;
            return finishes > 0;
        },
        60 * 120);
    ASSERT_TRUE(finished);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(follower.CurrentSplineIndex, static_cast<int>(chain.size()) - 1);
    EXPECT_NEAR(follower.FollowerDistancePassed, track->SpawnedSceneLength(), 1.0f);
    EXPECT_EQ(racer.characterStatus, CharacterStatus::OnTube);
    EXPECT_GT(largestRoll, 15.0f);
    EXPECT_LT(largestRoll, 60.0f);
    EXPECT_EQ(framesOnTheWall, frames);
}

}  // namespace
}  // namespace race_test
