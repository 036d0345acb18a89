/*
 * Drives the score manager through races, payments, bonuses, hearts, the kill combo and the glider
 * timer, and reads the results from the balance, the widgets and the log. A race is opened with
 * InitScore or RideRace, a call then earns or collects, and stepping the world plays out the
 * bursts, bars and toasts. Payments are checked before stepping and the coin text after it,
 * because the balance changes at once while the text waits for the coins. The leaderboard row's
 * test needs no score manager and builds its own world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/preferences.h"
#include "engine/time/time.h"
#include "screens/leader_board_pos_ui.h"
#include "screens/target_success_view.h"
#include "score_fixture.h"

namespace {

using score_testing::kStartBalance;
using score_testing::ScoreFixture;

class ScoreManagerTest : public ScoreFixture, public ::testing::Test {
protected:
    // 12 coins, two kills of 5 and first place worth 50: a race total of 72.
    void RideTheSeventyTwoRace() {
        score->m_KillCoin = 5;
        score->m_First3Coins = {50, 30, 10};
        RideRace(12, 2, 0);
    }

    // Waits for the text to move off "100", so it only suits a payout above zero. It returns false
    // if nothing has changed after 600 steps.
    bool BurstLanded() { return world.StepUntil([&] { return CoinsText() != std::to_string(kStartBalance); }, 600); }
};

// A video that was not watched to the end still pays the plain amount, so it is a case of its own.
enum class Collect { Plain, VideoWatched, VideoNotWatched };

struct PaymentCase {
    Collect collect;
    int paid;
};

class PaymentTest : public ScoreManagerTest, public ::testing::WithParamInterface<PaymentCase> {};

TEST_P(PaymentTest, TheCollectPaysTheRaceTotalOnceAndSavesItBeforeTheCoinsLand) {
    success->Show();  // the coins land on the won view only while it shows
    RideTheSeventyTwoRace();
    // Listed as ready before the collect, so that the video form has an ad to open.
    channel->readyAds.insert("double_mfzs");
    if (GetParam().collect == Collect::Plain) {
        score->FinishCollectClicked(1);
    } else {
        // The press only opens the video; the payment waits for the answer. Watched, it pays 2 *
        // 72 = 144, otherwise 72.
        score->FinishCollectClickedRV();
        ASSERT_TRUE(channel->AnswerVideo(GetParam().collect == Collect::VideoWatched));
    }
    const int balance = kStartBalance + GetParam().paid;
    EXPECT_EQ(DataManager::GetGems(), balance);
    // The saved value is compared before the world has stepped, so closing the game during the
    // burst would not lose the payment.
    EXPECT_EQ(engine::Preferences::GetInt("Gems", 0), balance);
    EXPECT_EQ(CoinsText(), std::to_string(kStartBalance));
    // Shown but not usable until the environment bar is done (no environments here).
    EXPECT_TRUE(success->m_RestartButton->activeSelf());
    EXPECT_FALSE(success->m_RestartButton->GetComponent<engine::Button>()->interactable());

    // A second press, or a late video answer after the plain collect, pays nothing more.
    score->FinishCollectClicked(2);
    // Had the second press counted, its multiplier of 2 would have added another 144.
    EXPECT_EQ(DataManager::GetGems(), balance);
    EXPECT_TRUE(world.log().Contains("[ScoreManager:FinishCollectClicked]"));

    ASSERT_TRUE(BurstLanded());
    EXPECT_EQ(CoinsText(), std::to_string(balance));
    EXPECT_TRUE(success->m_RestartButton->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Collects, PaymentTest,
                         ::testing::Values(PaymentCase{Collect::Plain, 72}, PaymentCase{Collect::VideoWatched, 144},
                                           PaymentCase{Collect::VideoNotWatched, 72}));

TEST_F(ScoreManagerTest, APlayerNeverPlacedIsPaidWhatItEarnedWithoutAPlaceBonus) {
    score->m_KillCoin = 5;
    score->m_First3Coins = {50, 30, 10};
    RideRace(12, 2, -1);
    score->FinishCollectClicked(1);
    // 12 coins and two kills of 5 make 22. A place of -1 must not be used as an index into the
    // bonus list.
    EXPECT_EQ(DataManager::GetGems(), kStartBalance + 22);
}

TEST_F(ScoreManagerTest, TheNextRaceBuildAllowsTheNextPayment) {
    RideTheSeventyTwoRace();
    score->FinishCollectClicked(1);
    // The InitScore inside this ride is what reopens the payment; without a new race the second
    // collect would pay nothing.
    RideTheSeventyTwoRace();
    score->FinishCollectClicked(1);
    EXPECT_EQ(DataManager::GetGems(), kStartBalance + 2 * 72);
}

TEST_F(ScoreManagerTest, ThePlaceBonusJoinsTheRaceTotalOnce) {
    struct Case {
        int place;
        int total;
    };
    // 3 coins collected, bonuses 50, 30, 10 for the first three places.
    score->m_First3Coins = {50, 30, 10};
    // Place -1 gives 0 even though 3 coins were collected, while place 5, a real place with no
    // bonus, gives the 3 coins. First place gives 3 + 50 = 53.
    for (const Case& c : {Case{-1, 0}, Case{0, 53}, Case{1, 33}, Case{2, 13}, Case{5, 3}}) {
        score->InitScore();
        for (int i = 0; i < 3; ++i) score->CollectCoin();
        player->currentRacePos = c.place;
        EXPECT_EQ(score->PlayerRacePositionBonusCoins(), c.total) << "place " << c.place;
        // Asking again must not add the bonus again: first place stays at 53 and does not become
        // 103.
        EXPECT_EQ(score->PlayerRacePositionBonusCoins(), c.total) << "place " << c.place << ", second call";
    }
}

TEST_F(ScoreManagerTest, AShortPlaceListPaysNothingForTheMissingPlaces) {
    score->m_First3Coins = {40};
    score->InitScore();
    // Place 2 would normally earn a bonus, but the list holds a single entry, so index 2 lies past
    // its end and counts as 0.
    player->currentRacePos = 2;
    EXPECT_EQ(score->PlayerRacePositionBonusCoins(), 0);
    score->ProcessConfig();  // no model: the values stay
    EXPECT_EQ(score->m_First3Coins, std::vector<int>{40});
}

TEST_F(ScoreManagerTest, EachBonusShowsItsToastAndAddsToTheRaceBonus) {
    struct Case {
        void (*bonus)(ScoreManager&);
        std::string text;  // empty: no toast
        float height;
        int added;
    };
    score->m_KillCoin = 5;
    score->m_AirTimeCoin = 10;
    score->m_FlipsCoin = 10;
    // Amounts are cut to whole coins: 1.55 of air time at 10 gives 15.5 and pays 15, and 0.05
    // gives 0.5 and pays 0. Two flips at 10 give 20. A bonus that comes to 0 shows no toast at
    // all.
    const std::vector<Case> cases = {
        {[](ScoreManager& s) { s.BonusKillCoin(); }, "击杀 +5", 0.75f, 5},
        {[](ScoreManager& s) { s.BonusDirectDiveCoin(); }, "直接潜水 +50", 0.8f, 50},
        {[](ScoreManager& s) { s.BonusPerfectLandCoin(); }, "完美着陆 +10", 0.6f, 10},
        {[](ScoreManager& s) { s.BonusRideCoin(); }, "冲浪 +10", 0.5f, 10},
        {[](ScoreManager& s) { s.BonusAirCoins(1.55f); }, "着陆 +15", 0.7f, 15},
        {[](ScoreManager& s) { s.BonusFullFlipCoins(2); }, "翻转 +20", 0.65f, 20},
        {[](ScoreManager& s) { s.BonusAirCoins(0.05f); }, "", 0.0f, 0},
        {[](ScoreManager& s) { s.BonusFullFlipCoins(0); }, "", 0.0f, 0},
    };
    for (const Case& c : cases) {
        // Clears the race bonus, so that the check below sees this case's amount alone.
        score->InitScore();
        // Toasts of the earlier cases are still listed, so the test compares counts and then looks
        // at the newest one.
        const std::size_t before = toasts->NotifList().size();
        c.bonus(*score);
        EXPECT_EQ(score->m_CurrentSessionBonusCoins, c.added) << c.text;
        if (c.text.empty()) {
            EXPECT_EQ(toasts->NotifList().size(), before);
            continue;
        }
        ASSERT_EQ(toasts->NotifList().size(), before + 1) << c.text;
        const Notification* toast = toasts->NotifList().back().get();
        EXPECT_EQ(toast->text()->text(), c.text);
        EXPECT_FLOAT_EQ(engine::RectTransform::On(toast->object()).anchorMin().y, c.height) << c.text;
        EXPECT_TRUE(toast->icon()->object().activeSelf()) << c.text;
    }
}

TEST_F(ScoreManagerTest, AToastEndsThroughItsAnimationEvent) {
    score->BonusRideCoin();
    // A Ref turns false once its toast is destroyed, so it can still be asked after the toast has
    // gone. A raw pointer could not.
    engine::Ref<Notification> toast = toasts->NotifList().front();
    // Ten steps are well short of the clip's end, which shows that the toast does not vanish
    // early.
    world.Step(10);
    EXPECT_TRUE(toast);
    world.StepSeconds(score_testing::kToastSeconds + 0.2);
    EXPECT_TRUE(toasts->NotifList().empty());
    EXPECT_FALSE(toast);
}

TEST_F(ScoreManagerTest, ToastDescriptionsClampAndSignTheirAmount) {
    const NotifInfo defaults;
    EXPECT_EQ(defaults.Side(), NotifSide::RIGHT);
    EXPECT_FLOAT_EQ(defaults.Height(), 0.75f);
    EXPECT_EQ(defaults.IconID(), -1);
    EXPECT_EQ(defaults.Text(), "");
    // Heights are clamped to the range 0 to 1, at both ends.
    EXPECT_FLOAT_EQ(NotifInfo().SetHeight(1.4f).Height(), 1.0f);
    EXPECT_FLOAT_EQ(NotifInfo().SetHeight(-2.0f).Height(), 0.0f);
    NotifInfoCoin five(5);
    five.SetText("击杀 ");
    EXPECT_EQ(five.Text(), "击杀 +5");
    // Only a positive amount gets a plus sign; zero is written bare.
    NotifInfoCoin none(0);
    none.SetText("击杀 ");
    EXPECT_EQ(none.Text(), "击杀 0");
}

TEST_F(ScoreManagerTest, AToastShowsOnlyAnIconItHas) {
    score->BonusRideCoin();
    Notification& toast = *toasts->NotifList().front();
    // Both sprites are null, so what counts is whether the id lies inside the list: 0 and 1 do, 2
    // is past the end, and -1 is the default for no icon.
    toast.m_Icons = {nullptr, nullptr};
    for (const auto& [id, shown] : std::vector<std::pair<int, bool>>{{0, true}, {1, true}, {2, false}, {-1, false}}) {
        toast.SetIcon(id);
        EXPECT_EQ(toast.icon()->object().activeSelf(), shown) << id;
    }
}

TEST_F(ScoreManagerTest, PlaceAndEndlessDistanceTexts) {
    // The text counts from 1 while the place counts from 0, so an unplaced player at -1 reads as
    // 0.
    EXPECT_EQ(ScoreManager::PlaceText(-1), "第0名");
    EXPECT_EQ(ScoreManager::PlaceText(0), "第1名");
    // The distance is halved and a half goes to the even number: 122.5 becomes 122 and 123.5
    // becomes 124. Cutting off would give 123 for the second, and rounding up would give 123 for
    // the first.
    EXPECT_EQ(ScoreManager::EndlessDistanceText(245.0f), "122m");
    EXPECT_EQ(ScoreManager::EndlessDistanceText(247.0f), "124m");
}

TEST_F(ScoreManagerTest, TheSlidersStayAtTheStartOnATrackOfNoLength) {
    score->InitScore();
    // A length of 0 would be a division by zero. With 200 the same distance of 50 gives 50 / 200 =
    // 0.25.
    score->m_SceneLength = 0.0f;
    score->UpdatePlayerSliderPos();
    score->UpdateLeaderSliderPos(50.0f);
    EXPECT_EQ(hud->m_LeaderSlider->value(), 0.0f);
    score->m_SceneLength = 200.0f;
    score->UpdateLeaderSliderPos(50.0f);
    EXPECT_FLOAT_EQ(hud->m_LeaderSlider->value(), 0.25f);
}

TEST_F(ScoreManagerTest, ARollUpWithNoCoinsInFlightShowsTheWholeBalance) {
    RideTheSeventyTwoRace();
    score->FinishCollectClicked(1);
    // With 0 coins in flight there is no share per coin to work out, so the text has to go
    // straight to 100 + 72 = 172.
    score->FinishCollectAnimationCallBack(0);
    EXPECT_EQ(CoinsText(), std::to_string(kStartBalance + 72));
}

TEST_F(ScoreManagerTest, HeartsBreakFromTheEndAndTheRowHidesWhole) {
    hearts->Show();
    // Four losses for three hearts: the fourth finds none left and must pass without harm.
    for (int lost = 0; lost < 4; ++lost) score->LoseHeart();
    for (const auto& heart : hearts->heartViews) EXPECT_FALSE(heart->IsActive());
    score->UpdatePlayerPos();
    EXPECT_FALSE(hearts->object().activeSelf());
    // The hearts are made active again while their row is hidden, so the next Show starts with a
    // full row.
    for (const auto& heart : hearts->heartViews) EXPECT_TRUE(heart->IsActive());

    hearts->Show();
    score->LoseHeart();
    EXPECT_TRUE(hearts->heartViews[0]->IsActive());
    EXPECT_FALSE(hearts->heartViews[2]->IsActive());
}

TEST_F(ScoreManagerTest, TheKillComboRunsOnlyInItsVariantAndFeverStopsTheDecay) {
    score->InitScore();
    score->PlayerKilledSomeone();
    EXPECT_EQ(hud->m_KilledAmount->text(), "x0");
    EXPECT_FALSE(hud->m_KillComboSliderContainer->activeSelf());
    EXPECT_EQ(score->m_KillsComboAmount, 0.0f);

    // From here the combo counts. The kill above left it at 0, so with a full scale of 2 the next
    // kill fills half the bar.
    coordinator->variant = 5;
    score->m_MaxComboForFever = 2.0f;
    score->PlayerKilledSomeone();
    EXPECT_TRUE(hud->m_KillComboSliderContainer->activeSelf());
    // Half a second is past the 0.3 second rise but still inside the 1.5 second pause, so the bar
    // stands still at 1 / 2.
    world.StepSeconds(0.5);
    EXPECT_NEAR(hud->m_KillComboSlider->value(), 0.5f, 1e-4f);
    // The second kill makes 2 / 2, a full bar, which brings up the fever button in place of the
    // combo bar.
    score->PlayerKilledSomeone();
    world.StepSeconds(0.5);
    EXPECT_TRUE(hud->m_FeverBtn->activeSelf());
    EXPECT_FALSE(hud->m_KillComboSliderContainer->activeSelf());
    // Long enough for a drain to have begun. The combo is at 0 and the fever button stays, until a
    // jump takes it away.
    world.StepSeconds(3.0);
    EXPECT_EQ(score->m_KillsComboAmount, 0.0f);
    EXPECT_TRUE(hud->m_FeverBtn->activeSelf());
    score->PlayerJumped();
    EXPECT_FALSE(hud->m_FeverBtn->activeSelf());
}

TEST_F(ScoreManagerTest, AKillDuringTheDecayRisesFromTheBarsValue) {
    coordinator->variant = 5;
    score->m_MaxComboForFever = 4.0f;
    score->InitScore();
    score->PlayerKilledSomeone();
    world.StepSeconds(0.3 + 1.5 + 2.5);  // the rise, the pause, half the drain
    // One kill out of 4 raises the bar to 0.25. Half drained, it has to lie strictly between 0 and
    // that, or the check below would prove nothing.
    const float drained = hud->m_KillComboSlider->value();
    ASSERT_GT(drained, 0.0f);
    ASSERT_LT(drained, 0.25f);
    score->PlayerKilledSomeone();
    world.Step(1);
    // After a single step the bar may only be at or above where the drain left it; a rise
    // restarting from 0 would dip below.
    EXPECT_GE(hud->m_KillComboSlider->value(), drained);
}

TEST_F(ScoreManagerTest, AComboFullScaleOfNothingShowsAFullBar) {
    coordinator->variant = 5;
    // Dividing by a full scale of 0 could produce a value that is not a number, which would then
    // stick in the slider.
    score->m_MaxComboForFever = 0.0f;
    score->InitScore();
    score->m_KillsComboAmount = 0.0f;
    score->PlayerKilledSomeone();
    world.Step(1);
    EXPECT_FALSE(std::isnan(hud->m_KillComboSlider->value()));
}

TEST_F(ScoreManagerTest, TheGliderTimerFillsForFourAndAHalfSecondsThenGoes) {
    {
        engine::World::BuildScope build(world.world());
        // The fixture's display has no glider timer, so this test adds one before using it.
        hud->m_GliderTimerContainer = engine::Object::Create("GliderTimer", &hud->object());
        hud->m_GliderTimerSlider = &score_testing::Child<engine::Image>(*hud->m_GliderTimerContainer, "Fill");
    }
    score->InitGliderTimer();
    EXPECT_FALSE(hud->m_GliderTimerContainer->activeSelf());
    score->StartGliderTimer();
    world.StepSeconds(2.25);
    EXPECT_TRUE(hud->m_GliderTimerContainer->activeSelf());
    // 2.25 of 4.5 seconds is half. The tolerance leaves room for whole steps.
    EXPECT_NEAR(hud->m_GliderTimerSlider->fillAmount(), 0.5f, 0.02f);
    // Brings the total to 4.65 seconds, just past the end.
    world.StepSeconds(2.4);
    EXPECT_FALSE(hud->m_GliderTimerContainer->activeSelf()) << "timed out: the glider opens";

    score->StartGliderTimer();
    world.StepSeconds(1.0);
    score->StopGliderTimer();
    EXPECT_FALSE(hud->m_GliderTimerContainer->activeSelf());
    world.StepSeconds(4.0);
    // One second fills 1 / 4.5, about 0.22. Had the timer gone on for the four seconds after the
    // stop, it would have been full.
    EXPECT_LT(hud->m_GliderTimerSlider->fillAmount(), 0.3f) << "a stopped timer fills no further";
}

struct BonusRunCollectCase {
    const char* name;
    bool target;        // the target form, else the bonus-mode form
    bool video;         // through the rewarded video, watched
    int score;          // the run's
    int multiplied;     // the score times the multiplier
    int burst;          // coins flying: the multiplied score, at most 20
};

class BonusRunCollectTest : public ScoreManagerTest, public ::testing::WithParamInterface<BonusRunCollectCase> {};

TEST_P(BonusRunCollectTest, TheCollectBurstsUpToTwentyCoinsAndShowsTheContinueButPaysNothing) {
    const BonusRunCollectCase& c = GetParam();
    TargetSuccessView* target = nullptr;
    {
        // The fixture builds only the race-won view, so the view that the bonus run writes to is
        // made here, with its own burst and coin text.
        engine::World::BuildScope build(world.world());
        target = &score_testing::ViewObject<TargetSuccessView>("TargetSuccessView");
        target->m_RestartButton = engine::Object::Create("Continue", &target->object());
        target->m_CoinsAmountText = &score_testing::Child<engine::Text>(target->object(), "Coins");
        auto& burst = score_testing::Child<Pelmak::UI::PonCurrencyExplosion>(target->object(), "Burst");
        burst.source = &engine::RectTransform::On(burst.object());
        burst.target = &target->m_CoinsAmountText->rectTransform();
        target->TargetModeCurrencyExploder = &burst;
    }
    // Hidden first, so that finding it active later shows that the collect switched it on.
    target->m_RestartButton->SetActive(false);
    score->TargetModeScore = c.score;
    // Each form opens its own ad, and the call below is compared as a whole, so the wrong ad or a
    // second one fails.
    const char* video = c.target ? "TargetModeMultiReward" : "BounsModeMultiReward";
    channel->readyAds.insert(video);
    // Exactly one of these four lines runs for a case.
    if (c.target && c.video) score->TargetModeFinishCollectClickedRV();
    if (c.target && !c.video) score->TargetModeFinishCollectClicked(1);
    if (!c.target && c.video) score->BonusModeFinishCollectClickedRV();
    if (!c.target && !c.video) score->BonusModeFinishCollectClicked(1);
    if (c.video) {
        const std::vector<std::string> opened = channel->CallsTo("OpenAd");
        ASSERT_EQ(opened, std::vector<std::string>{std::string("OpenAd(") + video + ", callback)"});
        ASSERT_TRUE(channel->AnswerVideo(true));
    }
    // A watched video doubles the score, so 30 becomes 60 while the burst stops at 20 coins; 7
    // becomes 14, and all 14 fly.
    EXPECT_EQ(score->m_MultipliedCurrentSessionCollectedCoins, c.multiplied);
    EXPECT_EQ(target->TargetModeCurrencyExploder->count(), c.burst);
    EXPECT_TRUE(target->m_RestartButton->activeSelf());
    EXPECT_EQ(DataManager::GetGems(), kStartBalance) << "a bonus run's coins were paid at pickup";
    // Compared with the flag itself, so the line must be present for the target form and absent
    // for the bonus-mode form.
    EXPECT_EQ(world.log().Contains("[ScoreManager:TargetModeFinishCollectClicked] " + std::to_string(c.multiplied)),
              c.target);
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Forms, BonusRunCollectTest,
                         ::testing::Values(BonusRunCollectCase{"Target", true, false, 7, 7, 7},
                                           BonusRunCollectCase{"TargetVideo", true, true, 30, 60, 20},
                                           BonusRunCollectCase{"BonusMode", false, false, 30, 30, 20},
                                           BonusRunCollectCase{"BonusModeVideo", false, true, 7, 14, 14}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LeaderBoardPosUITest, TheRowShowsItsRacerAndThePlayersRowPulsesWithinTenPercent) {
    engine::testing::TestWorld world;
    LeaderBoardPosUI* row = nullptr;
    {
        engine::World::BuildScope build(world.world());
        engine::Object* object = engine::Object::Create("Row");
        // Set before the row component is added, so the pulse has 2 as its base and 2 * 1.1 = 2.2
        // as its upper limit.
        object->transform().SetLocalScale(engine::Vector3(2.0f));
        row = object->AddComponent<LeaderBoardPosUI>();
        row->KillsAmount = engine::Object::Create("Kills", object)->AddComponent<engine::Text>();
        row->PlayerAnimateSpeed = 0.25f;
    }
    row->ShowPosition(true, "玩家", 72, 0);
    EXPECT_EQ(row->KillsAmount->text(), "x0");
    EXPECT_TRUE(row->isplayer);
    // The odd step samples many different points of the wave, and the small allowance covers float
    // rounding at the top.
    for (float t = 0.0f; t < 20.0f; t += 0.37f) {
        EXPECT_GE(row->PulseScale(t), 2.0f);
        EXPECT_LE(row->PulseScale(t), 2.2f + 1e-5f);
    }
    // Real time drives the pulse: a stopped game still breathes.
    engine::Time::SetTimeScale(0.0f);
    // Switching the row off and on enables it anew now that it is marked as the player's.
    row->object().SetActive(false);
    row->object().SetActive(true);
    world.Step(30);
    EXPECT_GT(row->object().transform().localScale().x, 2.0f);
    engine::Time::SetTimeScale(1.0f);
    row->ShowPosition(false, "bot", 10, 3);
    row->object().SetActive(false);
    row->object().SetActive(true);
    // A row that passes from the player to a bot has to return to its base scale and not stay at
    // the size the pulse had reached.
    EXPECT_FLOAT_EQ(row->object().transform().localScale().x, 2.0f);
}

}  // namespace
