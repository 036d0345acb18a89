/*
 * Reports race events to the player or its racer and checks what comes out: the calls recorded by
 * the coordinator, the haptics played, the stored revive point and the coins paid. StartRace
 * builds the slide and sets the racer running, and each test then triggers the event directly
 * instead of waiting for the racer to ride into it. What has to be in place during the start, such
 * as the mode, the director or the score, is set up before StartRace is called. The flight tests
 * then step the world until the landing callback fires.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/services.h"
#include "engine/testing/recording_haptics_service.h"
#include "engine/time/time.h"
#include "race/char_rigid_controller.h"
#include "race/race_manager.h"
#include "race_fixture.h"
#include "screens/score_manager.h"
#include "tests/param_name.h"

namespace race_test {
namespace {

using Calls = std::vector<std::string>;

class PlayerOutcomesTest : public RaceTest {
protected:
    // The recorder is declared further down but has a default initializer, so it already exists
    // when this body hands it to the global services.
    PlayerOutcomesTest() { engine::Services::UseHaptics(haptics); }
    ~PlayerOutcomesTest() override { engine::Services::Reset(); }

    // The player is initialised after its racer exists and started after that; the ten steps get
    // the run under way before a test interferes.
    CharController& StartRace() {
        BuildChain({{300.0f}, {300.0f}});
        CharController& racer = MakeRacer();
        player->InitPlayer();
        player->StartPlayer();
        world().Step(10);
        return racer;
    }

    std::shared_ptr<engine::testing::RecordingHapticsService> haptics =
        std::make_shared<engine::testing::RecordingHapticsService>();
};

struct OutcomeCase {
    const char* name;
    // Takes both objects because some outcomes are reported to the player and others begin at the
    // racer.
    std::function<void(PlayerController&, CharController&)> report;
    Calls expected;
    bool racerStopped;
    GameMode mode = GameMode::Normal;
    // Found by the test framework through argument lookup, so a failing case prints its name.
    friend void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }
};

class OutcomeOrderTest : public PlayerOutcomesTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(OutcomeOrderTest, TellsTheCoordinatorInOrder) {
    coordinator->mode = GetParam().mode;
    CharController& racer = StartRace();
    GetParam().report(*player, racer);
    // The whole list is compared, so an extra call, a repeated one or one made during the start
    // fails too.
    EXPECT_EQ(coordinator->calls, GetParam().expected);
    // Tells apart the two knock-outs, whose calls are identical: the zone leaves the racer not
    // alive, a missing tube does not.
    EXPECT_EQ(!racer.CharacterAlive, GetParam().racerStopped);
}

const Calls kKnockOut{"DisableTouch", "PreGameOver", "GameOver"};

INSTANTIATE_TEST_SUITE_P(
    Outcomes, OutcomeOrderTest,
    ::testing::Values(
        OutcomeCase{"EndOfTheSlide", [](PlayerController& p, CharController&) { p.ReachedLastTubeEnd(); },
                    {"RaceFinished(false)"}, false},
        // The streamed run has no finish: its end is no won race.
        OutcomeCase{"EndOfTheStreamedSlideInEndlessMode",
                    [](PlayerController& p, CharController&) { p.ReachedLastTubeEnd(); }, {}, false, GameMode::Endless},
        OutcomeCase{"NoTubeBelow", [](PlayerController& p, CharController&) { p.NoTubesAtBottom(); }, kKnockOut,
                    false},
        // The zone's contact reaches the player through its racer's body.
        OutcomeCase{"GameOverZone",
                    [](PlayerController&, CharController& r) {
                        r.charRigidController->onContactBegan(TrackContact::GameOver, r.object());
                    },
                    kKnockOut, true},
        OutcomeCase{"PoolWhileOnTheTube", [](PlayerController& p, CharController&) { p.TriggeredFinishCollider(); },
                    {}, false},
        OutcomeCase{"PoolFromTheAir",
                    [](PlayerController& p, CharController& r) {
                        // The status alone separates this case from the pool entry on the tube,
                        // which reports nothing.
                        r.characterStatus = CharacterStatus::ControlJumped;
                        EXPECT_TRUE(p.TriggeredFinishCollider());
                        EXPECT_TRUE(p.isFinishedWithCollider);
                        // Exact equality holds because no frame is stepped between the report and
                        // this check.
                        EXPECT_EQ(p.RaceFinishTime, engine::Time::time());
                    },
                    {"RaceFinished(true)"}, false},
        OutcomeCase{"SizeUp", [](PlayerController& p, CharController&) { p.SizeUp(2); }, {"SizeUp(2)"}, false}),
    test_names::ByName());

TEST_F(PlayerOutcomesTest, APoolEntryAfterTheRaceEndedChangesNothing) {
    CharController& racer = StartRace();
    coordinator->started = false;
    // The same airborne status that finishes a running race, so the refusal comes from the cleared
    // started flag.
    racer.characterStatus = CharacterStatus::ControlJumped;
    EXPECT_FALSE(player->TriggeredFinishCollider());
    EXPECT_FALSE(player->isFinishedWithCollider);
    EXPECT_TRUE(coordinator->calls.empty());
}

// A flight off the tube: the take-off is the revive point and a light tap, the landing a medium one and the
// measure of the time in the air; with haptics off neither plays.
TEST_F(PlayerOutcomesTest, AJumpIsTheRevivePointAndTheLandingMeasuresTheFlight) {
    auto* director = engine::Object::Create("RaceManager")->AddComponent<RaceManager>();
    CharController& racer = StartRace();
    for (const bool taptic : {true, false}) {
        coordinator->taptic = taptic;
        // The recorder keeps adding to its list, so each round starts from an empty one.
        haptics->played.clear();
        bool landed = false;
        const auto landing = player->onCharacterLanded.Add([&] { landed = true; });
        const float distance = racer.pathFollower->FollowerDistancePassed;
        racer.CharacterExitedTube_();
        const float takeOff = engine::Time::time();
        EXPECT_NEAR(director->PlayerPositionBeforeJump, distance, 1.0f);
        EXPECT_EQ(player->CharJumpedTime, takeOff);
        ASSERT_TRUE(world().StepUntil([&] { return landed; }, 300));
        // The handler writes to a variable of this round; left registered, a later landing would
        // write to it after its scope ended.
        player->onCharacterLanded.Remove(landing);
        EXPECT_NEAR(player->LastAirTime, engine::Time::time() - takeOff, 1e-4f);
        EXPECT_GT(player->LastAirTime, 0.0f);
        const std::vector<engine::HapticKind> expected =
            taptic ? std::vector{engine::HapticKind::LightImpact, engine::HapticKind::MediumImpact}
                   : std::vector<engine::HapticKind>{};
        EXPECT_EQ(haptics->played, expected) << (taptic ? "haptics on" : "haptics off");
        world().StepSeconds(1.0);
    }
}

// The bounce that puts a landing racer back on the tube pays for the flight that just ended (its report comes before
// the landing's); a perfect landing pays its own coins and boosts the racer from the next frame.
TEST_F(PlayerOutcomesTest, LandingsPayTheirFlightAndAPerfectOneBoosts) {
    auto* score = engine::Object::Create("Score")->AddComponent<ScoreManager>();
    score->m_AirTimeCoin = 10;
    score->m_PerfectLandValue = 7;
    CharController& racer = StartRace();
    bool landed = false;
    player->onCharacterLanded.Add([&] { landed = true; });
    racer.CharacterExitedTube_();
    ASSERT_TRUE(world().StepUntil([&] { return landed; }, 300));
    // More than 0.2 s makes the expected pay at least 2 coins, so the next check cannot pass with
    // nothing paid; 0.57 s, for instance, would pay floor(5.7) = 5.
    ASSERT_GT(player->LastAirTime, 0.2f);
    EXPECT_EQ(score->m_CurrentSessionBonusCoins, static_cast<int>(std::floor(10.0f * player->LastAirTime)));

    world().StepSeconds(1.0);
    // The total is taken afresh here, so the flight's pay and anything added in the second since
    // stay out of the perfect landing's 7.
    const int before = score->m_CurrentSessionBonusCoins;
    player->PerfectLand();
    EXPECT_EQ(score->m_CurrentSessionBonusCoins, before + 7);
    EXPECT_NE(racer.characterIteractionStatus, CharIteractionStatus::Boosting);
    world().Step(1);
    EXPECT_EQ(racer.characterIteractionStatus, CharIteractionStatus::Boosting);
    // Together with the single step before it, this runs past the 0.75 s of the boost.
    world().StepSeconds(0.8);
    EXPECT_NE(racer.characterIteractionStatus, CharIteractionStatus::Boosting) << "for 0.75 s";
}

}  // namespace
}  // namespace race_test
