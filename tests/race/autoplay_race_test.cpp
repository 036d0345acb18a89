#include <algorithm>
#include <cmath>

#include "content/autoplay.h"
#include "content/game_scenes.h"
#include "flow/coordinator/game_manager.h"
#include "flow/data_manager.h"
#include "game_at_race.h"
#include "race/race_manager.h"
#include "game_scene_race.h"
#include "race_fixture.h"
#include "race/char_rigid_controller.h"
#include "screens/main_menu_view.h"
#include "screens/success_view.h"

namespace race_test {
namespace {

// The first race of the real game scene, started by the coordinator's start control and ridden by the scripted
// finger from the first piece to the finish piece.
TEST(AutoplayRace, PlayerRidesRaceZeroToTheFinish) {
    engine::testing::TestWorld world;
    ASSERT_TRUE(OpenGameSceneMenu(world));

    RaceManager* director = RaceManager::Instance();
    ASSERT_EQ(director->m_RaceNum, 0);
    Kestrune::SceneManager* track = Kestrune::SceneManager::Instance();
    const auto& chain = track->tubeSceneControllers();
    ASSERT_GE(chain.size(), 3u);
    ASSERT_TRUE(chain.back()->isFinishScene);

    ASSERT_TRUE(StartGameSceneRace(world));
    PlayerController* player = PlayerController::Instance();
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


// Race 4 and later are generated and hold the cut tube: the player flies off its end, lands on the piece after it
// and finishes with the dive into the pool, where the coordinator shows the won race.
TEST(AutoplayRace, GeneratedRaceFliesOverTheCutTubeAndEndsInThePool) {
    engine::testing::TestWorld world;
    ASSERT_TRUE(OpenGameAtRace(world, 4));
    GameManager* coordinator = GameManager::Instance();
    ASSERT_TRUE(world.StepUntil([] {
        const MainMenuView* menu = MainMenuView::Instance();  // published on the coordinator's first frame
        return menu && menu->IsVisible();
    }, 120));
    ASSERT_EQ(RaceManager::Instance()->m_RaceNum, 4);
    const auto& chain = Kestrune::SceneManager::Instance()->tubeSceneControllers();
    ASSERT_TRUE(std::any_of(chain.begin(), chain.end(), [](const auto& piece) { return piece->isCutTube; }));

    PlayerController* player = PlayerController::Instance();
    coordinator->GameStartBtn();
    ASSERT_TRUE(world.StepUntil([&] { return player->ControlEnabled; }, 300));
    int jumps = 0;
    int landings = 0;
    player->onCharacterJumped.Add([&](bool, CharController*, bool, bool) { ++jumps; });
    player->onCharacterLanded.Add([&] { ++landings; });
    TakeAwayThePendulums();
    content::StartAutoplay();
    ASSERT_TRUE(world.StepUntil([] { return SuccessView::Instance()->IsVisible(); }, 60 * 180));
    EXPECT_GE(jumps, 1);
    EXPECT_GE(landings, 1);
    EXPECT_TRUE(player->characterController->charRigidController->InPool());
    EXPECT_EQ(DataManager::GetRaceSettings().RaceNum, 5);
}

}  // namespace
}  // namespace race_test
