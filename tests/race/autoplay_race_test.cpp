#include <algorithm>
#include <cmath>

#include "content/autoplay.h"
#include "race/char_controller.h"
#include "race/path_follower.h"
#include "race/player_controller.h"
#include "tests/flow/race_flow_fixture.h"

namespace {

class AutoplayRace : public RaceFlowFixture {};

// The first race of the real game, started from the menu as a player would and ridden by the scripted finger
// from the first piece to the finish piece.
TEST_F(AutoplayRace, PlayerRidesRaceZeroToTheFinish) {
    OpenMenu();
    StartRace();
    PlayerController* player = PlayerController::Instance();
    ASSERT_NE(player, nullptr);
    int finishes = 0;
    player->onReachedLastTubeEnd.Add([&] { ++finishes; });
    content::StartAutoplay();

    CharController& racer = *player->characterController;
    const PathFollower& follower = *racer.pathFollower;
    const Kestrune::SceneManager& track = *Kestrune::SceneManager::Instance();
    float lastDistance = follower.FollowerDistancePassed;
    float largestRoll = 0.0f;
    int framesOverTheWall = 0;
    int frames = 0;
    const bool finished = world.StepUntil(
        [&] {
            EXPECT_GE(follower.FollowerDistancePassed, lastDistance - 1e-3f);
            lastDistance = follower.FollowerDistancePassed;
            largestRoll = std::max(largestRoll, std::abs(racer.GetCurrentRot()));
            framesOverTheWall += racer.TubeAtBottomExists;
            ++frames;
            return finishes > 0;
        },
        60 * 120);
    ASSERT_TRUE(finished);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(follower.CurrentSplineIndex, static_cast<int>(track.tubeSceneControllers().size()) - 1);
    EXPECT_TRUE(track.tubeSceneControllers().back()->isFinishScene);
    EXPECT_NEAR(follower.FollowerDistancePassed, track.SpawnedSceneLength(), 1.0f);
    EXPECT_EQ(racer.characterStatus, CharacterStatus::OnTube);
    EXPECT_GT(largestRoll, 15.0f) << "the finger steers";
    EXPECT_LT(largestRoll, 60.0f);
    EXPECT_EQ(framesOverTheWall, frames);
}

}  // namespace
