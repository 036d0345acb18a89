/*
 * Checks how a racer's speed terms add up, how its roll is folded and turned into a place on the
 * tube wall, and when a racer is stopped or a run ends. The tests build a chain of tubes through
 * the race fixture, put a racer on it, set its inputs directly and read back the speed given to
 * its path follower or the poses of its control frame and body. The speed tests read their results
 * without stepping the world. The pose and timer tests have to step it, because those results
 * build up over frames.
 */
#include <algorithm>
#include <cmath>

#include "engine/math/vector_math.h"
#include "engine/physics/box_collider.h"
#include "flow/tube_scene_controller.h"
#include "race/char_rigid_controller.h"
#include "race_fixture.h"
#include "tests/param_name.h"

namespace race_test {
namespace {

// One row of the speed table. Rows are filled by position, so the order of the fields matters: the
// row holding 12 and -4 means an interaction term of 12 and a race term of -4.
struct SpeedCase {
    const char* name;
    CharController::CharType type;
    GameMode mode;
    float roll;
    float interaction;  // deltaIteractionSpeed
    float race;         // raceSpeed
    float expected;
};

class SpeedSum : public RaceTest, public ::testing::WithParamInterface<SpeedCase> {};

// Designer values of the prefab: FollowSpeed 22, player default speed 3, MaxControlRotation 90; the water term
// is -2 + 7 x (1 - |roll| / 90).
TEST_P(SpeedSum, AddsTheTermsAboveTheFloor) {
    const SpeedCase& c = GetParam();
    BuildChain({{40.0f}, {40.0f}});
    coordinator->mode = c.mode;
    CharController& racer = MakeRacer();
    racer.InitCharacter(c.type);
    racer.FollowSpeed = 22.0f;
    racer.SetDefaultSpeed(3.0f);
    racer.SetCurrentRot(c.roll, false);
    racer.SetRaceSpeed(c.race);
    racer.SetSpeed(c.interaction);
    EXPECT_NEAR(racer.GetCurrentTotalSpeed(), c.expected, 1e-4f);
    // The total has to reach the follower that moves the racer as well as the getter.
    EXPECT_NEAR(racer.pathFollower->splineFollower->followSpeed, c.expected, 1e-4f);
}

using Type = CharController::CharType;
// The base is 22 + 3 = 25, which is all a bot gets here. A player at roll 0 adds -2 + 7 = 5 and
// reaches 30. Past 90 degrees the water term keeps falling: at 135 it is -2 + 7 x (1 - 1.5) =
// -5.5, giving 19.5. Bowling adds 5 for the player. The last row fixes the order of steps: 30 + 5
// - 33 = 2 is raised to the floor of 5, while a bonus added after the floor would give 10.
INSTANTIATE_TEST_SUITE_P(
    Terms, SpeedSum,
    ::testing::Values(SpeedCase{"PlayerAtTheBottom", Type::Player, GameMode::Normal, 0.0f, 0.0f, 0.0f, 30.0f},
                      SpeedCase{"PlayerAtMaxRoll", Type::Player, GameMode::Normal, 90.0f, 0.0f, 0.0f, 23.0f},
                      SpeedCase{"PlayerBeyondMaxRoll", Type::Player, GameMode::Normal, -135.0f, 0.0f, 0.0f, 19.5f},
                      SpeedCase{"BotHasNoWaterTerm", Type::Bot, GameMode::Normal, 0.0f, 0.0f, 0.0f, 25.0f},
                      SpeedCase{"RaceAndInteractionTerms", Type::Bot, GameMode::Normal, 0.0f, 12.0f, -4.0f, 33.0f},
                      SpeedCase{"BrakingStopsAtTheFloor", Type::Player, GameMode::Normal, 0.0f, -100.0f, 0.0f, 5.0f},
                      SpeedCase{"PlayerBowlingBonus", Type::Player, GameMode::BowlingMode, 0.0f, 0.0f, 0.0f, 35.0f},
                      SpeedCase{"BotGetsNoBowlingBonus", Type::Bot, GameMode::BowlingMode, 0.0f, 0.0f, 0.0f, 25.0f},
                      SpeedCase{"BonusBeforeTheFloor", Type::Player, GameMode::BowlingMode, 0.0f, -33.0f, 0.0f, 5.0f}),
    test_names::ByName());

TEST_F(RaceTest, DifficultyTermWaitsForTheNextSpeedUpdate) {
    BuildChain({{40.0f}, {40.0f}});
    CharController& racer = MakeRacer();
    racer.InitCharacter(CharController::CharType::Bot);
    const float before = racer.pathFollower->splineFollower->followSpeed;
    racer.SetDifficultySpeed(6.0f);
    EXPECT_EQ(racer.pathFollower->splineFollower->followSpeed, before);
    // A race term of zero adds nothing itself, so the whole change of 6 is the stored difficulty
    // term, picked up when this setter recomputes the sum.
    racer.SetRaceSpeed(0.0f);
    EXPECT_EQ(racer.pathFollower->splineFollower->followSpeed, before + 6.0f);
}

TEST(CharControllerRoll, FoldsIntoTheHalfOpenCircle) {
    struct Case {
        float stored;
        float folded;
    };
    // The range excludes -180 and includes 180, so the top of the tube has a single value. For
    // example, 540 - 360 = 180 and -450 + 360 = -90.
    for (const Case c : {Case{270.0f, -90.0f}, Case{180.0f, 180.0f}, Case{-180.0f, 180.0f}, Case{540.0f, 180.0f},
                         Case{-90.0f, -90.0f}, Case{0.0f, 0.0f}, Case{-450.0f, -90.0f}, Case{179.5f, 179.5f}}) {
        EXPECT_FLOAT_EQ(CharController::FoldRoll(c.stored), c.folded) << c.stored;
    }
}

// A roll handed in the long way round moves the water term as the roll it stands for.
TEST_F(RaceTest, WaterTermUsesTheFoldedRoll) {
    BuildChain({{40.0f}, {40.0f}});
    CharController& racer = MakeRacer();
    racer.InitCharacter(CharController::CharType::Player);
    racer.SetCurrentRot(360.0f, false);
    EXPECT_FLOAT_EQ(racer.GetCurrentRot(), 0.0f);
    EXPECT_FLOAT_EQ(racer.CurrentControlWaterSpeed, 5.0f);
    // 270 folds to -90, where the term is -2 + 7 x (1 - 1) = -2. Used unfolded it would be -2 + 7
    // x (1 - 3) = -16.
    racer.SetCurrentRot(270.0f, false);
    EXPECT_FLOAT_EQ(racer.CurrentControlWaterSpeed, -2.0f);
}

// Starts each test from a steady ride: the racer is under way and its roll has settled. The pieces
// are long so that the few seconds stepped here stay on the first one.
class FollowStepTest : public RaceTest {
protected:
    static constexpr int kSettleFrames = 60;  // the control frame's roll settles on currRot within a second

