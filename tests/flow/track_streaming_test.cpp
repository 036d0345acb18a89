/*
 * Drives the endless track by hand: it assembles a scene, calls the track manager's update with a
 * piece index, steps the world a known number of frames and checks which pieces exist, rise or are
 * switched off. An append needs the race started and the last piece at rest, so tests that build a
 * longer chain step the world between updates. The last two tests cover the timed booster spawner
 * and the follower list, with small stubs that count the calls they receive.
 */
#include <gtest/gtest.h>

#include "engine/core/find.h"
#include "tests/flow/track_fixture.h"

namespace {

// The argument takes in inactive objects too, so pieces waiting in the pool count as well as those
// on the track.
int CountPieces() { return static_cast<int>(engine::FindObjectsOfType<TubeSceneController>(true).size()); }

class EndlessTest : public ::testing::Test {
protected:
    EndlessTest() {
        f.Assemble(5, GameMode::Endless);
        // Set after the assembly because UpdateEndlessMode appends nothing while the flag is
        // false.
        f.coordinator->started = true;
    }

    TubeSceneController& last() { return *f.track->tubeSceneControllers().back(); }

    TrackFixture f;
};

TEST_F(EndlessTest, AssemblyPlacesOnlyTheFirstPieceAndForcesObstaclesFrom180) {
    float startingPosition = -1.0f;
    bool forced = false;
    f.track->onSpawnObstacles.Add([&](float from, bool force) {
        startingPosition = from;
        forced = force;
    });
    // The constructor assembled a track before the listener was attached, so the scene is torn
    // down and assembled again for the event to be seen.
    f.TearDown();
    f.Assemble(5, GameMode::Endless);
    ASSERT_EQ(f.chain().size(), 1u);
    EXPECT_TRUE(f.chain()[0]->isFirstScene);
    EXPECT_EQ(startingPosition, 180.0f);
    EXPECT_TRUE(forced);
    EXPECT_EQ(DataManager::GetRaceSettings().isPrevTube360, 1);
    // The first piece is made in addition to the pool: with 4 templates there would be 20 pooled
    // pieces and 21 in all.
    const int pooled = static_cast<int>(f.track->m_TubeObjects.size()) * 5;  // five made ahead per template
    EXPECT_EQ(CountPieces(), pooled + 1);
}

TEST_F(EndlessTest, StreamingAppendsOneRisingPieceAtATimeFromThePool) {
    const int before = CountPieces();
    f.coordinator->started = false;
    f.track->UpdateEndlessMode(0);
    EXPECT_EQ(f.chain().size(), 1u) << "nothing before the race has started";

    f.coordinator->started = true;
    std::vector<float> obstaclesFrom;
    f.track->onSpawnObstacles.Add([&](float from, bool) { obstaclesFrom.push_back(from); });
    f.track->UpdateEndlessMode(0);
    ASSERT_EQ(f.chain().size(), 2u);
    EXPECT_EQ(obstaclesFrom, std::vector<float>{f.chain()[0]->GetLength()}) << "from where the new piece begins";
    EXPECT_FALSE(last().IsStable());
    EXPECT_FALSE(last().splineComputer->enabled());
    // No frame has passed since the last append, so the new piece is still down and this call must
    // leave the chain alone.
    f.track->UpdateEndlessMode(0);
    EXPECT_EQ(f.chain().size(), 2u) << "never while the last piece rises";
    EXPECT_EQ(CountPieces(), before) << "the piece came from the pool";
}

TEST_F(EndlessTest, PushedPieceRisesForTwentyFiveFramesAndSnapsInTheTwentySixth) {
    f.track->UpdateEndlessMode(0);
    TubeSceneController& piece = last();
    // Read while the piece is still down: targetY is the height it will come to rest at, not its
    // present one.
    const float rest = piece.targetY;
    engine::Object* obstacle = engine::Object::Create("obstacle");
    // The obstacle starts at the lowered height, and CarryWhileRising has to lift it along with
    // the piece.
    obstacle->transform().SetPosition(piece.GetFirstPointPos());
    piece.CarryWhileRising(*obstacle);

    f.world.Step(25);
    EXPECT_FALSE(piece.IsStable());
    EXPECT_FALSE(piece.splineComputer->enabled());
    f.world.Step();
    EXPECT_TRUE(piece.IsStable());
    EXPECT_TRUE(piece.splineComputer->enabled());
    // Exact equality holds because the last frame sets the height to the target instead of adding
    // one more step.
    EXPECT_EQ(piece.transform().position().y, rest);
    EXPECT_NEAR(obstacle->transform().position().y, piece.GetFirstPointPos().y, 1e-3f)
        << "an obstacle placed while the piece was down rests on it";
}

// A piece that has been at rest for a while is off the frame's list; a push brings it back.
TEST_F(EndlessTest, APieceAtRestRisesAgainWhenPushedDown) {
    f.track->UpdateEndlessMode(0);
    TubeSceneController& piece = last();
    const float rest = piece.targetY;
    f.world.Step(40);
    ASSERT_TRUE(piece.IsStable());
    piece.PushDown(100.0f);
    // Pushed down by 100, the piece regains 25 in one frame and stands 75 below its rest. The 25
    // frames that follow make up the 26 a full rise takes.
    f.world.Step();
    EXPECT_NEAR(piece.transform().position().y, rest - 75.0f, 1e-3f) << "a quarter of the way up in the first frame";
    f.world.Step(25);
    EXPECT_EQ(piece.transform().position().y, rest);
    EXPECT_TRUE(piece.splineComputer->enabled());
}

TEST_F(EndlessTest, RetiresAtMostOnePiecePerStepAndNeverTheFirst) {
    for (int i = 0; i < 4; ++i) {
        f.track->UpdateEndlessMode(0);
        // 26 frames bring the new piece to rest, without which the next update would append
        // nothing. Four rounds on top of the first piece give five.
        f.world.Step(26);
    }
    ASSERT_EQ(f.chain().size(), 5u);
    // With the player on piece 4, each call moves headIndex on by at most one. Piece 2 may go
    // since 4 - 2 = 2, but piece 3 stays since 4 - 3 = 1, so the index stops at 3.
    f.track->UpdateEndlessMode(4);
    EXPECT_EQ(f.track->headIndex, 1);
    EXPECT_TRUE(f.chain()[0]->object().activeSelf()) << "the first piece is passed over";
    f.track->UpdateEndlessMode(4);
    EXPECT_EQ(f.track->headIndex, 2);
    EXPECT_FALSE(f.chain()[1]->object().activeSelf());
    EXPECT_TRUE(f.chain()[2]->object().activeSelf()) << "one a step";
    f.track->UpdateEndlessMode(4);
    EXPECT_EQ(f.track->headIndex, 3);
    f.track->UpdateEndlessMode(4);
    EXPECT_EQ(f.track->headIndex, 3) << "a piece stays until the player is two past it";
}

TEST_F(EndlessTest, TearDownDestroysChainAndPoolAlsoAfterTheModeChanged) {
    for (int i = 0; i < 3; ++i) {
        f.track->UpdateEndlessMode(0);
        f.world.Step(26);
    }
    engine::Ref<TubeSceneController> first = f.chain()[0];
    // The mode is switched before the tear-down, so clearing the chain and pool must not depend on
    // the mode still being endless. The one piece left is the first, which the Ref still reaches.
    f.coordinator->mode = GameMode::Normal;
    f.TearDown();
    EXPECT_EQ(CountPieces(), 1);
    EXPECT_TRUE(first);
}

class StubBooster : public TrackBooster {
public:
    void Init() override { ++initialised; }
    // Static because the spawner creates the boosters and the test holds no pointer to them; the
    // count outlives a test, so the test zeroes it first.
    static inline int initialised = 0;
};

class StubPlayer : public engine::Component, public TrackPlayer {
public:
    bool IsBoosting() const override { return boosting; }
    bool boosting = false;
};

class StubFollower : public TrackFollower {
public:
    void StopFollow() override { ++stops; }
    int stops = 0;
};

TEST(BoosterSpawnerTest, SpawnsAfterEachWaitUnlessThePlayerBoostsAndRestartsCleanly) {
    TrackFixture f;
    StubBooster::initialised = 0;
    auto* player = engine::Object::Create("player")->AddComponent<StubPlayer>();
    f.track->BoosterPrefab = engine::Prefab("booster", [] {
        engine::Object* booster = engine::Object::Create("booster");
        booster->AddComponent<StubBooster>();
        return booster;
    });
    // Both values are one second, so the length of the wait is known.
    f.track->BoosterSpawnTimerSeconds = {1.0f, 1.0f};
    f.Assemble(5);
    f.track->StartScene(5);
    // The second start must replace the first spawner; two running side by side would make two
    // boosters by the check below.
    f.track->StartScene(5);
    f.world.StepSeconds(1.05);
    EXPECT_EQ(StubBooster::initialised, 1) << "one spawner, first booster after the first wait";
    EXPECT_EQ(engine::FindObject("booster")->transform().parentObject(), &f.track->object());
    player->boosting = true;
    // The second wait ends in this stretch, at about 2 seconds, and is skipped because the player
    // is boosting.
    f.world.StepSeconds(1.0);
    EXPECT_EQ(StubBooster::initialised, 1);
    f.track->StopScene();
    // Boosting is cleared so that it cannot be what holds boosters back; after StopScene two more
    // waits pass without one.
    player->boosting = false;
    f.world.StepSeconds(2.0);
    EXPECT_EQ(StubBooster::initialised, 1);
}

TEST(FollowerRegistryTest, RegistersOnceAndTearDownStopsWithoutUnregistering) {
    TrackFixture f;
    auto* follower = engine::Object::Create("follower")->AddComponent<StubFollower>();
    f.track->AddFollower(*follower);
    f.track->AddFollower(*follower);
    ASSERT_EQ(f.track->pathFollowers().size(), 1u);
    f.TearDown();
    EXPECT_EQ(follower->stops, 1);
    EXPECT_EQ(f.track->pathFollowers().size(), 1u);
    f.track->RemoveFollower(*follower);
    EXPECT_TRUE(f.track->pathFollowers().empty());
}

}  // namespace
