/*
 * Plays whole races on a stepped world, from the loading screen through the menu, countdown and
 * ride to the success or failure view and back to the menu. The tests drive the coordinator
 * through button taps or direct calls, then compare three places that have to agree: the text and
 * visibility of the views, the saved records in DataManager, and the calls the channel recorded.
 * The menu has to be open before a race can start, so OpenMenu comes before TapStart or StartRace.
 * Waits are counted in frames or in seconds of stepped time.
 */
#include "tests/flow/race_flow_fixture.h"

#include "engine/platform/preferences.h"
#include "flow/scene_manager.h"
#include "race/camera_controller.h"
#include "race/race_manager.h"
#include "screens/score_manager.h"

namespace {

class RaceFlowTest : public RaceFlowFixture {};

TEST_F(RaceFlowTest, TheFirstFrameShowsLoadingAndTheMenuOpensOnceTheEnvironmentIsReady) {
    // A single frame is stepped by hand to catch the state before the menu: loading is up and the
    // menu routine is still pending. OpenMenu would run past it.
    world.Step();
    EXPECT_TRUE(LoadingView::Instance()->IsVisible());
    EXPECT_FALSE(menu().IsVisible());
    EXPECT_TRUE(coordinator().IsMenuRoutineRunning()) << "the scene reset waits for the next frame";
    OpenMenu();
    EXPECT_FALSE(LoadingView::Instance()->IsVisible());
    // Labels count from one while the saved RaceNum counts from zero, so a fresh record with
    // RaceNum 0 reads as race 1.
    EXPECT_EQ(menu().m_RaceNumText->text(), "Race: #1");
    EXPECT_EQ(gameView().m_GameRaceNumText->text(), "1");
    EXPECT_EQ(menu().m_InputField->text(), "玩家");
    EXPECT_FALSE(GameManager::GameStarted);
    EXPECT_FALSE(coordinator().GameInitialized);
}

// The menu shows twice as the race gets ready; the points won on the wheels are saved once.
TEST_F(RaceFlowTest, TheMenuMovesTheHeldBonusPointsIntoTheSavedTotalOnItsFirstShow) {
    // Has to be set before the menu opens, because the first show is what moves it into the total.
    DataManager::HeldBonusPoints = 35;
    OpenMenu();
    // The extra second lets the menu's second show happen; adding the 35 points again there would
    // make the total 70.
    world.StepSeconds(1.0);
    EXPECT_EQ(DataManager::HeldBonusPoints, 0);
    EXPECT_EQ(DataManager::GetBonusPoints(), 35);
    // Reads the stored preference as well, so a total held just in memory would fail.
    EXPECT_EQ(engine::Preferences::GetInt("BonusPoints"), 35);
}

TEST_F(RaceFlowTest, AWonRaceGoesFromTheMenuThroughTheSuccessViewToTheNextRace) {
    OpenMenu();
    // Drops the calls recorded while the menu opened, so the counts below start at the tap.
    channel->TakeCalls();
    TapStart();
    EXPECT_TRUE(GameManager::GameStarted);
    EXPECT_TRUE(coordinator().GameInitialized);
    EXPECT_EQ(CounterText(), "3");
    EXPECT_EQ(DataManager::GetGameSettings().SessionCount, 1);
    EXPECT_EQ(DataManager::GetAchievementSettings().totalGames, 1);
    EXPECT_EQ(ChannelCalls("StartLevel"), 1);
    ASSERT_TRUE(world.StepUntil([this] { return CounterText() == kStartLabel; }, 600));
    EXPECT_TRUE(CameraOnPlayerFollower());
    // Sampled as the start label appears, so the later comparison proves movement after the start.
    const float startDistance = playerFollower().FollowerDistancePassed;
    world.StepSeconds(1.1);
    EXPECT_FALSE(gameView().m_Countdown->activeSelf());
    EXPECT_TRUE(Shown<GameView>());
    EXPECT_GT(playerFollower().FollowerDistancePassed, startDistance) << "the race runs";

    // Short of the finish, the racer rides off the end of the last tube by itself.
    // The lone racer leads, as the race director's sort places it.
    player().SetRacePosition(0);
    player().characterController->SetFollowOffset(Kestrune::SceneManager::Instance()->SpawnedSceneLength() - 15.0f);
    ASSERT_TRUE(world.StepUntil([] { return !GameManager::GameStarted; }, 600));
    // The view names the race just finished, while the record has already moved on to RaceNum 1,
    // which the menu later shows as race 2.
    EXPECT_EQ(SuccessView::Instance()->m_RaceCompletedNumText->text(), "Race #1");
    EXPECT_EQ(DataManager::GetRaceSettings().RaceNum, 1);
    EXPECT_EQ(ChannelCalls("FinishLevel"), 1);
    EXPECT_EQ(DataManager::GetAchievementSettings().totalFinishFirst, 1) << "alone on the slide, the player is first";

    // The pool entry is reported by hand. The water overlay reacts at once, but the view is still
    // hidden after 0.9 seconds and has to be shown within the next 120 frames.
    coordinator().enteredPool();
    EXPECT_TRUE(CameraController::Instance()->m_WaterOverlay->activeSelf());
    world.StepSeconds(0.9);
    EXPECT_FALSE(SuccessView::Instance()->IsVisible()) << "the success view waits a second in the pool";
    ASSERT_TRUE(world.StepUntil([] { return Shown<SuccessView>(); }, 120));
    EXPECT_TRUE(CameraController::Instance()->m_RaceCompletedParticle->activeSelf());

    // The collect pays the race total, saved at once: alone on the slide the player is first, worth 50. The coin
    // text rolls over once the coins have landed.
    SuccessView& won = *SuccessView::Instance();
    // Read before the tap, because the collect changes the balance immediately while the text
    // still shows the old amount.
    const int before = DataManager::GetGems();
    Tap(*won.m_CollectButtons->m_CollectBtn);
    // With 100 gems before and 7 coins picked up on the ride, the balance would be 100 + 50 + 7 =
    // 157.
    const int balance = before + 50 + ScoreManager::Instance()->m_CurrentSessionCollectedCoins;
    EXPECT_EQ(DataManager::GetGems(), balance);
    EXPECT_EQ(won.m_CoinsAmountText->text(), std::to_string(before));
    ASSERT_TRUE(world.StepUntil([&] { return won.m_CoinsAmountText->text() == std::to_string(balance); }, 600));
    channel->TakeCalls();
    Tap(*won.m_RestartButton);
    EXPECT_EQ(ChannelCalls("OpenAd(level_win"), 1);
    EXPECT_TRUE(LoadingView::Instance()->IsVisible());
    OpenMenu();
    EXPECT_EQ(menu().m_RaceNumText->text(), "Race: #2");
    EXPECT_FALSE(SuccessView::Instance()->IsVisible());
    EXPECT_FALSE(CameraController::Instance()->m_WaterOverlay->activeSelf());
}

// The heads-up display follows the race: the place badge reads the player's place, and the leader's marker moves
// with the bot in front while the player is behind it.
TEST_F(RaceFlowTest, TheDisplayShowsThePlayersPlaceAndTheLeadersProgress) {
    OpenMenu();
    StartRace();
    world.StepSeconds(3.0);
    // Places count from zero here and from one on the badge, so position 3 reads as "第4名".
    const int place = player().currentRacePos;
    // A hard stop, since the marker check below means something only with a bot in front.
    ASSERT_GT(place, 0) << "the bots start ahead of the player";
    for (const auto& text : gameView().m_PlayerPosAll) {
        EXPECT_EQ(text->text(), "第" + std::to_string(place + 1) + "名");
    }
    EXPECT_TRUE(gameView().m_PlayerPosAllContainer->activeSelf());
    EXPECT_GT(gameView().m_LeaderSlider->value(), 0.0f);
}

TEST_F(RaceFlowTest, AKnockOutGoesThroughTheFailureViewBackToTheSameRace) {
    OpenMenu();
    StartRace();
    // The knock-out is played by hand in the order touch off, PreGameOver, GameOver, so no
    // collision has to be staged.
    coordinator().DisableTouch();
    coordinator().PreGameOver();
    coordinator().GameOver();
    EXPECT_FALSE(GameManager::GameStarted);
    EXPECT_TRUE(FailureView::Instance()->IsVisible());
    EXPECT_FALSE(gameView().IsVisible());
    // Compared with the coordinator's own percentage, so the test does not depend on how far the
    // player got.
    EXPECT_EQ(FailureView::Instance()->GameOverPercentText()->text(),
              "已完成 " + std::to_string(coordinator().GameOverPercent) + "%");
    EXPECT_EQ(FailureView::Instance()->GameOverKillsAmount()->text(), "0");
    EXPECT_EQ(haptics->played.back(), engine::HapticKind::Failure);
    EXPECT_EQ(ChannelCalls("FailLevel"), 1);
    EXPECT_EQ(DataManager::GetRaceSettings().last10Plays->front(), false);
    EXPECT_FALSE(FailureView::Instance()->ReviveBtn()->activeSelf()) << "no revive video is ready";

    // IsVisible is already true above, but the tap needs the view fully shown, which may take some
    // frames more.
    ASSERT_TRUE(world.StepUntil([] { return Shown<FailureView>(); }, 60));
    channel->TakeCalls();
    TapButtonOf<FailureView>();
    EXPECT_EQ(ChannelCalls("OpenAd(level_fail"), 1);
    OpenMenu();
    EXPECT_EQ(menu().m_RaceNumText->text(), "Race: #1");
    EXPECT_FALSE(FailureView::Instance()->IsVisible());
}

TEST_F(RaceFlowTest, ARaceOutcomeActsOncePerRace) {
    OpenMenu();
    StartRace();
    // The bots start ahead; well in front of them the director ranks the player first.
    player().characterController->SetFollowOffset(60.0f);
    world.StepSeconds(0.3);
    // The first outcome has to win. If the next two calls also acted, RaceNum would pass 1 or a
    // second FinishLevel would be sent.
    coordinator().RaceFinished(false);
    coordinator().RaceFinished(true);
    coordinator().PreGameOver();
    EXPECT_EQ(DataManager::GetRaceSettings().RaceNum, 1);
    EXPECT_EQ(ChannelCalls("FinishLevel"), 1);
    EXPECT_EQ(DataManager::GetAchievementSettings().totalFinishFirst, 1);
}

TEST_F(RaceFlowTest, ASecondMenuRequestWhileOneRunsBuildsOneTrack) {
    OpenMenu();
    StartRace();
    coordinator().RaceFinished(false);
    int tracksBuilt = 0;
    // Subscribed before the two requests, so a track built by either of them is counted.
    Kestrune::SceneManager::Instance()->onAllTubesLoaded.Add([&tracksBuilt] { ++tracksBuilt; });
    coordinator().RestartContinueBtnClick();
    coordinator().RestartContinueBtnClick();
    OpenMenu();
    // Five further frames give a second, queued build the chance to show up in the count.
    world.Step(5);
    EXPECT_EQ(ChannelCalls("OpenAd(level_win"), 2) << "both presses show their interstitial";
    EXPECT_EQ(tracksBuilt, 1);
}

}  // namespace