    CharController& RideTube(float roll) {
        BuildChain({{200.0f}, {200.0f}});
        CharController& racer = MakeRacer();
        player->InitPlayer();
        racer.SetFollowOffset(10.0f);
        racer.SetCurrentRot(roll, false);
        racer.StartCharacter();
        world().Step(kSettleFrames);
        return racer;
    }

    static float DistanceFromAxis(CharController& racer) {
        const engine::Transform& follower = racer.SplineFollowerGO->transform();
        const engine::Vector3 offset = racer.charRigidContainer->transform().position() - follower.position();
        // Taking away the part of the offset that lies along the tube leaves the distance square
        // to its axis, so a body slightly ahead of or behind the follower measures the same. This
        // relies on forward having length one.
        return glm::length(offset - follower.forward() * glm::dot(offset, follower.forward()));
    }
};

TEST_F(FollowStepTest, BodySitsOnTheTubeWallAtTheRoll) {
    CharController& racer = RideTube(0.0f);
    for (float roll : {0.0f, 60.0f, -100.0f}) {
        racer.SetCurrentRot(roll, false);
        world().Step(kSettleFrames);
        EXPECT_TRUE(racer.TubeAtBottomExists);
        EXPECT_NEAR(DistanceFromAxis(racer), content::kTubeRadius, 0.1f) << roll;
        const engine::Transform& control = racer.CharControlGO->transform();
        const engine::Vector3 toBody = racer.charRigidContainer->transform().position() - control.position();
        // Both vectors have length one, so the product is the cosine of the angle between them,
        // and 0.999 allows about 2.6 degrees.
        EXPECT_GT(glm::dot(engine::Normalized(toBody), -control.up()), 0.999f) << roll;
        // A roll of -100 can read back as 260, so it is folded before the comparison.
        EXPECT_NEAR(CharController::FoldRoll(control.eulerAngles().z), roll, 0.5f) << roll;
    }
    EXPECT_GT(glm::length(racer.velocity), 20.0f);
}

TEST_F(FollowStepTest, RayOnSomethingElseLeavesTheBodyWhereItWas) {
    CharController& racer = RideTube(0.0f);
    const engine::Transform& control = racer.CharControlGO->transform();
    engine::Object* blocker = engine::Object::Create("Blocker");
    blocker->SetTag("obstacle");
    // Sharing the tube's layer lets the ray hit the blocker, which leaves the tag as the reason to
    // reject the hit.
    blocker->SetLayer(TubeSceneController::kTubeLayer);
    // As a child of the control frame the blocker travels with the racer and stays beneath it in
    // every step.
    blocker->transform().SetParent(&racer.CharControlGO->transform(), false);
    blocker->transform().SetLocalPosition({0.0f, -1.5f, 0.0f});
    blocker->AddComponent<engine::BoxCollider>()->SetSize({2.0f, 0.2f, 2.0f});
    world().Step(1);
    // Read after one step with the blocker in place, so the body is already being held.
    const engine::Vector3 held = racer.charRigidContainer->transform().position();
    world().Step(3);
    EXPECT_EQ(racer.charRigidContainer->transform().position(), held);
    EXPECT_TRUE(racer.TubeAtBottomExists);
    EXPECT_GT(glm::length(control.position() - held), 0.5f);
}

// Checked every 0.1 s by the race director in endless mode.
TEST_F(RaceTest, EndlessPlayerOffTheTubesTooLongEndsTheRun) {
    BuildChain({{40.0f}, {40.0f}});
    coordinator->mode = GameMode::Endless;
    CharController& racer = MakeRacer();
    player->InitPlayer();
    const auto gameOvers = [&] { return std::count(coordinator->calls.begin(), coordinator->calls.end(), "WinEndlessMode"); };
    const auto checkFor = [&](double seconds) {
        // Rounding can add a step: ten additions of 0.1 come to just under 1.0, so checkFor(1.0)
        // makes eleven.
        for (double t = 0.0; t < seconds; t += 0.1) {
            world().StepSeconds(0.1);
            racer.CheckOutOfTubeTimer();
        }
    };
    checkFor(1.0);
    racer.characterStatus = CharacterStatus::ControlJumped;
    checkFor(5.0);
    racer.characterStatus = CharacterStatus::OnTube;  // landed in time: the clock starts again
    checkFor(0.5);
    racer.characterStatus = CharacterStatus::ControlJumped;
    // The two flights add up to more than 10 s, so only a clock restarted by the landing keeps the
    // count at zero here.
    checkFor(5.8);
    EXPECT_EQ(gameOvers(), 0);
    checkFor(0.4);
    EXPECT_GE(gameOvers(), 1);
}

TEST_F(RaceTest, StoppedRacerRanksBehindEveryone) {
    BuildChain({{40.0f}, {40.0f}});
    CharController& racer = MakeRacer();
    racer.InitCharacter(CharController::CharType::Player);
    // One stop would not show the range, so fifty are checked. The negative distance puts the
    // racer below one that has moved forward from zero.
    for (int i = 0; i < 50; ++i) {
        racer.StopCharacter();
        const float distance = racer.pathFollower->FollowerDistancePassed;
        EXPECT_GE(distance, -199.0f);
        EXPECT_LE(distance, -100.0f);
        EXPECT_EQ(distance, std::floor(distance));
    }
    EXPECT_FALSE(racer.CharacterAlive);
}

// The ordinary step eases the control frame toward the roll; the 360-degree step turns it at once.
TEST_F(RaceTest, MovingOntoA360TubeSwitchesTheStep) {
    auto& track = BuildChain({{30.0f}, {30.0f}, {30.0f}});
    // The chain hands out its pieces as const, and the flag must be set before the racer arrives.
    auto& loop = const_cast<TubeSceneController&>(*track.tubeSceneControllers()[1]);
    loop.is360Tube = true;
    CharController& racer = MakeRacer();
    player->InitPlayer();
    racer.SetFollowOffset(5.0f);
    racer.StartCharacter();
    const auto controlRoll = [&] { return CharController::FoldRoll(racer.CharControlGO->transform().eulerAngles().z); };
    const auto rollAfterOneStep = [&](float roll) {
        racer.SetCurrentRot(roll, false);
        world().Step(1);
        return controlRoll();
    };

    EXPECT_LT(rollAfterOneStep(40.0f), 39.0f);
    // If the piece is not reached within 600 frames the test stops here, since later checks would
    // measure the wrong step.
    ASSERT_TRUE(world().StepUntil([&] { return racer.pathFollower->CurrentSplineIndex == 1; }, 600));
    EXPECT_NEAR(rollAfterOneStep(-40.0f), -40.0f, 0.01f);
    ASSERT_TRUE(world().StepUntil([&] { return racer.pathFollower->CurrentSplineIndex == 2; }, 600));
    // The frame starts near -40, where the loop left it. The first bound fails if it did not turn,
    // the second if it turned all the way at once.
    EXPECT_GT(rollAfterOneStep(40.0f), -39.0f);
    EXPECT_LT(controlRoll(), 39.0f);
}

}  // namespace
}  // namespace race_test
