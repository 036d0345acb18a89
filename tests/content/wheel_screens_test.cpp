/*
 * Plays through the daily wheel, its menu button and the bonus result screen as a player would, by
 * calling the views' click handlers and stepping game time until the next button is usable. Each
 * test writes its own reward rows, and the weights with the fixed random value decide which slice
 * is hit. Payouts are read from DataManager, whose static balances outlast a single visit, while
 * calls that leave the screen land in a recording coordinator. The readiness tests set the stored
 * spin time and the interval directly, so that no test has to wait for an hour to pass.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>

#include "content/environment_scenes.h"
#include "content/wheel_views.h"
#include "engine/core/find.h"
#include "engine/platform/clock.h"
#include "engine/platform/preferences.h"
#include "flow/data_manager.h"
#include "flow/environment_manager.h"
#include "screens/bonus_mode_success_view.h"
#include "screens/wheel_coordinator.h"
#include "screens/wheel_of_fortune_button.h"
#include "screens/wheel_of_fortune_segment.h"
#include "screens/wheel_of_fortune_view.h"
#include "screens/wheel_spin_clock.h"
#include "tests/content/wheel_fixture.h"

namespace {

using Kestrune::UI::View::BonusModeSuccessView;
using Kestrune::UI::View::WheelOfFortuneView;
using wheel_testing::WheelRow;

// Takes the game manager's part and only counts, so leaving a screen or winning the shark has no
// further effect in a test.
class RecordingWheelCoordinator final : public engine::Component, public WheelCoordinator {
public:
    void CloseWheelOfFortune() override { ++closes; }
    void GiveSharkAtStart() override { ++sharks; }
    void RestartContinueBtnClick() override { ++continues; }
    int closes = 0, sharks = 0, continues = 0;
};

class DailyWheelTest : public wheel_testing::WheelFixture {
protected:
    DailyWheelTest() {
        engine::World::BuildScope build(world.world());
        coordinator = engine::Object::Create("GameManager")->AddComponent<RecordingWheelCoordinator>();
        content::BuildWheelOfFortuneView(Canvas());
        view = WheelOfFortuneView::Instance();
        DataManager::SetGems(100);
    }

    // The rows have to be in the model before Show, which opens the visit with them. The half
    // second lets the opening run before a test presses anything.
    void Open(const std::vector<WheelRow>& rows) {
        UseRows(rows);
        view->Show();
        world.StepSeconds(0.5);
    }
    bool CollectReady() const { return Usable(view->collectButton); }
    bool ContinueReady() const { return Usable(view->continueButton); }
    // Goes by the collect button becoming usable instead of a fixed time, so it covers the spin
    // and whatever flies afterwards. On a timeout the ASSERT leaves only this helper.
    void SpinToCollect() {
        view->OnSpinButtonClick();
        ASSERT_TRUE(StepUntil([this] { return CollectReady(); })) << "the spin never reached the collect";
    }

    RecordingWheelCoordinator* coordinator = nullptr;
    WheelOfFortuneView* view = nullptr;
};

TEST_F(DailyWheelTest, ACoinSpinFliesToTheCollectWhichCreditsTheBalance) {
    // A weight of 0 leaves the bonus row no range, so the draw of 0 falls on the coins. The
    // collect then takes the 100 gems to 150, both in memory and in the preferences.
    Open({{"bonus", 30, 0}, {"coin", 50, 1}});
    EXPECT_TRUE(Usable(view->spinButton));
    SpinToCollect();
    EXPECT_EQ(view->TotalCoins(), 50);
    EXPECT_EQ(view->currencyExplosion->count(), 20);  // min(20, 50)

    view->OnCollectClick();
    EXPECT_EQ(view->collectExplosion->count(), 20);  // max(20, 0 bonus points)
    EXPECT_EQ(DataManager::Gems, 150);
    EXPECT_EQ(engine::Preferences::GetInt("Gems"), 150);
    ASSERT_TRUE(StepUntil([this] { return ContinueReady(); }));
    view->OnContinueClick();
    EXPECT_EQ(coordinator->closes, 1);
}

TEST_F(DailyWheelTest, BonusPointsAreHeldForTheMenuWithOneParticleEach) {
    Open({{"bonus", 150, 1}});
    SpinToCollect();
    view->OnCollectClick();
    // The particle count is max(20, bonus points): 150 points give 150 particles, where the coin
    // spin above stays at the floor of 20.
    EXPECT_EQ(view->collectExplosion->count(), 150);
    EXPECT_EQ(DataManager::HeldBonusPoints, 150);
    EXPECT_EQ(DataManager::Gems, 100);
}

TEST_F(DailyWheelTest, StopsThatFlyNothingStillReachTheCollect) {
    // A coin row worth 0 and a row of a type that adds no coins: neither has anything to fly, so
    // the collect must not wait for a burst to land.
    for (const WheelRow& row : {WheelRow{"coin", 0, 1}, WheelRow{"gems", 40, 1}}) {
        Open({row});
        SpinToCollect();
        EXPECT_EQ(view->TotalCoins(), 0) << row.type;
    }
}

TEST_F(DailyWheelTest, OneExtraSpinPerVisitForAWatchedVideo) {
    // The video has to be ready before the visit for the extra spin to be on offer.
    channel->readyAds.insert("BounsModeSpinAgain");
    Open({{"coin", 10, 1}});
    SpinToCollect();
    EXPECT_TRUE(Usable(view->spinAgainButton));
    view->OnSpinAgainClick();
    ASSERT_TRUE(channel->AnswerVideo(true));
    // The answered video has started the second spin, so the collect is withdrawn until it stops.
    // The two spins of 10 then add up to 20.
    EXPECT_FALSE(CollectReady());
    ASSERT_TRUE(StepUntil([this] { return CollectReady(); }));
    EXPECT_EQ(view->TotalCoins(), 20);
    EXPECT_FALSE(Shown(view->spinAgainButton));

    // A new visit offers it again.
    view->Show();
    world.StepSeconds(0.5);
    SpinToCollect();
    EXPECT_TRUE(Usable(view->spinAgainButton));
}

TEST_F(DailyWheelTest, TheSharkGivesTheStartAndThePrizeContinueCreditsTheVisit) {
    channel->readyAds.insert("BounsModeSpinAgain");
    Open({{"coin", 40, 1}, {"shark", 1, 1}});
    random = std::numeric_limits<std::uint32_t>::max();  // r = 1: past the shark's weight, onto the coins
    SpinToCollect();
    EXPECT_EQ(view->TotalCoins(), 40);

    random = 0;  // r = 0: the shark, the last row
    view->OnSpinAgainClick();
    ASSERT_TRUE(channel->AnswerVideo(true));
    ASSERT_TRUE(StepUntil([this] { return view->prizePanelContainer->activeSelf(); }));
    EXPECT_EQ(coordinator->sharks, 1);
    // While the prize panel is open the continue button is visible but cannot be pressed;
    // collecting the prize frees it.
    EXPECT_TRUE(Shown(view->continueButton));
    EXPECT_FALSE(Usable(view->continueButton));

    view->OnPrizeCollectClick();
    EXPECT_TRUE(ContinueReady());
    EXPECT_FALSE(view->prizePanelContainer->activeSelf());
    // The 40 coins of the first spin are credited by the prize collect, without a press on the
    // ordinary collect button.
    EXPECT_EQ(DataManager::Gems, 140);
}

TEST_F(DailyWheelTest, ShowingTwiceLeavesOneSetOfSlices) {
    Open({{"coin", 1, 1}, {"coin", 2, 1}, {"coin", 3, 1}});
    view->Show();
    world.Step();
    EXPECT_EQ(view->wheelOfFortune->segmentCountOf(), 3);
    int slices = 0;
    for (auto* segment : engine::FindObjectsOfType<WheelOfFortuneSegment>(true)) slices += segment != nullptr;
    EXPECT_EQ(slices, 3);
}

class WheelReadinessTest : public DailyWheelTest {
protected:
    // Writes the time the way the clock reads it back: a tick count as text. For 15 minutes that
    // is the present moment less 900 seconds.
    void SpunMinutesAgo(int minutes) {
        const engine::DateTime now = engine::Clock::UtcNow();
        engine::Preferences::SetString(WheelSpinClock::kLastSpinTimeKey,
                                       std::to_string(now.AddSeconds(-60.0 * minutes).Ticks()));
    }
    static void Interval(int minutes) {
        Pelmak::Config::ConfigManager::SetConfigProperty(WheelSpinClock::kIntervalProperty, minutes);
    }
};

TEST_F(WheelReadinessTest, TheIntervalCountsFromTheLastSpin) {
    EXPECT_TRUE(WheelSpinClock::SpinReady());  // never spun
    Interval(60);
    SpunMinutesAgo(15);
    // 60 minutes less the 15 already gone leave 45. The limit itself counts as ready: 59 minutes
    // still block the wheel, 60 do not.
    EXPECT_EQ(WheelSpinClock::Countdown(*WheelSpinClock::MinutesLeft()), "00:45:00");
    SpunMinutesAgo(59);
    EXPECT_FALSE(WheelSpinClock::SpinReady());
    SpunMinutesAgo(60);
    EXPECT_TRUE(WheelSpinClock::SpinReady());

    // Stored text that is no plain tick count must leave the wheel ready instead of locking the
    // player out.
    engine::Preferences::SetString(WheelSpinClock::kLastSpinTimeKey, "yesterday");
    EXPECT_TRUE(WheelSpinClock::SpinReady());
    engine::Preferences::SetString(WheelSpinClock::kLastSpinTimeKey, "12x");
    EXPECT_TRUE(WheelSpinClock::SpinReady());
}

TEST_F(WheelReadinessTest, TheStoredTimeIsThePress) {
    Interval(60);
    Open({{"coin", 10, 1}});
    const std::int64_t pressed = engine::Clock::UtcNow().Ticks();
    view->OnSpinButtonClick();
    // Moves the clock on while the wheel turns, so a time taken at the stop would be later than
    // `pressed` and fail the check.
    world.clock().Advance(std::chrono::seconds(3));
    world.StepSeconds(3.0);
    EXPECT_EQ(WheelSpinClock::LastSpinTicks(), pressed);
    EXPECT_FALSE(WheelSpinClock::SpinReady());
}

TEST_F(WheelReadinessTest, TheButtonCountsDownOrLooksReady) {
    engine::Object* menu = nullptr;
    {
        engine::World::BuildScope build(world.world());
        menu = engine::Object::Create("Menu", &Canvas());
        content::BuildWheelOfFortuneButton(*menu);
    }
    auto* button = engine::FindObjectOfType<WheelOfFortuneButton>(true);
    ASSERT_NE(button, nullptr);
    button->object().SetActive(true);
    // A recent spin alone does not make the button wait. Until an interval is configured it keeps
    // the ready look.
    SpunMinutesAgo(15);
    world.Step();
    EXPECT_FALSE(button->timerLabel->object().activeSelf());  // no interval: the ready look
    EXPECT_TRUE(button->backgroundReady->object().activeSelf());

    Interval(60);
    // Gives the button a little over a second to notice the new interval.
    world.StepSeconds(1.1);
    EXPECT_TRUE(button->timerLabel->object().activeSelf());
    EXPECT_TRUE(button->backgroundWaiting->object().activeSelf());
    EXPECT_FALSE(button->backgroundReady->object().activeSelf());
    EXPECT_EQ(button->timerLabel->text().substr(0, 5), "00:45");
}

class BonusScreenTest : public wheel_testing::WheelFixture {
protected:
    BonusScreenTest() {
        engine::World::BuildScope build(world.world());
        coordinator = engine::Object::Create("GameManager")->AddComponent<RecordingWheelCoordinator>();
        content::BuildBonusModeSuccessView(Canvas());
        view = BonusModeSuccessView::Instance();
        DataManager::SetGems(100);
    }

    // No time is stepped here, so the result panel's 2.6 seconds start with this call and tests
    // wait 2.7 before they press spin.
    void Open(const std::vector<WheelRow>& rows, int score) {
        UseRows(rows);
        view->Show();
        view->SetValues(GameMode::TargetMode, score);
    }
    bool CollectReady() const { return Usable(view->collectButton); }
    std::string Header() const { return view->headerLabel->text(); }

    RecordingWheelCoordinator* coordinator = nullptr;
    BonusModeSuccessView* view = nullptr;
};

TEST_F(BonusScreenTest, AScoreOfThreeSpinsThreeTimesWithOnePress) {
    Open({{"bonus", 5, 1}}, 3);
    EXPECT_EQ(view->winPanelText->text(), "3");
    EXPECT_EQ(view->winPanelSpinText->text(), "SPINS");
    EXPECT_EQ(Header(), "3 spins");
    world.StepSeconds(2.5);
    EXPECT_FALSE(Usable(view->spinButton));
    world.StepSeconds(0.2);  // the result panel's 2.6 s are over
    ASSERT_TRUE(Usable(view->spinButton));
    view->OnSpinClick();
    // The press takes one spin off at once, and the other two follow without another press. Each
    // adds 5 to the 10 points every visit starts with, which makes 25.
    EXPECT_EQ(Header(), "2 spins");
    ASSERT_TRUE(StepUntil([this] { return CollectReady(); }, 20.0));
    EXPECT_EQ(Header(), "0 spins");
    EXPECT_EQ(view->TotalBonusPoints(), 10 + 3 * 5);
}

TEST_F(BonusScreenTest, OneAndNoPointGiveOneSpin) {
    struct Case {
        int score;
        std::string count, word;
    };
    // A score of 0 is shown as 0 but still earns a spin. The total of 7 means exactly one spin
    // ran, and that the second case did not inherit the first one's coins.
    for (const Case& c : {Case{1, "1", "SPIN"}, Case{0, "0", "SPINS"}}) {
        Open({{"coin", 7, 1}}, c.score);
        EXPECT_EQ(view->winPanelText->text(), c.count);
        EXPECT_EQ(view->winPanelSpinText->text(), c.word);
        world.StepSeconds(2.7);
        view->OnSpinClick();
        ASSERT_TRUE(StepUntil([this] { return CollectReady(); })) << c.score;
        EXPECT_EQ(view->TotalCoins(), 7) << c.score;
    }
}

TEST_F(BonusScreenTest, TheCollectFliesTheStartingPointsAndCreditsBoth) {
    struct Case {
        WheelRow row;
        int particles;
    };
    // The starting 10 points alone fly 10 particles. A bonus slice of 20 brings the points to 30,
    // yet only 20 particles fly, so the count is not one per point.
    for (const Case& c : {Case{{"coin", 30, 1}, 10}, Case{{"bonus", 20, 1}, 20}}) {
        // Both balances are static and would carry the first case's credit into the second.
        DataManager::SetGems(100);
        DataManager::HeldBonusPoints = 0;
        Open({c.row}, 1);
        world.StepSeconds(2.7);
        view->OnSpinClick();
        ASSERT_TRUE(StepUntil([this] { return CollectReady(); }));
        view->OnCollectClick();
        EXPECT_EQ(view->collectExplosion->count(), c.particles) << c.row.type;
        EXPECT_EQ(DataManager::HeldBonusPoints, view->TotalBonusPoints());
        EXPECT_EQ(DataManager::Gems, 100 + view->TotalCoins());
        ASSERT_TRUE(StepUntil([this] { return Usable(view->continueButton); }));
        view->OnContinueClick();
    }
    EXPECT_EQ(coordinator->continues, 2);
}

TEST_F(BonusScreenTest, ASharkSliceDoesNotStall) {
    Open({{"shark", 1, 1}}, 2);
    world.StepSeconds(2.7);
    view->OnSpinClick();
    ASSERT_TRUE(StepUntil([this] { return CollectReady(); }, 20.0));
    // On this screen the shark adds neither points nor a call to the coordinator, and both spins
    // still run to the end.
    EXPECT_EQ(view->TotalBonusPoints(), 10);
    EXPECT_EQ(coordinator->sharks, 0);
}

// Entered from a scene binding: the bar shows the race before, fills to the progress a second later (a completed
// environment fills it whole) and the screen then offers both continues.
TEST_F(BonusScreenTest, TheEnvironmentBarFillsFromTheRaceBeforeThenOffersBothContinues) {
    content::BuildEnvironmentManager();
    world.Step();
    const EnvironmentManager& environments = *EnvironmentManager::Instance();
    struct Case {
        int raceNum;
        float start, end;
        std::size_t current, next;
    };
    // The values fit five races to an environment. Race 7 is 1 * 5 + 2, so environment 1 fills
    // from 1/5 to 2/5. Race 10 divides evenly, and the bar runs from 0 to the full 1 instead of
    // ending at 0. Race 74 is 14 * 5 + 4, and after environment 14 the next one wraps to 0.
    for (const Case& c : {Case{7, 0.2f, 0.4f, 1, 2}, Case{4, 0.6f, 0.8f, 0, 1}, Case{10, 0.0f, 1.0f, 2, 3},
                          Case{74, 0.6f, 0.8f, 14, 0}}) {
        SCOPED_TRACE(c.raceNum);
        DataManager::GetRaceSettings().RaceNum = c.raceNum;
        Open({{"coin", 7, 1}}, 1);
        view->ChangeState(BonusModeSuccessView::State::UpdateEnvironments);
        // Read before any frame is stepped: entering the state must set the earlier value itself,
        // not leave it to the animation.
        EXPECT_FLOAT_EQ(view->environmentSlider->value(), c.start);
        EXPECT_EQ(view->currentEnvIcon->sprite(), environments.environments[c.current].environmentIcon);
        EXPECT_EQ(view->nextEnvIcon->sprite(), environments.environments[c.next].environmentIcon);
        EXPECT_TRUE(view->environmentProgressContainer->activeInHierarchy());
        EXPECT_FALSE(view->wheelOfFortuneContainer->activeInHierarchy());
        EXPECT_TRUE(Shown(view->continueButtonABTest));
        EXPECT_FALSE(Usable(view->continueButtonABTest));

        world.StepSeconds(0.9);
        EXPECT_FLOAT_EQ(view->environmentSlider->value(), c.start) << "the bar waits a second";
        ASSERT_TRUE(StepUntil([this] { return Usable(view->continueButton); }, 1.0));
        EXPECT_FLOAT_EQ(view->environmentSlider->value(), c.end);
        EXPECT_TRUE(Usable(view->continueButtonABTest));
        EXPECT_FALSE(view->environmentProgressContainer->activeInHierarchy());
    }
}

TEST_F(BonusScreenTest, EnteringTheEnvironmentBarAgainStopsTheRunningOne) {
    content::BuildEnvironmentManager();
    DataManager::GetRaceSettings().RaceNum = 7;
    Open({{"coin", 7, 1}}, 1);
    view->ChangeState(BonusModeSuccessView::State::UpdateEnvironments);
    world.StepSeconds(0.5);
    // Entered again half a second in. After another 1.2 seconds the first bar is 1.7 seconds old
    // and the second only 1.2, so a usable button would mean the first was still running.
    view->ChangeState(BonusModeSuccessView::State::UpdateEnvironments);
    world.StepSeconds(1.2);
    EXPECT_FALSE(Usable(view->continueButton)) << "the first bar would have ended by now";
    EXPECT_TRUE(StepUntil([this] { return Usable(view->continueButton); }, 0.5));
}

TEST_F(BonusScreenTest, WithoutWheelRowsTheStartingPointsAreCollected) {
    Open({}, 2);
    world.StepSeconds(2.7);
    // With no slices there is nothing to spin for, so once the result panel is over the screen
    // goes straight to the collect.
    EXPECT_TRUE(CollectReady());
    EXPECT_FALSE(Usable(view->spinButton));
}

}  // namespace
