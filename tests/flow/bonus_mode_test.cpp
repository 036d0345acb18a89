#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/find.h"
#include "engine/physics/sphere_collider.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "flow/environment_manager.h"
#include "liveops/Config/config_manager.h"
#include "liveops/tickets/ticket_manager.h"
#include "liveops/tickets/ticket_popup_view.h"
#include "race/bot_controller.h"
#include "race/bot_manager.h"
#include "race/bowling_ball.h"
#include "race/camera_controller.h"
#include "race/char_visual_controller.h"
#include "race/character_visual_container.h"
#include "race/concentric_target.h"
#include "race/race_manager.h"
#include "screens/bonus_mode_success_view.h"
#include "screens/score_manager.h"
#include "tests/flow/race_flow_fixture.h"
#include "tests/param_name.h"

namespace {

using Kestrune::UI::View::BonusModeSuccessView;
using Pelmak::Tickets::TicketManager;
using Pelmak::Tickets::TicketPopupView;

class BonusModeTest : public RaceFlowFixture {
protected:
    // The configuration is read afresh, so that each test's chain reports when it has set the tickets up.
    BonusModeTest() {
        Pelmak::Config::ConfigManager::ResetForTests();
        TicketManager::ResetForTests();
    }
    ~BonusModeTest() override {
        TicketManager::ResetForTests();
        GameManager::TicketEnabled = false;
    }

    int Events(const std::string& name) const {
        return static_cast<int>(std::count(analytics->calls.begin(), analytics->calls.end(), "CustomEvent(" + name + ")"));
    }
    int Progressions(const std::string& call) const {
        return static_cast<int>(std::count(analytics->calls.begin(), analytics->calls.end(), call));
    }
    // The launch is under way once its start event went out.
    bool Launched(const std::string& mode) const { return Events("start_game_" + mode) == 1; }

    // The menu once the configuration chain, which runs in real time, has set its tickets up; they are then
    // forgotten (the stored count among them), so that a test arranges its own.
    void OpenMenuWithSettledTickets() {
        OpenMenu();
        ASSERT_TRUE(world.StepUntilReal([this] { return Events("config_init") + Events("config_error") > 0; }, 15.0));
        TicketManager::ResetForTests();
        for (const char* key : {TicketManager::kCountKey, TicketManager::kRefillRateKey,
                                TicketManager::kRefillCounterKey, TicketManager::kTickTimeKey}) {
            engine::Preferences::DeleteKey(key);
        }
    }

    // Launched from the menu and stepped until the racers are off.
    void PlayMode(const char* action) {
        OpenMenu();
        coordinator().PlayGameModeWithNewsfeedAction(action);
        ASSERT_TRUE(world.StepUntil([this] { return GameManager::GameStarted && CounterText() == kStartLabel; }, 900));
    }

