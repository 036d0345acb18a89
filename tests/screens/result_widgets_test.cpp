// The race-won view's smaller widgets: the more-games button, the environment popup's way on, the key row, a
// flying reward coin, the target mode's height meter and the leaderboard's reports.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/object.h"
#include "flow/environment_manager.h"
#include "engine/platform/services.h"
#include "engine/testing/recording_game_service.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "flow/base/tags.h"
#include "liveops/chest/chest_manager.h"
#include "screens/coin_finish_reward.h"
#include "screens/key_container_view.h"
#include "screens/leader_board_manager.h"
#include "screens/target_mode_height_meter.h"
#include "score_fixture.h"

namespace {

using score_testing::Child;
using score_testing::kStartBalance;

// The score fixture does not derive from gtest's Test itself, which lets each suite add the plain
// or the parameterised base without inheriting Test twice.
class ResultWidgetsTest : public score_testing::ScoreFixture, public ::testing::Test {};

// Uses only the edition fixture, because the test builds its own race-won view. The parameter is
// whether the channel offers the page.
class MoreGamesTest : public EditionFixture, public ::testing::TestWithParam<bool> {};

TEST_P(MoreGamesTest, TheButtonShowsOnlyWhenTheChannelHasThePageAndOpensIt) {
    channel->offersMoreGames = GetParam();
    engine::Button* button = nullptr;
    {
        engine::World::BuildScope build(world.world());
        auto& view = score_testing::ViewObject<SuccessView>("SuccessView");
        // The view stays inactive until its button is assigned, so that activating it runs with
        // the field already filled.
        view.object().SetActive(false);
        button = &Child<engine::Button>(view.object(), "MoreGames");
        view.m_MorGameButton = button;
        view.object().SetActive(true);
    }
    EXPECT_EQ(button->object().activeSelf(), GetParam());
    // Invoke reaches the listeners even when the button is hidden, so one call is expected for
    // both parameters: the offer decides the visibility, not the wiring.
    button->onClick.Invoke();
    EXPECT_EQ(channel->CallsTo("OpenMoreGames").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Offered, MoreGamesTest, ::testing::Bool());

TEST_F(ResultWidgetsTest, TheEnvironmentPopupsButtonOpensTheMapNextAndLeaves) {
    {
        engine::World::BuildScope build(world.world());
        engine::Object::Create("Environments")->AddComponent<EnvironmentManager>();
    }
    // Both effects are read from the fake coordinator. Leaves are counted, so going on twice would
    // fail as well.
    success->OnGreatButtonClicked();
    EXPECT_TRUE(coordinator->showMap);
    EXPECT_EQ(coordinator->leaves, 1);
}

TEST_F(ResultWidgetsTest, TwoKeysWithOneJustRewardedShowOneUntilItsParticleLands) {
    using Pelmak::Chest::ChestManager;
    // The key count and the reward flag are static and outlive a test. Clearing them first keeps
    // an earlier test's keys out of this count, and the reset at the end does the same for the
    // next one.
    ChestManager::ResetState();
    ChestManager::RewardKey();
    ChestManager::RewardKey();
    // The rewarded key is already among the two, so the row has to hold one back: 2 - 1 = 1, shown
    // as "K--".
    ChestManager::HasKeyBeenRewarded = true;
    Kestrune::UI::View::KeyContainerView* row = nullptr;
    {
        engine::World::BuildScope build(world.world());
        engine::Object* object = engine::Object::Create("KeyRow", &success->object());
        // Kept inactive while the keys and the explosion are wired, since the row decides which
        // keys to show from them once it is switched on.
        object->SetActive(false);
        auto* burst = engine::Object::Create("Burst", object)->AddComponent<Pelmak::UI::PonCurrencyExplosion>();
        burst->source = &engine::RectTransform::On(*object);
        row = object->AddComponent<Kestrune::UI::View::KeyContainerView>();
        for (int i = 0; i < 3; ++i) row->keys.emplace_back(&Child<engine::Image>(*object, "Key"));
        row->currencyExplosion = burst;
        object->SetActive(true);
    }
    // One character for each slot in order, K for an active key and - for an empty one.
    auto shown = [&] {
        std::string keys;
        for (const auto& key : row->keys) keys += key->object().activeSelf() ? "K" : "-";
        return keys;
    };
    EXPECT_EQ(shown(), "K--");
    row->AnimateKey();
    // The flag going down marks the landing. The wait ends after 600 steps, so a particle that
    // never lands fails the test instead of hanging it.
    ASSERT_TRUE(world.StepUntil([&] { return !ChestManager::HasKeyBeenRewarded; }, 600));
    EXPECT_EQ(shown(), "KK-");
    // Three slots have the indices 0 to 2; an index past them gives null.
    EXPECT_EQ(row->GetKeyPosition(3), nullptr);
    ChestManager::ResetState();
}

struct FlightCase {
    float timeScale;
};

// Runs the same flight at normal speed and with game time stopped.
class CoinFlightTest : public ResultWidgetsTest, public ::testing::WithParamInterface<FlightCase> {};

// One coin of a reward of 30: the roll-up shows the whole reward on the counter when the only coin lands.
TEST_P(CoinFlightTest, ACoinFliesOutAndHomeThenRollsTheCounterUp) {
    // Places count from 0, so 3 is the fourth place.
    RideRace(30, 0, 3);
    // No collect button is pressed in this test, so the multiplied reward is set by hand.
    score->m_MultipliedCurrentSessionCollectedCoins = 30;
    CoinFinishReward* coin = nullptr;
    {
        engine::World::BuildScope build(world.world());
        coin = engine::Object::Create("Coin", &success->object())->AddComponent<CoinFinishReward>();
        coin->rectTransform = &engine::RectTransform::On(coin->object());
        coin->TotalCoins = &success->m_CoinsAmountText->rectTransform();
    }
    int landed = 0;
    coin->OnCoinCollected.Add([&](CoinFinishReward&) { ++landed; });
    engine::Time::SetTimeScale(GetParam().timeScale);
    coin->Animate(45.0f, nullptr, nullptr, 1);
    // At normal speed the flight gets 90 steps. At time scale 0 the coin has to be home after two,
    // as a flight waiting for game time would never end.
    world.Step(GetParam().timeScale > 0.0f ? 90 : 2);
    // The time scale is global, so it goes back to 1 before anything else runs.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(landed, 1);
    EXPECT_FALSE(coin->object().activeSelf());
    // After landing the coin is parked under the counter with no offset, and switched off.
    EXPECT_EQ(&coin->object().transform().parent()->object(), &success->m_CoinsAmountText->object());
    EXPECT_EQ(coin->rectTransform->anchoredPosition(), engine::Vector2(0.0f));
    EXPECT_EQ(CoinsText(), std::to_string(kStartBalance + 30));
}

INSTANTIATE_TEST_SUITE_P(TimeScales, CoinFlightTest, ::testing::Values(FlightCase{1.0f}, FlightCase{0.0f}));

TEST_F(ResultWidgetsTest, TheHeightMeterScalesToTheGameOverDepthAndKeepsItWhenNoneIsBelow) {
    Kestrune::UI::View::TargetModeHeightMeter* meter = nullptr;
    engine::Object* gameOver = nullptr;
    {
        engine::World::BuildScope build(world.world());
        engine::Object* object = engine::Object::Create("HeightMeter");
        engine::RectTransform::On(*object).SetSizeDelta({30.0f, 400.0f});
        meter = object->AddComponent<Kestrune::UI::View::TargetModeHeightMeter>();
        meter->caret = &engine::RectTransform::On(*engine::Object::Create("Caret", object));
        gameOver = engine::Object::Create("GameOver");
        gameOver->SetTag(Tags::kGameOver);
        // The meter is handed no reference to this object; the tag is what marks it.
        gameOver->transform().SetPosition({0.0f, -50.0f, 0.0f});
    }
    world.Step(1);
    meter->MeasureGameOverDepth();
    EXPECT_FLOAT_EQ(meter->ratio, 4.0f) << "half of 400 over a depth of 50";
    // At y 0 there is no depth to divide by, and at y 20 the depth would change sign. In both
    // cases the ratio measured earlier has to survive.
    for (const float y : {0.0f, 20.0f}) {
        gameOver->transform().SetPosition({0.0f, y, 0.0f});
        meter->MeasureGameOverDepth();
        EXPECT_FLOAT_EQ(meter->ratio, 4.0f) << "a game-over object at y " << y;
    }
}

class LeaderBoardTest : public ::testing::TestWithParam<bool> {};

TEST_P(LeaderBoardTest, AReportIsLoggedWithTheServicesAnswer) {
    engine::testing::TestWorld world;
    auto game = std::make_shared<engine::testing::RecordingGameService>();
    game->reportsSucceed = GetParam();
    // Installed before the manager exists, so that its authentication on start-up already goes to
    // the recording service. The registration is static, hence the reset at the end.
    engine::Services::UseGame(game);
    LeaderBoardManager* leaderboard = nullptr;
    {
        engine::World::BuildScope build(world.world());
        leaderboard = engine::Object::Create("LeaderBoardManager")->AddComponent<LeaderBoardManager>();
    }
    world.Step(1);
    EXPECT_TRUE(world.log().Contains("Authenticated, checking achievements"));
    leaderboard->ReportScore(72, "vuzodadavuvezurured");
    EXPECT_TRUE(world.log().Contains("Reporting score 72 on leaderboard vuzodadavuvezurured"));
    // The service receives the report once whichever answer it gives; only the logged outcome
    // differs.
    EXPECT_EQ(game->reported, (std::vector<std::pair<std::string, long long>>{{"vuzodadavuvezurured", 72}}));
    EXPECT_TRUE(world.log().Contains(GetParam() ? "Reported score successfully" : "Failed to report score"));
    engine::Services::Reset();
}

INSTANTIATE_TEST_SUITE_P(Answers, LeaderBoardTest, ::testing::Bool());

}  // namespace
