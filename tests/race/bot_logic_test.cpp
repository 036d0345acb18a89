#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bot_fixture.h"
#include "engine/math/random.h"
#include "engine/time/time.h"
#include "race/char_rigid_controller.h"

namespace race_test {
namespace {

using Type = BotLogic::BotIteractionType;

// Every draw yields the low end of its range: pauses are their shortest, the bump stops 0 degrees short.
class LowestRandom final : public engine::RandomSource {
public:
    uint32_t NextUInt() override { return 0; }
};

TEST(BotIteractionDraw, HardnessTables) {
    constexpr Type A = Type::Avoider, D = Type::Disabled, P = Type::Preventer, B = Type::Bumper;
    const std::vector<Type> low{A, A, A, A, D, D, D, P, P, B, B};
    const std::vector<Type> middle{A, A, A, A, A, D, D, D, D, P, P};
    const std::vector<Type> high(11, P);
    for (const auto& [hardness, table] : {std::pair{0.0f, low}, std::pair{0.33f, low}, std::pair{0.34f, middle},
                                          std::pair{0.8f, middle}, std::pair{0.81f, high}}) {
        for (int b = 0; b <= 10; ++b) {
            EXPECT_EQ(BotLogic::DrawIteractionType(hardness, b), table[static_cast<std::size_t>(b)])
                << "hardness " << hardness << ", b " << b;
        }
    }
}

// Frontal sensors 1-4 are the right side, 5 to the last but one the left; 22 degrees a lane.
TEST(BotFreeLanes, TargetByBlockedPattern) {
    struct Case {
        std::string blocked;  // one character a sensor: x holds an obstacle
        float ownRot;
        float target;
    };
    BotLogic brain;
    for (const Case& c : {Case{"..........", 0.0f, -22.0f},    // right 132 is far, left -22 near
                          Case{"..........", 60.0f, 70.0f},    // right 132 nearer, clamped
                          Case{"..........", 55.0f, -22.0f},   // 77 either way: the tie goes left
                          Case{".xxxx.....", 40.0f, -22.0f},   // right side blocked
                          Case{"...x......", 30.0f, 66.0f},    // first blocked right 3: lane 66
                          Case{".x........", 100.0f, 70.0f},   // first blocked right 1: 110, clamped
                          Case{".....xx...", -50.0f, -66.0f},  // first free left 7
                          Case{".xxxxxxxx.", 30.0f, 0.0f},     // both sides blocked: the bottom
                          Case{".....", 0.0f, 0.0f},           // no left side: right 132 against 100
                          Case{"...", 60.0f, 70.0f},           // a short fan reads only what exists
                          Case{"", 10.0f, 0.0f}}) {
        std::vector<bool> inside;
        for (const char sensor : c.blocked) inside.push_back(sensor == 'x');
        EXPECT_FLOAT_EQ(brain.FreeLaneTarget(inside, c.ownRot), c.target) << c.blocked << " at " << c.ownRot;
    }
    EXPECT_EQ(brain.freeSpaceAtRight, 0);
    brain.FreeLaneTarget(std::vector<bool>(10, false), 0.0f);
    EXPECT_EQ(brain.freeSpaceAtRight, 4);
    EXPECT_EQ(brain.mostRightFree, -1);
    EXPECT_EQ(brain.freeSpaceAtLeft, 4);
    EXPECT_EQ(brain.mostLeftFree, 5);
}

class BotLogicTest : public BotTest {
protected:
    ~BotLogicTest() override { engine::Random::ResetSource(); }

    // Bot 0 started with its brain; bot 1 only set up, holding the roll `otherRoll`.
    BotLogic& StartedBrain(float otherRoll = 30.0f) {
        engine::Random::SetSource(std::make_unique<LowestRandom>());
        SpawnBots(2);
        Bot(0).StartBot();
        Bot(1).ControlFeedback(otherRoll);
        world().Step(1);
        return *Bot(0).botLogic;
    }

