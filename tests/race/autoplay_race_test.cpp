#include <algorithm>
#include <cmath>

#include "content/autoplay.h"
#include "content/game_scenes.h"
#include "race/race_manager.h"
#include "race_fixture.h"

namespace race_test {
namespace {

// The first race of the real game scene, ridden by the scripted finger from the first piece to the finish piece.
TEST(AutoplayRace, PlayerRidesRaceZeroToTheFinish) {
    engine::testing::TestWorld world;
    engine::Screen::SetSize(1080, 1920);
    content::RegisterGameScenes();
    world.LoadScene("game");
    auto* coordinator = engine::Object::Create("Coordinator")->AddComponent<TestCoordinator>();
    coordinator->started = true;

    RaceManager* director = RaceManager::Instance();
    ASSERT_NE(director, nullptr);
    director->GetRaceSettings();
    ASSERT_EQ(director->m_RaceNum, 0);
    director->CalculateRaceHardness();
    Kestrune::SceneManager* track = Kestrune::SceneManager::Instance();
    track->InitScene();
    const auto& chain = track->tubeSceneControllers();
    ASSERT_GE(chain.size(), 3u);
    ASSERT_TRUE(chain.back()->isFinishScene);

    PlayerController* player = PlayerController::Instance();
    ASSERT_NE(player, nullptr);
    world.Step(1);
    TouchManager::Instance()->TouchActive = true;
    player->InitPlayer();
    player->StartPlayer();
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
