/*
 * Runs the wheel screen as a chain of states in which each step hands on to the next through a
 * callback. Show presents the result, a timed routine opens the wheel, the wheel's stop handler
 * adds the prize to the totals and sends particles flying, and the end of that burst starts the
 * next spin or offers the collect button. Collecting credits DataManager, and the end of its own
 * burst brings the continue button. SetValues must have filled the rows, totals and spin count
 * before the result routine ends, since that routine picks its next state by the rows.
 */
#include "screens/bonus_mode_success_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "edition/ad_names.h"
#include "edition/halvex.h"
#include "edition/my_ad.h"
#include "engine/core/log.h"
#include "engine/tween/transform_tweens.h"
#include "flow/base/optional_object.h"
#include "flow/data_manager.h"
#include "flow/environment_bar_fill.h"
#include "flow/environment_manager.h"
#include "screens/label_bump.h"
#include "screens/optional_text.h"
#include "screens/wheel_screen_controls.h"

namespace Kestrune::UI::View {

namespace {

// Caps the particles of a burst, not the reward: a prize of 50 coins flies as 20 particles and
// still adds 50.
constexpr int kMaxParticles = 20;
constexpr int kSpinTurns = 10;
constexpr float kWinPanelShrinkSeconds = 0.3f;
constexpr float kWinPanelPauseSeconds = 0.3f;
constexpr float kOneRaceOfEnvironment = 0.2f;  // the bar starts one race behind the progress
constexpr const char* kBonus = "bonus";
constexpr const char* kCoin = "coin";
constexpr const char* kPlayTarget = "playtarget";

using wheel_screen::Bind;
using wheel_screen::OnBurstEnd;
using wheel_screen::OnWheelStop;
using wheel_screen::Present;

// Asked only when an end state is entered, so the button does not follow a video that becomes
// ready while that state lasts.
bool PlayAgainReady() { return MyAD::IsVideoReady(AdNames::Video_BounsModePlayAgain); }

// Without an environment the image keeps the sprite it had.
void ShowEnvironmentIcon(const engine::Ref<engine::Image>& icon, const EnvironmentSettings* environment) {
    if (engine::Image* image = icon.get(); image && environment) image->SetSprite(environment->environmentIcon);
}

}  // namespace

void BonusModeSuccessView::Awake() {
    ::View<BonusModeSuccessView>::Awake();
    BindControls();
}

// Runs from Awake rather than Show, so reopening the screen does not bind the handlers again. Both
// continue buttons share one handler, as the end state decides which of them is shown.
void BonusModeSuccessView::BindControls() {
    Bind(spinButton, [this] { OnSpinClick(); });
    Bind(collectButton, [this] { OnCollectClick(); });
    Bind(continueButton, [this] { OnContinueClick(); });
    Bind(continueButtonABTest, [this] { OnContinueClick(); });
    Bind(playAgainButton, [this] { OnPlayAgainClick(); });
    Bind(spinAgainButton, [this] { OnSpinAgainClick(); });
    Bind(rewardMultiplierButton, [this] { OnRewardMultiplierClick(); });
    OnWheelStop(wheelOfFortune, [this](WheelOfFortune&, const WheelOfFortune::WheelOfFortuneSegmentData& segment) {
        OnSpinComplete(segment);
    });
    OnBurstEnd(currencyExplosion, [this] { OnCurrencyExplosionComplete(); });
    OnBurstEnd(collectExplosion, [this] { OnCollectExplosionComplete(); });
}

void BonusModeSuccessView::Show() {
    ::View<BonusModeSuccessView>::Show();
    // A bar left running by the last visit would end this one's result in its own state.
    StopCoroutine(m_EnvironmentBarC);
    ChangeState(State::Result);
    // A result routine still waiting from an earlier Show would otherwise open the wheel in the
    // middle of the new result.
    StopCoroutine(m_ResultC);
    m_ResultC = StartCoroutine(ResultRoutine());
}

// Resets the whole round. The points begin at initialBonusPoints rather than 0, so with the
// default of 10, slices of 5 and 20 points bring the collect button to 35. Rows, weight total and
// wheel segments are renewed together, because StartSpin hands the wheel an index drawn from these
// same rows.
void BonusModeSuccessView::SetValues(GameMode /*gameMode*/, int targetModeScore) {
    spinCount = targetModeScore;
    SetTextIfPresent(winPanelText, std::to_string(spinCount));
    SetTextIfPresent(winPanelSpinText, SpinWord(spinCount));
    SetTextIfPresent(headerLabel, HeaderText(spinCount));
    totalCoins = 0;
    SetTextIfPresent(coinsAmount, "0");
    totalBonusPoints = initialBonusPoints;
    rewardMultiplierApplied = false;
    UpdateCollectButtonLabel();
    m_Rows = WheelRewards::Rows();
    rewardWeightTotal = WheelRewards::WeightTotal(m_Rows);
    if (WheelOfFortune* wheel = wheelOfFortune.get()) wheel->Populate(WheelRewards::Segments(m_Rows, false));
}

std::string BonusModeSuccessView::SpinWord(int spins) { return spins == 1 ? "SPIN" : "SPINS"; }

std::string BonusModeSuccessView::SpinsLabel(int spins) { return std::to_string(spins) + " " + SpinWord(spins); }

std::string BonusModeSuccessView::HeaderText(int count) {
    return fmt::format("{0} spin{1}", count, count == 1 ? "" : "s");
}

engine::Routine BonusModeSuccessView::ResultRoutine() {
    co_await engine::WaitSeconds(resultPanelDuration);
    // DOScale only starts the tween; the wait of the same length below gives it time to finish
    // before the state changes.
    if (engine::Object* panel = winPanel.get()) {
        engine::DOScale(panel->transform(), 0.0f, kWinPanelShrinkSeconds).SetEase(engine::Ease::InBack);
    }
    // The panel shrinks away, then the screen holds empty for as long again: 2.6 s in all.
    co_await engine::WaitSeconds(kWinPanelShrinkSeconds);
    co_await engine::WaitSeconds(kWinPanelPauseSeconds);
    // Without wheel rows there is nothing to spin: the starting points are collected at once.
    ChangeState(m_Rows.empty() ? State::CollectReady : State::SpinReady);
}

// Every case sets all the buttons afresh, so a state can be entered from any other without
// leftovers. Two cases also start work: Spinning turns the wheel and UpdateEnvironments runs the
// bar, so entering one of them again starts that work again.
void BonusModeSuccessView::ChangeState(State target) {
    Present(spinAgainButton, false, false);
    WheelOfFortune* wheel = wheelOfFortune.get();
    auto showWheel = [&](bool shown) {
        SetActiveIfPresent(wheelOfFortuneContainer, shown);
        if (wheel) shown ? wheel->Show() : wheel->Hide();
    };
    auto hideEndButtons = [this] {
        for (const auto* button : {&continueButton, &continueButtonABTest, &playAgainButton}) {
            Present(*button, false, false);
        }
    };
    SetActiveIfPresent(environmentProgressContainer, false);
    switch (target) {
        case State::Result:
            // ResultRoutine leaves the panel scaled to 0 and SpinReady switches it off, so both
            // are undone here for the next visit.
            if (engine::Object* panel = winPanel.get()) {
                panel->transform().SetLocalScale(engine::Vector3(1.0f));
                panel->SetActive(true);
            }
            showWheel(false);
            for (const auto* button : {&spinButton, &collectButton, &rewardMultiplierButton}) {
                Present(*button, false, false);
            }
            hideEndButtons();
            SetActiveIfPresent(playAgainContainer, true);
            break;
        case State::SpinReady:
            showWheel(true);
            Present(spinButton, true, true);
            SetActiveIfPresent(winPanel, false);
            Present(collectButton, false, false);
            Present(rewardMultiplierButton, false, false);
            hideEndButtons();
            break;
        case State::Spinning:
            SetActiveIfPresent(wheelOfFortuneContainer, true);
            StartSpin();
            if (wheel) wheel->Show();
            Present(spinButton, false, false);
            // Shown but locked: bonus particles fly to this button, so it has to be in place while
            // the wheel turns.
            Present(collectButton, true, false);
            Present(rewardMultiplierButton, false, false);
            hideEndButtons();
            break;
        case State::CollectReady:
            showWheel(true);
            Present(spinButton, false, false);
            Present(collectButton, true, true);
            Present(rewardMultiplierButton, false, true);
            hideEndButtons();
            break;
        case State::Collecting:
            showWheel(true);
            Present(spinButton, false, false);
            Present(collectButton, true, false);
            Present(rewardMultiplierButton, false, false);
            hideEndButtons();
            break;
        case State::UpdateEnvironments:
            ShowEnvironmentIcons();
            SetActiveIfPresent(wheelOfFortuneContainer, false);
            Present(spinButton, false, false);
            Present(continueButton, false, false);
            Present(continueButtonABTest, true, false);
            Present(playAgainButton, false, false);
            Present(collectButton, false, false);
            Present(rewardMultiplierButton, false, false);
            // Undoes the hiding done before the switch. The next ChangeState hides the container
            // again, which is how the bar leaves the screen once it has filled.
            SetActiveIfPresent(environmentProgressContainer, true);
            StartEnvironmentBar();
            break;
        case State::ContinueReady:
            showWheel(true);
            Present(spinButton, false, false);
            Present(continueButton, true, true);
            Present(continueButtonABTest, false, false);
            Present(playAgainButton, PlayAgainReady(), true);
            Present(collectButton, false, false);
            Present(rewardMultiplierButton, false, false);
            break;
        case State::ContinueReadyAfterEnv:
            SetActiveIfPresent(wheelOfFortuneContainer, false);
            Present(spinButton, false, false);
            Present(continueButton, true, true);
            Present(continueButtonABTest, true, true);
            Present(playAgainButton, PlayAgainReady(), true);
            Present(collectButton, false, false);
            Present(rewardMultiplierButton, false, false);
            break;
    }
}

void BonusModeSuccessView::ShowEnvironmentIcons() {
    const EnvironmentManager* environments = EnvironmentManager::Instance();
    if (!environments) return;
    ShowEnvironmentIcon(currentEnvIcon, environments->GetCurrentEnvironment());
    ShowEnvironmentIcon(nextEnvIcon, environments->GetNextEnvironmentSettings());
}

void BonusModeSuccessView::StartEnvironmentBar() {
    // Two routines at once would both write the slider, and each would end by changing the state.
    // Without a manager the progress is taken as 0.
    StopCoroutine(m_EnvironmentBarC);
    const EnvironmentManager* environments = EnvironmentManager::Instance();
    m_EnvironmentBarC =
        StartCoroutine(EnvironmentBarRoutine(environments ? environments->getNextEnvironmentPercentage() : 0.0f));
}

// The bar shows the race before this one, then fills to the progress; a completed environment fills it whole.
engine::Routine BonusModeSuccessView::EnvironmentBarRoutine(float progress) {
    // With a progress of 0.6 the bar starts at about 0.4; with 0.1 the start is held at 0 instead
    // of going negative.
    if (engine::Slider* slider = environmentSlider.get()) {
        slider->SetValue(std::max(0.0f, progress - kOneRaceOfEnvironment));
    }
    // A progress of exactly 0 is read as an environment just completed. The start is 0 then too,
    // so with 0 as the target the bar would not move; it fills from 0 to 1 instead.
    const float target = progress == 0.0f ? 1.0f : progress;
    // The slider is looked up at each read and write, since it may be gone before the fill ends;
    // the empty optional reports that.
    co_await FillEnvironmentBar({[this]() -> std::optional<float> {
                                     const engine::Slider* slider = environmentSlider.get();
                                     return slider ? std::optional(slider->value()) : std::nullopt;
                                 },
                                 [this](float value) {
                                     if (engine::Slider* slider = environmentSlider.get()) slider->SetValue(value);
                                 }},
                                target);
    ChangeState(State::ContinueReadyAfterEnv);
}

// The prize is settled before the wheel turns: PickSliceIndex draws a slice from the rows and
// their weight total, and the wheel is told where to stop.
void BonusModeSuccessView::StartSpin() {
    WheelOfFortune* wheel = wheelOfFortune.get();
    if (!wheel || m_Rows.empty()) return;
    wheel->Spin(kSpinTurns, WheelRewards::PickSliceIndex(m_Rows, rewardWeightTotal));
}

// A spin is taken off when it starts, not when it lands. With a score of 3 the click leaves 2, the
// first two landings leave 1 and 0 as they start the next spins, and the third landing finds 0 and
// moves on to collecting.
void BonusModeSuccessView::UseOneSpin() {
    --spinCount;
    SetTextIfPresent(headerLabel, HeaderText(spinCount));
}

void BonusModeSuccessView::OnSpinClick() {
    UseOneSpin();
    ChangeState(State::Spinning);
}

// The total grows at once, while its label waits for the particles to land. The type is kept in
// dataType because the burst's end event carries no prize, and OnCurrencyExplosionComplete needs
// it to choose the label.
void BonusModeSuccessView::OnSpinComplete(const WheelOfFortune::WheelOfFortuneSegmentData& segment) {
    auto* burst = currencyExplosion.get();
    if (burst) burst->SetSprite(segment.Icon);
    dataType = segment.Type;
    // Stays null for a type that is neither bonus nor coin, which leads to the branch without a
    // burst.
    engine::RectTransform* to = nullptr;
    if (segment.Type == kBonus) {
        totalBonusPoints += segment.Amount;
        if (engine::Button* collect = collectButton.get()) to = &engine::RectTransform::On(collect->object());
    } else if (segment.Type == kCoin) {
        totalCoins += segment.Amount;
        if (engine::Text* coins = coinsAmount.get()) to = &coins->rectTransform();
    }
    const int particles = std::min(kMaxParticles, segment.Amount);
    engine::RectTransform* from = segment.IconTransform.get();
    // Nothing to fly (a shark slice, an amount of 0): the screen goes on as if a burst had landed.
    if (!burst || !to || !from || particles <= 0) {
        GoOnWithoutBurst();
        return;
    }
    burst->Trigger(particles, *from, *to);
}

// Joins the path of a landed burst, but through Invoke instead of a direct call, so the next spin
// is not started from inside the wheel's own stop handler.
void BonusModeSuccessView::GoOnWithoutBurst() {
    Invoke("GoOnWithoutBurst", 0.0f, [this] { OnCurrencyExplosionComplete(); });
}

void BonusModeSuccessView::OnCurrencyExplosionComplete() {
    if (dataType == kBonus) {
        UpdateCollectButtonLabel();
    } else {
        // Types other than bonus end here as well; for a slice without coins the label is
        // rewritten with an unchanged total.
        UpdateCoinsLabel();
    }
    // A score of 0 stands at -1 after the click, so a test for exactly 0 would miss the end and go
    // on spinning.
    if (spinCount <= 0) {
        ChangeState(State::CollectReady);
        return;
    }
    UseOneSpin();
    ChangeState(State::Spinning);
}

void BonusModeSuccessView::UpdateCollectButtonLabel() {
    if (engine::Text* label = collectButtonLabel.get()) BumpLabel(*label, fmt::format("{0}", totalBonusPoints));
}

void BonusModeSuccessView::UpdateCoinsLabel() {
    if (engine::Text* label = coinsAmount.get()) BumpLabel(*label, fmt::format("{0}", totalCoins));
}

// Credits the totals on the click, so the credit does not hang on the burst landing. Moving to
// Collecting locks the button within the same call, which keeps a second click from crediting the
// round again.
void BonusModeSuccessView::OnCollectClick() {
    if (auto* burst = collectExplosion.get()) burst->Trigger(std::min(kMaxParticles, totalBonusPoints));
    DataManager::HeldBonusPoints += totalBonusPoints;
    DataManager::SetGems(DataManager::Gems + totalCoins);
    ChangeState(State::Collecting);
    // No points, no particles: a burst of none would never land.
    if (totalBonusPoints <= 0) Invoke("CollectWithoutBurst", 0.0f, [this] { OnCollectExplosionComplete(); });
}

void BonusModeSuccessView::OnCollectExplosionComplete() { ChangeState(State::ContinueReady); }

void BonusModeSuccessView::OnContinueClick() {
    if (WheelCoordinator* coordinator = m_Coordinator.get()) coordinator->RestartContinueBtnClick();
}

// The answer comes later, when the view may be gone, so the callback holds a Ref and tests it. A
// video not watched to the end changes nothing, and the end buttons stay.
void BonusModeSuccessView::OnPlayAgainClick() {
    engine::Ref<BonusModeSuccessView> self(this);
    Halvex::ShowRewardedVideo(AdNames::Video_BounsModePlayAgain, [self](bool watched) {
        BonusModeSuccessView* view = self.get();
        if (!view || !watched) return;
        if (BonusModeLauncher* launcher = view->m_Launcher.get()) {
            launcher->PlayGameModeWithNewsfeedAction(kPlayTarget);
        } else {
            engine::Log::Warning("[BonusModeSuccessView] no bonus-mode launch to play again with");
        }
    });
}

// Spins without UseOneSpin, so the count and the header stay as they are and the prize joins the
// present totals.
void BonusModeSuccessView::OnSpinAgainClick() {
    engine::Ref<BonusModeSuccessView> self(this);
    Halvex::ShowRewardedVideo(AdNames::Video_BounsModePlayAgain, [self](bool watched) {
        if (BonusModeSuccessView* view = self.get(); view && watched) view->ChangeState(State::Spinning);
    });
}

// Doubles both totals, starting points included: 35 points and 50 coins become 70 and 100. The
// button is withdrawn before the answer is looked at, so an unwatched video uses up the offer too.
void BonusModeSuccessView::OnRewardMultiplierClick() {
    engine::Ref<BonusModeSuccessView> self(this);
    Halvex::ShowRewardedVideo(AdNames::Video_BounsModeMultiReward, [self](bool watched) {
        BonusModeSuccessView* view = self.get();
        if (!view) return;
        Present(view->rewardMultiplierButton, false, false);
        if (!watched) return;
        view->rewardMultiplierApplied = true;
        view->totalBonusPoints *= 2;
        view->totalCoins *= 2;
        view->UpdateCollectButtonLabel();
        view->UpdateCoinsLabel();
    });
}

}  // namespace Kestrune::UI::View
