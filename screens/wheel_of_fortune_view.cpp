/*
 * Runs one visit to the wheel, from the first spin through the optional video spin to the payout.
 * Clicks, the wheel's stop and the ends of the coin bursts arrive as callbacks, which move the
 * screen on through ChangeState until the continue button closes it. A stop on coins or bonus
 * points only adds to the visit's totals; the player's balance changes in CreditVisit, reached
 * from the collect button or the prize panel. The rows sorted in SetValues feed both the slices
 * and the draw, so a drawn index names the same slice on the wheel.
 */
#include "screens/wheel_of_fortune_view.h"

#include <algorithm>

#include "edition/ad_names.h"
#include "edition/halvex.h"
#include "edition/my_ad.h"
#include "engine/core/log.h"
#include "flow/base/optional_object.h"
#include "flow/data_manager.h"
#include "screens/label_bump.h"
#include "screens/notification_manager.h"
#include "screens/score_manager.h"
#include "screens/wheel_spin_clock.h"

namespace Kestrune::UI::View {

namespace {

constexpr int kMaxRewardParticles = 20;
constexpr int kMinCollectParticles = 20;

void Present(const engine::Ref<engine::Button>& button, bool shown, bool usable) {
    engine::Button* control = button.get();
    if (!control) return;
    control->object().SetActive(shown);
    control->SetInteractable(usable);
}

void Bind(const engine::Ref<engine::Button>& button, std::function<void()> click) {
    if (engine::Button* control = button.get()) control->onClick.Add(std::move(click));
}

}  // namespace

void WheelOfFortuneView::Awake() {
    ::View<WheelOfFortuneView>::Awake();
    // Handlers are added rather than replaced, so this belongs in Awake; a second call would run
    // every click twice.
    BindControls();
    SetActiveIfPresent(prizePanelContainer, false);
}

void WheelOfFortuneView::BindControls() {
    Bind(prizeContinueButton, [this] { OnPrizeCollectClick(); });
    Bind(collectButton, [this] { OnCollectClick(); });
    Bind(spinButton, [this] { OnSpinButtonClick(); });
    Bind(spinAgainButton, [this] { OnSpinAgainClick(); });
    Bind(continueButton, [this] { OnContinueClick(); });
    if (WheelOfFortune* wheel = wheelOfFortune.get()) {
        wheel->SpinComplete.Add([this](WheelOfFortune& source, const WheelOfFortune::WheelOfFortuneSegmentData& segment) {
            OnSpinComplete(source, segment);
        });
    }
    if (auto* burst = currencyExplosion.get()) {
        burst->ExplosionComplete.Add([this](Pelmak::UI::PonCurrencyExplosion&) { OnCurrencyExplosionComplete(); });
    }
    if (auto* burst = collectExplosion.get()) {
        burst->ExplosionComplete.Add([this](Pelmak::UI::PonCurrencyExplosion&) { OnCollectExplosionComplete(); });
    }
}

bool WheelOfFortuneView::HasRewards() { return !WheelRewards::Rows().empty(); }

void WheelOfFortuneView::Show() {
    ::View<WheelOfFortuneView>::Show();
    hasWatchedExtraSpinRV = false;
    SetValues();
    ChangeState(State::SpinReady);
}

void WheelOfFortuneView::SetValues() {
    totalCoins = 0;
    if (engine::Text* coins = coinsAmount.get()) coins->SetText("0");
    totalBonusPoints = 0;
    UpdateCollectButtonLabel();
    cmWheelRewards = WheelRewards::SortedByIndex(WheelRewards::Rows());
    // The total must come from the same rows as the draw, or SliceIndexFor could run past the last
    // weight and fall back to slice 0.
    rewardWeightTotal = WheelRewards::WeightTotal(cmWheelRewards);
    if (WheelOfFortune* wheel = wheelOfFortune.get()) wheel->Populate(WheelRewards::Segments(cmWheelRewards, true));
}

// Each change starts from the same base, with the wheel shown and the prize panel and the four
// buttons off; the case then turns on what its state needs. A new state therefore lists only its
// own additions.
void WheelOfFortuneView::ChangeState(State target) {
    SetActiveIfPresent(prizePanelContainer, false);
    SetActiveIfPresent(wheelOfFortuneContainer, true);
    if (WheelOfFortune* wheel = wheelOfFortune.get()) wheel->Show();
    for (const auto* button : {&spinButton, &collectButton, &continueButton, &spinAgainButton}) {
        Present(*button, false, false);
    }
    switch (target) {
        case State::SpinReady:
            Present(spinButton, true, true);
            break;
        case State::Spinning:
            StartSpin();
            Present(collectButton, true, false);
            ShowSpinAgain(false);
            break;
        case State::CollectReady:
            Present(collectButton, true, true);
            ShowSpinAgain(true);
            break;
        case State::Collecting:
            Present(collectButton, true, false);
            ShowSpinAgain(false);
            break;
        case State::ContinueReady:
            Present(continueButton, true, true);
            break;
        case State::PrizePanel:
            // Continue is shown but dead here: the way on is the panel's own button, which pays
            // the totals first.
            Present(continueButton, true, false);
            SetActiveIfPresent(prizePanelContainer, true);
            break;
    }
}

void WheelOfFortuneView::ShowSpinAgain(bool usable) {
    if (!hasWatchedExtraSpinRV) Present(spinAgainButton, true, usable);
}

void WheelOfFortuneView::StartSpin() {
    WheelOfFortune* wheel = wheelOfFortune.get();
    // An empty list has no slice to draw, yet the draw would still return index 0.
    if (!wheel || cmWheelRewards.empty()) return;
    wheel->Spin(minTurnCount, WheelRewards::PickSliceIndex(cmWheelRewards, rewardWeightTotal));
}

void WheelOfFortuneView::OnSpinButtonClick() {
    // The cooldown starts at the press, before the wheel stops.
    WheelSpinClock::RecordSpin();
    // The extra spin enters Spinning without passing through this method, so it leaves the
    // cooldown alone.
    ChangeState(State::Spinning);
}

void WheelOfFortuneView::OnSpinComplete(WheelOfFortune& /*source*/,
                                        const WheelOfFortune::WheelOfFortuneSegmentData& segment) {
    auto* burst = currencyExplosion.get();
    if (burst) burst->SetSprite(segment.Icon);
    dataType = segment.Type;
    if (segment.Type == Shark) {
        if (WheelCoordinator* coordinator = m_Coordinator.get()) coordinator->GiveSharkAtStart();
        ChangeState(State::PrizePanel);
        return;
    }
    if (segment.Type == Bonus) {
        totalBonusPoints += segment.Amount;
    } else if (segment.Type == Coin) {
        totalCoins += segment.Amount;
        engine::Log::Info("Total coins: {0}", totalCoins);
    } else {
        engine::Log::Warning("[WheelOfFortuneView] a slice of unknown type \"{}\" pays nothing", segment.Type);
        GoOnWithoutBurst();
        return;
    }
    // Amounts of 500 and 5 give 20 and 5 particles; zero or less gives no burst.
    const int particles = std::min(kMaxRewardParticles, segment.Amount);
    engine::RectTransform* from = segment.IconTransform.get();
    engine::Button* to = collectButton.get();
    // The reward is already in the totals, so a missing burst, icon or button costs only the
    // animation.
    if (!burst || particles <= 0 || !from || !to) {
        GoOnWithoutBurst();
        return;
    }
    burst->Trigger(particles, *from, engine::RectTransform::On(to->object()));
}

void WheelOfFortuneView::GoOnWithoutBurst() {
    Invoke("GoOnWithoutBurst", 0.0f, [this] { OnCurrencyExplosionComplete(); });
}

// The common end of a paying stop, with or without a burst. The label takes the new total only
// now, so the number changes after the coins have flown.
void WheelOfFortuneView::OnCurrencyExplosionComplete() {
    UpdateCollectButtonLabel();
    ChangeState(State::CollectReady);
}

void WheelOfFortuneView::UpdateCollectButtonLabel() {
    engine::Log::Info("Update label {0}", totalCoins);
    if (engine::Text* label = collectButtonLabel.get()) BumpLabel(*label, std::to_string(totalCoins));
}

void WheelOfFortuneView::OnCollectClick() {
    // Coins do not affect the particle count: 35 bonus points give 35 particles, and 5 give 20.
    if (auto* burst = collectExplosion.get()) burst->Trigger(std::max(kMinCollectParticles, totalBonusPoints));
    CreditVisit();
    ChangeState(State::Collecting);
}

// Pays the totals but does not clear them. After a collect neither the collect button nor the
// extra spin becomes usable again in this visit, and the prize path clears the totals itself, so
// nothing is paid twice.
void WheelOfFortuneView::CreditVisit() {
    DataManager::HeldBonusPoints += totalBonusPoints;
    DataManager::SetGems(DataManager::Gems + totalCoins);
    if (ScoreManager* score = ScoreManager::Instance()) score->RefreshCoinsAmountText();
}

void WheelOfFortuneView::OnCollectExplosionComplete() { ChangeState(State::ContinueReady); }

void WheelOfFortuneView::OnSpinAgainClick() {
    if (!MyAD::IsVideoReady(AdNames::Video_BounsModeSpinAgain)) return;
    engine::Ref<WheelOfFortuneView> self(this);
    Halvex::ShowRewardedVideo(AdNames::Video_BounsModeSpinAgain, [self](bool watched) {
        // The view may be gone when the video ends, so it is looked up again; an unwatched video
        // leaves the screen as it was.
        WheelOfFortuneView* view = self.get();
        if (!view || !watched) return;
        // Set before ChangeState, which reads it through ShowSpinAgain and so keeps the offer
        // hidden for the rest of the visit. The totals are kept, so the extra win adds to the
        // first.
        view->hasWatchedExtraSpinRV = true;
        view->ChangeState(State::Spinning);
    });
}

void WheelOfFortuneView::OnPrizeCollectClick() {
    // What the visit won before the shark is paid here too, or an extra spin on the shark would lose it.
    CreditVisit();
    totalCoins = 0;
    totalBonusPoints = 0;
    ChangeState(State::ContinueReady);
}

void WheelOfFortuneView::OnContinueClick() {
    NotificationManager::LocalNotification();
    if (WheelCoordinator* coordinator = m_Coordinator.get()) coordinator->CloseWheelOfFortune();
}

}  // namespace Kestrune::UI::View
