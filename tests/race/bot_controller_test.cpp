/*
 * Drives one or a few bots directly and reads back the roll target, the racer's state and the race
 * director's flag. Most tests take a started bot with a quiet brain, make a request such as
 * SetAngle or UpdatePassedDistance, then step the world where the effect needs time. Requests set
 * targetControlRotation, and the racer's currRot eases toward it over later steps. Loops over
 * cases reuse the same objects, so each round resets the state it reads or deletes its bots.
 */
#include <cmath>
#include <functional>

#include "bot_fixture.h"
#include "engine/time/time.h"
#include "race/path_follower.h"

namespace race_test {
namespace {

class BotControllerTest : public BotTest {
protected:
    // One started bot of race `raceNum` whose brain stays quiet, so only the test steers it.
    BotController& StartedBot(int raceNum = 3, int count = 1) {
        SpawnBots(count, raceNum);
        manager->StartBots();
        // Cleared after StartBots, so the racers are started but their brains ignore contacts that
        // could overwrite the angles a test sets.
        for (int i = 0; i < count; ++i) Bot(i).botLogic->LogicStarted = false;
        world().Step(1);
        return Bot(0);
    }
};

// A request counts only while control is enabled and no self jump runs; canKillHimself lifts the
// clamp but not that gate. With a limit of 65, a request of 100 gives 65, or 100 when the bot may
// leave the slide. A default angle replaces the requested one, so -20 and 90 both give 40.
TEST_F(BotControllerTest, SetAngleGatesOverrideAndClamp) {
    struct Case {
        bool control;
        bool selfJump;
        bool defaultAngle;
        float angle;
        bool canKillHimself;
        float target;
    };
    BotController& bot = StartedBot();
    bot.BotControlMaxRotation = 65.0f;
    for (const Case c : {Case{true, false, false, 30.0f, false, 30.0f}, Case{true, false, false, 100.0f, false, 65.0f},
                         Case{true, false, false, -100.0f, false, -65.0f},
                         Case{true, false, false, 100.0f, true, 100.0f},
                         Case{false, false, false, 30.0f, false, 5.0f}, Case{true, true, false, 30.0f, true, 5.0f},
                         Case{true, false, true, -20.0f, false, 40.0f}, Case{true, false, true, 90.0f, true, 40.0f}}) {
        // No accepted case ends at 5, so a refused request shows as 5 still in place.
        bot.targetControlRotation = 5.0f;
        bot.ControlEnabled = c.control;
        bot.characterController->isDoingSelfJump = c.selfJump;
        bot.isSetDefaultControlAngle = false;
        if (c.defaultAngle) bot.SetDefaultControlAngle(40.0f);
        bot.SetAngle(c.angle, c.canKillHimself);
        EXPECT_FLOAT_EQ(bot.targetControlRotation, c.target) << c.angle << (c.control ? "" : " control off");
    }
}

// The onboarding's 40 degrees is clamped by the largest roll unless the request may leave the slide.
TEST_F(BotControllerTest, DefaultAngleIsClampedLikeAnyRequest) {
    BotController& bot = StartedBot();
    bot.BotControlMaxRotation = 30.0f;
    bot.SetDefaultControlAngle(40.0f);
    bot.SetAngle(0.0f, false);
    EXPECT_FLOAT_EQ(bot.targetControlRotation, 30.0f);
    bot.SetAngle(0.0f, true);
    EXPECT_FLOAT_EQ(bot.targetControlRotation, 40.0f);
}

TEST_F(BotControllerTest, RollEasesTowardTheTargetAlsoWithControlOff) {
    BotController& bot = StartedBot();
    CharController& racer = *bot.characterController;
    bot.SetAngle(40.0f, false);
    bot.DisableControl();
    // Refused because control is off: the target stays at 40 and the smoothing, which does not
    // depend on control, keeps easing toward it.
    bot.SetAngle(-40.0f, false);
    world().StepSeconds(0.3);
    const float eased = racer.currRot;
    EXPECT_GT(eased, 10.0f);
    EXPECT_LT(eased, 40.0f);
    world().StepSeconds(3.0);
    EXPECT_NEAR(racer.currRot, 40.0f, 0.5f);
}

// ControlFeedback writes the target and the current roll together, past the control gate. Setting
// the roll alone would let the smoothing pull it back to the old target.
TEST_F(BotControllerTest, ForcedRollBecomesTheTargetAtOnceWhateverTheControl) {
    BotController& bot = StartedBot();
    bot.DisableControl();
    bot.ControlFeedback(-50.0f);
    EXPECT_FLOAT_EQ(bot.targetControlRotation, -50.0f);
    EXPECT_FLOAT_EQ(bot.characterController->currRot, -50.0f);
}

// The limit is strict: 100 does not start the jump, 100.01 does. The impact clears the flag on
// both the bot and the racer, and a later distance past the limit must not start it again.
TEST_F(BotControllerTest, JumperBotStartsItsSelfJumpJustPastOneHundredOnce) {
    BotController& bot = StartedBot(0);
    ASSERT_TRUE(bot.jumperBot);
    bot.UpdatePassedDistance(100.0f);
    EXPECT_FALSE(bot.IsSelfJumping());
    bot.UpdatePassedDistance(100.01f);
    EXPECT_TRUE(bot.IsSelfJumping());
    EXPECT_TRUE(bot.characterController->isDoingSelfJump);
    bot.characterController->Impact();
    EXPECT_FALSE(bot.IsSelfJumping());
    EXPECT_FALSE(bot.characterController->isDoingSelfJump);
    bot.UpdatePassedDistance(150.0f);
    EXPECT_FALSE(bot.IsSelfJumping()) << "an impact cancels the self jump for good";
}

TEST_F(BotControllerTest, OnlyBotZeroOfTheFirstTwoRacesIsTheJumper) {
    for (const auto& [raceNum, jumpers] :
         {std::pair{0, true}, std::pair{1, true}, std::pair{2, false}, std::pair{3, false}}) {
        SpawnBots(3, raceNum);
        EXPECT_EQ(Bot(0).jumperBot, jumpers) << raceNum;
        EXPECT_FALSE(Bot(1).jumperBot) << raceNum;
        EXPECT_FALSE(Bot(2).jumperBot) << raceNum;
        for (int i = 0; i < 3; ++i) {
            Bot(i).UpdatePassedDistance(120.0f);
            EXPECT_EQ(Bot(i).IsSelfJumping(), jumpers && i == 0) << raceNum << " bot " << i;
        }
        manager->DeleteBots();
        world().Step(1);
    }
}

// On a closed tube the roll never reaches an edge; the self jump gives up instead of holding the bot for good.
TEST_F(BotControllerTest, SelfJumpThatCannotLeaveTheSlideEnds) {
    BotController& bot = StartedBot(0);
    bot.UpdatePassedDistance(101.0f);
    world().StepSeconds(1.0);
    EXPECT_TRUE(bot.IsSelfJumping());
    EXPECT_EQ(bot.characterController->characterStatus, CharacterStatus::OnTube);
    // Five seconds in all since the jump began; the director test below still finds it under way
    // after 3.
    world().StepSeconds(4.0);
    EXPECT_FALSE(bot.IsSelfJumping());
    EXPECT_FALSE(bot.characterController->isDoingSelfJump);
}

// The opening of races 0 and 1 lasts until the jumper leaves the slide, or its self jump is cancelled by an impact
// or gives up on a slide it cannot leave; nothing else ends it.
TEST_F(BotControllerTest, JumperTellsTheDirectorWhenItJumpsOrCanNoLonger) {
    struct Case {
        const char* what;
        int raceNum;
        int bot;
        std::function<void(BotController&)> act;
        bool told;
    };
    const auto jumpOff = [](BotController& bot) { bot.characterController->JumpFromCutTube(); };
    // Returns an action instead of running it, so the table can hold jumps of different lengths;
    // seconds is captured by value because the outer call has returned before the action runs.
    const auto selfJumpFor = [this](double seconds) {
        return [this, seconds](BotController& bot) {
            bot.UpdatePassedDistance(101.0f);
            world().StepSeconds(seconds);
        };
    };
    const auto impact = [](BotController& bot) { bot.characterController->Impact(); };
    const auto impactWhileSelfJumping = [&](BotController& bot) {
        selfJumpFor(1.0)(bot);
        impact(bot);
    };
    for (const Case& c : {Case{"jumps off", 0, 0, jumpOff, true},
                          Case{"an impact while self-jumping", 1, 0, impactWhileSelfJumping, true},
                          Case{"still on the slide after 4 s of rolling", 0, 0, selfJumpFor(5.0), true},
                          Case{"a self jump under way", 0, 0, selfJumpFor(3.0), false},
                          Case{"an impact before the self jump", 0, 0, impact, false},
                          Case{"another bot jumps off", 0, 1, jumpOff, false},
                          Case{"race 2's bot 0 jumps off", 2, 0, jumpOff, false}}) {
        StartedBot(c.raceNum, 2);
        // The director outlives the rounds, so a true left by one case would carry into the next.
        director->m_IsJumperBotJumped = false;
        c.act(Bot(c.bot));
        EXPECT_EQ(director->m_IsJumperBotJumped, c.told) << c.what;
        manager->DeleteBots();
        world().Step(1);
    }
}

// A second take-off report before the landing replaces the first air control: after the landing nothing but the
// smoothing steers, so a forced roll stays where it was put.
TEST_F(BotControllerTest, SecondJumpReportLeavesOneAirControl) {
    BotController& bot = StartedBot();
    CharController& racer = *bot.characterController;
    racer.JumpFromCutTube();
    world().Step(2);
    racer.JumpFromCutTube();
    world().Step(2);
    EXPECT_TRUE(bot.IsAirControlRunning());
    racer.ForceLand();
    ASSERT_EQ(racer.characterStatus, CharacterStatus::OnTube);
    EXPECT_FALSE(bot.IsAirControlRunning());
    // Target and roll are now both 40, which leaves the smoothing nothing to do; a leftover air
    // control would show as a drift.
    bot.ControlFeedback(40.0f);
    world().Step(3);
    EXPECT_NEAR(racer.currRot, 40.0f, 1e-3f);
}

// The chain runs straight along +z, so followers' distances along it differ as their z do.
TEST_F(BotControllerTest, LandAheadPlacesOnceAndLeavesTheBotPassive) {
    // Set before StartedBot, because SpawnBots builds its own chain when track is null, and player
    // and bot must ride the same one.
    track = &BuildChain({{400.0f}, {400.0f}});
    MakeRacer();
    PathFollower& playerFollower = *player->characterController->pathFollower;
    BotController& bot = StartedBot();
    const engine::Transform& follower = bot.characterController->SplineFollowerGO->transform();
    playerFollower.FollowerDistancePassed = 30.0f;
    bot.LandAheadPlayer();
    EXPECT_TRUE(bot.isLandingAheadPlayer);
    const float placed = follower.position().z;
    // With the player moved to 60, a second placement would show. Both calls must leave the
    // follower alone while the landing runs.
    playerFollower.FollowerDistancePassed = 60.0f;
    bot.LandAheadPlayer();
    bot.RepositionBehindPlayer(10.0f);
    EXPECT_NEAR(follower.position().z, placed, 1e-3f);
    ASSERT_TRUE(world().StepUntil([&] { return !bot.isLandingAheadPlayer; }, 180));
    EXPECT_EQ(bot.characterController->characterStatus, CharacterStatus::OnTube);
    EXPECT_FALSE(bot.botLogic->isInteractableBot);
    EXPECT_EQ(bot.botLogic->CurrentBotIteractionType, BotLogic::BotIteractionType::Disabled);
    // The argument is a distance along the chain, not a gap to the player: the bot moves from 30 +
    // 50 = 80 to 40.
    bot.RepositionBehindPlayer(40.0f);
    EXPECT_NEAR(placed - follower.position().z, 80.0f - 40.0f, 1e-3f) << "placed at the player's 30 + 50";
}

// The last place is remembered, starting from -1. Planting 7 in the racer reveals any write:
// repeating 3 leaves the 7, while 2 replaces it.
TEST_F(BotControllerTest, UnchangedPlaceIsNotPassedOnAgain) {
    BotController& bot = StartedBot();
    EXPECT_EQ(bot.currentRacePos, -1);
    bot.SetRacePosition(3);
    EXPECT_EQ(bot.characterController->CurrentRacePos, 3);
    bot.characterController->CurrentRacePos = 7;
    bot.SetRacePosition(3);
    EXPECT_EQ(bot.characterController->CurrentRacePos, 7);
    bot.SetRacePosition(2);
    EXPECT_EQ(bot.characterController->CurrentRacePos, 2);
}

TEST_F(BotControllerTest, BotRidingOffTheLastTubeHasFinished) {
    track = &BuildChain({{30.0f}, {30.0f}});
    BotController& bot = StartedBot();
    ASSERT_TRUE(world().StepUntil([&] { return bot.FinishedRace; }, 600));
    // The finish time is the clock at the step that set the flag; the 1 s floor below rules out a
    // bot that finished at the start.
    EXPECT_NEAR(bot.RaceFinishTime, engine::Time::time(), 1e-3f);
    EXPECT_GT(bot.RaceFinishTime, 1.0f);
}

}  // namespace
}  // namespace race_test