    engine::Object& OtherBody() { return *Racer(1).charRigidContainer; }
};

TEST_F(BotLogicTest, ReactionBySensorIndexAndType) {
    enum class Reaction { Idle, Avoid, Prevent, Bump, Unchanged };
    struct Case {
        Type type;
        int index;
        Reaction reaction;
    };
    BotLogic& brain = StartedBrain();
    for (const Case c : {Case{Type::Disabled, 1, Reaction::Idle}, Case{Type::Disabled, 2, Reaction::Idle},
                         Case{Type::Avoider, 2, Reaction::Avoid}, Case{Type::Avoider, 3, Reaction::Idle},
                         Case{Type::Preventer, 2, Reaction::Prevent}, Case{Type::Preventer, 1, Reaction::Idle},
                         Case{Type::Bumper, 1, Reaction::Bump}, Case{Type::Bumper, 3, Reaction::Bump},
                         Case{Type::Bumper, 2, Reaction::Idle}, Case{Type::Avoider, 0, Reaction::Unchanged},
                         Case{Type::Bumper, 4, Reaction::Unchanged}}) {
        brain.SetDefaultIteractionType(Type::Preventer);
        brain.CharLocal(OtherBody(), 2);
        ASSERT_TRUE(brain.IsPreventing());
        brain.SetDefaultIteractionType(c.type);
        brain.CharLocal(OtherBody(), c.index);
        const std::string label = std::to_string(static_cast<int>(c.type)) + " at " + std::to_string(c.index);
        EXPECT_EQ(brain.IsIdling(), c.reaction == Reaction::Idle) << label;
        EXPECT_EQ(brain.IsAvoidingChar(), c.reaction == Reaction::Avoid) << label;
        EXPECT_EQ(brain.IsPreventing(), c.reaction == Reaction::Prevent || c.reaction == Reaction::Unchanged) << label;
        EXPECT_EQ(brain.IsBumping(), c.reaction == Reaction::Bump) << label;
        EXPECT_EQ(brain.CurrentBotIteractionType, c.type) << "a fixed type is not drawn again";
    }
}

TEST_F(BotLogicTest, ContactsDrawATypeEachTimeUnlessFixed) {
    BotLogic& brain = StartedBrain();
    brain.CurrentBotIteractionType = Type::Bumper;
    brain.CharLocal(OtherBody(), 0);
    EXPECT_EQ(brain.CurrentBotIteractionType, Type::Avoider) << "the lowest draw at the softest hardness";
    brain.LogicStarted = false;
    brain.CurrentBotIteractionType = Type::Bumper;
    brain.CharLocal(OtherBody(), 2);
    EXPECT_EQ(brain.CurrentBotIteractionType, Type::Bumper) << "a brain not started hears nothing";
}

// Out to the other racer's roll (0 short with the lowest draw) in a third of a second, back in another, then weave.
TEST_F(BotLogicTest, BumpSwingsOutAndBackThenWeaves) {
    BotLogic& brain = StartedBrain(30.0f);
    BotController& driver = Bot(0);
    brain.SetDefaultIteractionType(Type::Bumper);
    brain.CharLocal(OtherBody(), 1);
    const double start = engine::Time::time();
    float peak = 0.0f;
    double peakTime = 0.0;
    ASSERT_TRUE(world().StepUntil(
        [&] {
            if (driver.targetControlRotation > peak) {
                peak = driver.targetControlRotation;
                peakTime = engine::Time::time() - start;
            }
            return !brain.IsBumping();
        },
        120));
    const double end = engine::Time::time() - start;
    EXPECT_NEAR(peak, 30.0f, 0.01f);
    EXPECT_NEAR(peakTime, 0.1 + 1.0 / 3.0, 0.04);
    EXPECT_NEAR(end, 0.1 + 2.0 / 3.0, 0.05);
    EXPECT_NEAR(driver.targetControlRotation, 0.0f, 0.01f);
    EXPECT_TRUE(brain.IsIdling());
}

TEST_F(BotLogicTest, BumpAtSensorThreeSwingsTowardDecreasingRoll) {
    BotLogic& brain = StartedBrain(30.0f);
    brain.SetDefaultIteractionType(Type::Bumper);
    brain.CharLocal(OtherBody(), 3);
    float lowest = 0.0f;
    world().StepUntil([&] { lowest = std::min(lowest, Bot(0).targetControlRotation); return !brain.IsBumping(); }, 120);
    EXPECT_NEAR(lowest, -30.0f, 0.01f);
}

TEST_F(BotLogicTest, PreventShadowsTheRacerBehindForTenSeconds) {
    BotLogic& brain = StartedBrain(30.0f);
    brain.SetDefaultIteractionType(Type::Preventer);
    brain.CharLocal(OtherBody(), 2);
    world().StepSeconds(3.0);
    EXPECT_NEAR(Racer(0).currRot, 30.0f, 1.0f);
    world().StepSeconds(7.0);
    EXPECT_TRUE(brain.IsPreventing());
    world().StepSeconds(0.2);
    EXPECT_FALSE(brain.IsPreventing());
    EXPECT_TRUE(brain.IsIdling());
}

// Away from the racer behind by its roll and 60 more (the lowest draw), clamped by the driver, then held.
TEST_F(BotLogicTest, AvoidSwingsAwayAndHolds) {
    BotLogic& brain = StartedBrain(10.0f);
    brain.SetDefaultIteractionType(Type::Avoider);
    brain.CharLocal(OtherBody(), 2);
    ASSERT_TRUE(world().StepUntil([&] { return !brain.IsAvoidingChar(); }, 120));
    EXPECT_FLOAT_EQ(Bot(0).targetControlRotation, -Bot(0).BotControlMaxRotation);
    EXPECT_FALSE(brain.IsIdling());
}

// The director's hardness reaches every contact's draw: above 0.8 even the lowest draw blocks.
TEST_F(BotLogicTest, AboveHardnessPointEightEveryContactBlocks) {
    BotLogic& brain = StartedBrain();
    for (const auto& [hardness, type] : {std::pair{0.8f, Type::Avoider}, std::pair{0.81f, Type::Preventer}}) {
        director->TotalHardness = hardness;
        brain.CharLocal(OtherBody(), 2);
        EXPECT_EQ(brain.CurrentBotIteractionType, type) << hardness;
        EXPECT_EQ(brain.IsPreventing(), type == Type::Preventer) << hardness;
        EXPECT_EQ(brain.IsAvoidingChar(), type == Type::Avoider) << hardness;
    }
}

// Behind the player or at most one place ahead, the weave quickens with the hardness's share of the race's own; a
// race's hardness not yet set reads as no share. Two or more places ahead, half the draws weave at 6 to 9.
TEST_F(BotLogicTest, WeaveAgressivenessFollowsTheHardnessShare) {
    struct Case {
        float total;
        float raceDefault;
        int botPlace;
        float agressiveness;
    };
    MakeRacer();
    player->currentRacePos = 3;
    BotLogic& brain = StartedBrain();
    for (const Case c : {Case{0.32f, 1.0f, 4, 1.0f}, Case{0.33f, 1.0f, 4, 1.1f}, Case{0.65f, 1.0f, 2, 1.1f},
                         Case{0.66f, 1.0f, 2, 1.5f}, Case{0.45f, 0.5f, 3, 1.5f}, Case{0.9f, 0.0f, 4, 1.0f},
                         Case{0.9f, 1.0f, 1, 6.0f}}) {
        director->TotalHardness = c.total;
        director->RaceDefaultHardness = c.raceDefault;
        Bot(0).currentRacePos = c.botPlace;
        brain.agressiveness = 0.0f;
        brain.Idle();
        world().StepSeconds(0.6);
        EXPECT_FLOAT_EQ(brain.agressiveness, c.agressiveness)
            << c.total << " of " << c.raceDefault << " at place " << c.botPlace;
    }
}

TEST_F(BotLogicTest, ObstacleAheadLatchesAvoidanceForTheRace) {
    BotLogic& brain = StartedBrain();
    brain.ObstacleLocal(OtherBody(), 1);
    EXPECT_FALSE(brain.AvoidingObstacle) << "only local sensor 0 starts avoidance";
    brain.ObstacleLocal(OtherBody(), 0);
    EXPECT_TRUE(brain.AvoidingObstacle);
    brain.SetDefaultIteractionType(Type::Avoider);
    brain.CharLocal(OtherBody(), 2);
    brain.NoObstacleAtFront();
    brain.Idle();
    EXPECT_FALSE(brain.IsAvoidingChar());
    EXPECT_FALSE(brain.IsIdling());
    // With every frontal sensor clear from the bottom of the tube, the left lane at -22 is the nearer.
    world().StepSeconds(3.0);
    EXPECT_TRUE(brain.AvoidingObstacle);
    EXPECT_NEAR(Racer(0).currRot, -22.0f, 1.0f);
}

}  // namespace
}  // namespace race_test