    ScoreManager& score() { return *ScoreManager::Instance(); }
    BonusModeSuccessView& result() { return *BonusModeSuccessView::Instance(); }
};

struct GateCase {
    const char* name;
    bool ticketsEnabled;
    int tickets;
    bool popupCompletes;
    bool popupShown;
    bool launched;
    int ticketsAfter;
};

class TicketGateTest : public BonusModeTest, public ::testing::WithParamInterface<GateCase> {};

// The popup completes through its watched ticket video, which adds the ticket the launch then spends.
TEST_P(TicketGateTest, ALaunchSpendsATicketOnlyWhenThereIsOneOrThePopupEarnedIt) {
    const GateCase& c = GetParam();
    OpenMenuWithSettledTickets();
    GameManager::TicketEnabled = c.ticketsEnabled;
    TicketManager::Init(c.tickets, 5, 3600);
    TicketPopupView& popup = *TicketPopupView::Instance();
    coordinator().PlayGameModeWithNewsfeedAction("playbowling");
    EXPECT_EQ(popup.object().activeSelf(), c.popupShown);
    if (c.popupShown) {
        EXPECT_EQ(popup.Action, "playbowling");
        EXPECT_FALSE(Launched("bowling")) << "nothing launches while the popup is open";
        EXPECT_EQ(TicketManager::TicketCount(), c.tickets) << "nothing is spent while the popup is open";
        if (c.popupCompletes) {
            channel->readyAds.insert("TicketReward");
            popup.OnButtonClick();
            ASSERT_TRUE(channel->AnswerVideo(true));
        } else {
            popup.OnCloseButtonClick();
        }
    }
    world.Step();
    EXPECT_EQ(Launched("bowling"), c.launched);
    EXPECT_EQ(TicketManager::TicketCount(), c.ticketsAfter);
    EXPECT_EQ(menu().IsVisible(), !c.launched) << "a close without a ticket leaves the menu as it was";
    // A second launch after a completed popup is gated afresh, not launched by a leftover subscription.
    if (c.popupShown && c.popupCompletes) {
        world.Step(150);
        popup.OnClose.Invoke(popup, true);
        EXPECT_EQ(Events("start_game_bowling"), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, TicketGateTest,
    ::testing::Values(GateCase{"enabledOneLeft", true, 1, false, false, true, 0},
                      GateCase{"enabledEmptyPopupCompletes", true, 0, true, true, true, 0},
                      GateCase{"enabledEmptyPopupClosed", true, 0, false, true, false, 0},
                      GateCase{"disabledEmpty", false, 0, false, false, true, 0},
                      GateCase{"disabledTwoLeft", false, 2, false, false, true, 1}),
    test_names::ByName());

TEST_F(BonusModeTest, AnUnknownActionLaunchesNothingAndSpendsNothing) {
    OpenMenuWithSettledTickets();
    TicketManager::Init(2, 5, 3600);
    coordinator().PlayGameModeWithNewsfeedAction("openshop");
    world.Step(150);
    EXPECT_EQ(TicketManager::TicketCount(), 2);
    EXPECT_EQ(coordinator().CurrentGameMode(), GameMode::Normal);
    EXPECT_TRUE(menu().IsVisible());
}

TEST_F(BonusModeTest, TheLaunchResetsInTheModeAfterOneSecondAndStartsAfterTwo) {
    OpenMenu();
    score().TargetModeScore = 40;
    score().TargetModeCoinCount = 6;
    coordinator().PlayGameModeWithNewsfeedAction("playendless");
    EXPECT_FALSE(menu().IsVisible());
    EXPECT_TRUE(LoadingView::Instance()->IsVisible());
    EXPECT_TRUE(Launched("endless"));
    world.Step(55);
    EXPECT_EQ(coordinator().CurrentGameMode(), GameMode::Normal) << "the mode waits for the first second";
    world.Step(10);
    EXPECT_EQ(coordinator().CurrentGameMode(), GameMode::Endless);
    EXPECT_EQ(score().TargetModeScore, 0);
    EXPECT_EQ(score().TargetModeCoinCount, 0);
    EXPECT_TRUE(player().characterController->isEndless) << "the reset built the endless race";
    world.Step(50);
    EXPECT_FALSE(coordinator().IsCountdownRunning());
    world.Step(10);
    EXPECT_TRUE(coordinator().IsCountdownRunning());
    EXPECT_TRUE(GameManager::GameStarted);
    EXPECT_FALSE(LoadingView::Instance()->IsVisible()) << "the run is not veiled";
}

// The environment manager's load is stopped after the reset and reported ready a second later than the start
// would have come.
TEST_F(BonusModeTest, ASlowEnvironmentLoadHoldsTheStartUntilTheRaceIntro) {
    OpenMenu();
    coordinator().PlayGameModeWithNewsfeedAction("playtarget");
    ASSERT_TRUE(world.StepUntil([this] { return coordinator().CurrentGameMode() == GameMode::TargetMode; }, 90));
    EnvironmentManager::Instance()->StopAllCoroutines();
    world.Step(120);
    EXPECT_FALSE(coordinator().IsCountdownRunning()) << "no countdown before the racers are set up";
    EXPECT_TRUE(coordinator().IsBonusModeLaunchRunning());
    coordinator().EnvironmentsReady();
    world.Step(2);
    EXPECT_TRUE(coordinator().IsCountdownRunning());
    ASSERT_TRUE(world.StepUntil([this] { return CounterText() == kStartLabel; }, 300));
    EXPECT_TRUE(player().ControlEnabled) << "the intro came first, so the start frees the racer";
}

struct EndCase {
    const char* name;
    const char* action;
    const char* endEvent;
    engine::HapticKind firstHaptic;  // at once
    engine::HapticKind resultHaptic;  // with the result view
    float resultDelaySeconds;
    void (GameManager::*end)();
};

class ModeEndTest : public BonusModeTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ModeEndTest, EachModeEndShowsItsScoreOnTheResultViewAndRecordsOneWin) {
    const EndCase& c = GetParam();
    PlayMode(c.action);
    ASSERT_EQ(DataManager::GetRaceSettings().RaceNum, 0);
    const auto wins = [] {
        const std::vector<bool>& lastTen = *DataManager::GetRaceSettings().last10Plays;
        return std::count(lastTen.begin(), lastTen.end(), true);
    };
    const auto winsBefore = wins();
    score().TargetModeScore = 7;
    haptics->played.clear();
    coordinator().DisableTouch();
    coordinator().PreGameOver();
    (coordinator().*c.end)();
    if (c.resultDelaySeconds > 0.0f) {
        EXPECT_EQ(haptics->played, (std::vector<engine::HapticKind>{c.firstHaptic}));
        world.Step(205);
        EXPECT_FALSE(result().IsVisible()) << "the result waits " << c.resultDelaySeconds << " s";
        EXPECT_EQ(Events(c.endEvent), 0);
        world.Step(10);
    }
    EXPECT_EQ(Events(c.endEvent), 1);
    EXPECT_TRUE(result().IsVisible());
    EXPECT_FALSE(gameView().IsVisible());
    EXPECT_EQ(result().winPanelText->text(), "7");
    EXPECT_EQ(haptics->played.back(), c.resultHaptic);
    const RaceSettings& record = DataManager::GetRaceSettings();
    EXPECT_EQ(wins(), winsBefore + 1);
    EXPECT_TRUE(record.last10Plays->front());
    EXPECT_EQ(record.RaceNum, 1);
    EXPECT_EQ(Progressions("Progression(complete, game, 0)"), 1) << "the race played, from before the advance";
    world.Step(300);
    EXPECT_EQ(Events(c.endEvent), 1) << "one end";
}

INSTANTIATE_TEST_SUITE_P(
    Table, ModeEndTest,
    ::testing::Values(EndCase{"bowling", "playbowling", "end_game_bowling", engine::HapticKind::Success,
                              engine::HapticKind::Failure, 3.5f, &GameManager::BowlingModeOver},
                      EndCase{"endless", "playendless", "end_game_endless", engine::HapticKind::Failure,
                              engine::HapticKind::Failure, 0.0f, &GameManager::WinEndlessMode},
                      EndCase{"target", "playtarget", "end_game_target", engine::HapticKind::Success,
                              engine::HapticKind::Success, 0.0f, &GameManager::WinTargetMode}),
    test_names::ByName());

engine::Camera& AddPinCam(float depth) {
    auto* camera = engine::Object::Create("PinCam")->AddComponent<engine::Camera>();
    camera->depth = depth;
    return *camera;
}

TEST_F(BonusModeTest, BowlingSetsUpBehindThePinCameraAndTheNextResetUndoesIt) {
    OpenMenu();
    engine::Camera& pinCam = AddPinCam(7.0f);
    CharController& racer = *player().characterController;
    engine::Object& figures = racer.charVisualController->characterVisualContainer->object();
    coordinator().PlayGameModeWithNewsfeedAction("playbowling");
    ASSERT_TRUE(world.StepUntil([this] { return coordinator().WasBowling(); }, 600));
    EXPECT_EQ(pinCam.depth, -50.0f);
    EXPECT_FALSE(figures.activeSelf());
    EXPECT_TRUE(racer.MyBowler->activeSelf());

    const int scenePins = coordinator().BowlingPinsUp();
    coordinator().RegisterPin();
    coordinator().RegisterPin();
    coordinator().PinDown();
    EXPECT_EQ(coordinator().BowlingPinsUp(), scenePins + 1);
    pinCam.depth = 50.0f;
    score().TargetModeScore = 30;
    coordinator().OpenMenu();
    ASSERT_TRUE(world.StepUntil([] { return Shown<MainMenuView>(); }, 600));
    EXPECT_FALSE(coordinator().WasBowling());
    EXPECT_EQ(coordinator().BowlingPinsUp(), 0);
    EXPECT_TRUE(figures.activeSelf());
    EXPECT_FALSE(racer.MyBowler->activeSelf());
    EXPECT_EQ(pinCam.depth, -50.0f);

    pinCam.depth = 7.0f;
    coordinator().OpenMenu();
    ASSERT_TRUE(world.StepUntil([] { return Shown<MainMenuView>(); }, 600));
    EXPECT_EQ(pinCam.depth, 7.0f) << "a reset without bowling leaves the pin camera alone";
}

TEST_F(BonusModeTest, BowlingWithoutAPinCameraStillSetsUp) {
    PlayMode("playbowling");
    EXPECT_TRUE(coordinator().WasBowling());
}

TEST_F(BonusModeTest, TwoQuickRevivePressesPlayOneVideoAndReviveOnce) {
    OpenMenu();
    StartRace();
    channel->readyAds.insert("level_fail_mfzs");
    coordinator().DisableTouch();
    coordinator().PreGameOver();
    coordinator().GameOver();
    coordinator().ReviveRequested();
    coordinator().ReviveRequested();
    ASSERT_TRUE(channel->AnswerVideo(true));
    EXPECT_FALSE(channel->AnswerVideo(true)) << "one video";
    EXPECT_TRUE(coordinator().isRevived);
    EXPECT_TRUE(GameManager::GameStarted);
    coordinator().ReviveRequested();
    EXPECT_FALSE(channel->AnswerVideo(true)) << "a revived race asks for no second video";
}

}  // namespace

// No finger on the screen: the racer rides the fixed target layout, flies off the ramp's lip and comes down on the
// target, which ends the run as a win.
TEST_F(BonusModeTest, ARacerLaunchedOffTheRampLandsOnTheTarget) {
    PlayMode("playtarget");
    const ConcentricTarget& target = *engine::FindObjectOfType<ConcentricTarget>();
    for (const ConcentricTarget::ScoreRing& ring : target.OrderedScoreRings()) {
        ASSERT_EQ(ring.Labels.size(), 1u);
        EXPECT_EQ(ring.Labels[0]->Text(), std::to_string(ring.Score));
        EXPECT_GT(ring.Labels[0]->transform().position().y, target.TopPositionY()) << "over the target, not in it";
    }
    ASSERT_TRUE(world.StepUntil([this] { return Events("end_game_target") == 1; }, 3000));
    EXPECT_GT(score().TargetModeScore, 1) << "a ring scored, not a miss";
    EXPECT_EQ(haptics->played.back(), engine::HapticKind::Success) << "won, not lost";
    world.Step(30);
    EXPECT_TRUE(result().IsVisible());
    EXPECT_EQ(result().winPanelText->text(), std::to_string(score().TargetModeScore))
        << "standing up on the target after the win scores nothing more";
}

// No finger on the screen: the ball rides the fixed bowling layout, jumps off the slide's end onto the lane and
// rolls into the pins, which stood until it came; the front pin hands the view to the pin camera.
TEST_F(BonusModeTest, TheBallJumpsOntoTheLaneAndBowlsThePinsOver) {
    PlayMode("playbowling");
    EXPECT_EQ(coordinator().BowlingPinsUp(), 10);
    const engine::Collider& bowler = *player().characterController->MyBowler->GetComponent<engine::SphereCollider>();
    ASSERT_TRUE(world.StepUntil([&] { return bowler.enabled(); }, 3000)) << "the end jump";
    EXPECT_EQ(coordinator().BowlingPinsUp(), 10) << "no pin fell by itself or to a bot";
    ASSERT_TRUE(world.StepUntil([this] { return Events("end_game_bowling") == 1; }, 600));
    EXPECT_GE(score().TargetModeScore, 50) << "most of the pins went";
    EXPECT_EQ(score().TargetModeScore, 10 * (10 - coordinator().BowlingPinsUp()));
    const engine::Object* pinCam = engine::FindObject("PinCam");
    ASSERT_NE(pinCam, nullptr);
    EXPECT_EQ(pinCam->GetComponent<engine::Camera>()->depth, 50.0f);
}

// Bots are caught by riding them into the player's ball.
class BowlingBallTest : public BonusModeTest {
protected:
    BowlingBall& Ball() { return *player().characterController->MyBowler->GetComponentInChildren<BowlingBall>(); }
    CharController& Bot(int index) {
        return *BotManager::Instance()->botControllers[static_cast<std::size_t>(index)]->characterController;
    }
    engine::Vector3& CameraPosition() { return CameraController::Instance()->CameraBowlingPosition; }
    // Put back at the player's place each frame, as a racer the ball runs into would be, for a few frames.
    void RideIntoTheBall(CharController& bot) {
        const CharController& racer = *player().characterController;
        for (int frame = 0; frame < 10 && bot.object().activeSelf(); ++frame) {
            bot.SetFollowOffset(racer.pathFollower->FollowerDistancePassed);
            bot.SetCurrentRot(racer.GetCurrentRot(), false);
            world.Step();
        }
    }
};

// Three growths: each also shrinks every racer caught so far once more, and the grown ball still rolls low
// enough to catch the racers on the slide.
TEST_F(BowlingBallTest, EveryThirdCatchGrowsTheBallAndShrinksTheCaught) {
    PlayMode("playbowling");
    BowlingBall& ball = Ball();
    const engine::Vector3 startScale = ball.transform().localScale();
    const engine::Vector3 startCamera = CameraPosition();
    const int killsBefore = player().characterController->KilledAmount;

    CharController& flying = Bot(0);
    flying.characterStatus = CharacterStatus::ControlJumped;
    RideIntoTheBall(flying);
    EXPECT_TRUE(ball.StuckChars().empty()) << "a racer in the air is not caught";
    flying.characterStatus = CharacterStatus::OnTube;
    flying.SetFollowOffset(player().characterController->pathFollower->FollowerDistancePassed + 150.0f);
    world.Step();

    RideIntoTheBall(Bot(1));
    ASSERT_EQ(ball.StuckChars().size(), 1u);
    engine::Object& first = *ball.StuckChars().front();
    const float caughtScale = first.transform().localScale().x;
    RideIntoTheBall(Bot(2));
    EXPECT_EQ(ball.transform().localScale(), startScale) << "no growth before the third catch";

    struct Growth {
        std::size_t catches;
        float ballScale;   // of the start scale
        float firstScale;  // of the first caught racer's scale when caught
        float cameraRise;
        float cameraBack;
    };
    for (const Growth growth : {Growth{3, 1.3f, 0.9f, 1.4f, 2.0f}, Growth{6, 1.69f, 0.81f, 2.8f, 4.0f},
                                Growth{9, 2.197f, 0.729f, 4.2f, 6.0f}}) {
        SCOPED_TRACE(growth.catches);
        const float heightBefore = ball.transform().localPosition().y;
        for (std::size_t bot = ball.StuckChars().size() + 1; bot <= growth.catches; ++bot) {
            RideIntoTheBall(Bot(static_cast<int>(bot)));
        }
        ASSERT_EQ(ball.StuckChars().size(), growth.catches) << "the grown ball still catches";
        EXPECT_NEAR(first.transform().localScale().x, caughtScale * growth.firstScale, 1e-4f);
        world.Step(70);  // the growth tween ends after 1 s
        EXPECT_NEAR(ball.transform().localScale().x, startScale.x * growth.ballScale, 1e-3f);
        EXPECT_GT(ball.transform().localPosition().y, heightBefore) << "the grown ball rises";
        EXPECT_NEAR(CameraPosition().y, startCamera.y + growth.cameraRise, 1e-4f);
        EXPECT_NEAR(CameraPosition().z, startCamera.z - growth.cameraBack, 1e-4f);
    }
    EXPECT_EQ(player().characterController->KilledAmount, killsBefore + 9) << "every catch is a kill";
}

TEST_F(BowlingBallTest, DisablingTheBallMidGrowthPutsItBackAsItWasMade) {
    PlayMode("playbowling");
    BowlingBall& ball = Ball();
    const engine::Vector3 startScale = ball.transform().localScale();
    const engine::Vector3 startPosition = ball.transform().localPosition();
    const engine::Vector3 startCamera = CameraPosition();
    for (int i = 1; i <= 3; ++i) RideIntoTheBall(Bot(i));
    ASSERT_EQ(ball.StuckChars().size(), 3u);
    world.Step(10);
    ASSERT_NE(ball.transform().localScale(), startScale) << "growing";
    const engine::Ref<engine::Object> first = ball.StuckChars().front();
    ball.object().SetActive(false);
    world.Step(70);
    EXPECT_EQ(ball.transform().localScale(), startScale);
    EXPECT_EQ(ball.transform().localPosition(), startPosition);
    EXPECT_EQ(CameraPosition(), startCamera) << "no late growth step";
    EXPECT_TRUE(ball.StuckChars().empty());
    EXPECT_FALSE(first) << "the caught racers are gone";
}
