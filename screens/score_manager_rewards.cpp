// The race's end: the race total fixed once, the collect paid once, the coins' flight and the way on.

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "edition/halvex.h"
#include "edition/my_ad.h"
#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/ui/selectable.h"
#include "flow/base/optional_object.h"
#include "flow/data_manager.h"
#include "race/player_controller.h"
#include "race/race_manager.h"
#include "screens/chest_manager.h"
#include "screens/optional_text.h"
#include "screens/score_manager.h"
#include "screens/success_view.h"
#include "screens/target_success_view.h"

namespace {

constexpr const char* kBonusModeVideo = "BounsModeMultiReward";
constexpr const char* kPlayAgainVideo = "TargetModePlayAgain";
constexpr const char* kTargetModeVideo = "TargetModeMultiReward";

void ShowBalance(const engine::Ref<engine::Text>& text, int balance) {
    SetTextIfPresent(text, std::to_string(balance));
}

void SetInteractableIfPresent(const engine::Ref<engine::Object>& object, bool interactable) {
    engine::Object* target = object.get();
    if (engine::Selectable* control = target ? target->GetComponent<engine::Selectable>() : nullptr) {
        control->SetInteractable(interactable);
    }
}

// The player's row's coin icon as the race director found it at the finish; the view's off-board source when
// no director has filled the rows.
engine::RectTransform* RewardCoinSource(const SuccessView& view) {
    const RaceManager* director = RaceManager::Instance();
    engine::RectTransform* source = director ? director->PlayerLeaderboardCoinTransform.get() : nullptr;
    return source ? source : view.OffLeaderboardCoinSource.get();
}

}  // namespace

int ScoreManager::PlaceBonusCoins(int place) const {
    return place >= 0 && place < 3 && place < static_cast<int>(m_First3Coins.size())
               ? m_First3Coins[static_cast<std::size_t>(place)]
               : 0;
}

int ScoreManager::PlayerRacePositionBonusCoins() {
    const PlayerController* player = Player();
    const int place = player ? player->currentRacePos : -1;
    if (place < 0) return 0;
    FixRaceTotal(PlaceBonusCoins(place));
    return m_TotalCurrentSessionCollectedCoins;
}

// Every later call, from a second row or the race's end, keeps the total the first one fixed.
void ScoreManager::FixRaceTotal(int placeBonus) {
    if (m_RaceTotalFixed) return;
    m_RaceTotalFixed = true;
    m_CurrentSessionBonusCoins += placeBonus;
    m_TotalCurrentSessionCollectedCoins = m_CurrentSessionBonusCoins + m_CurrentSessionCollectedCoins;
}

void ScoreManager::RaceFinished() {
    // A player outside the visible rows had no row to fix the total, and one never placed has no place bonus;
    // both are still paid what they earned.
    PlayerRacePositionBonusCoins();
    FixRaceTotal(0);
    // Each finished race has one collect of its own, also when no new menu set the score up in between.
    m_RewardPaid = false;
    m_CoinsBeforeSession = DataManager::GetGems();
    if (const TargetSuccessView* target = TargetSuccessView::Instance()) {
        ShowBalance(target->m_CoinsAmountText, m_CoinsBeforeSession);
        SetActiveIfPresent(target->m_RestartButton, false);
    }
    SuccessView* view = m_SuccessView.get();
    if (!view) return;
    ShowBalance(view->m_CoinsAmountText, m_CoinsBeforeSession);
    SetActiveIfPresent(view->m_RestartButton, false);
    SetActiveIfPresent(view->BonusModeContainer, false);
}

void ScoreManager::FinishCollectClicked(int multiplier) {
    if (m_RewardPaid) {
        engine::Log::Warning(
            fmt::format("[ScoreManager:FinishCollectClicked] this race's reward is paid; ignoring x{0}", multiplier));
        return;
    }
    m_RewardPaid = true;
    m_CoinsCollectedAmount = 0.0f;
    SuccessView* view = m_SuccessView.get();
    if (view) {
        if (BonusModesOn()) {
            SetActiveIfPresent(view->BonusModeContainer, false);
        } else {
            SetActiveIfPresent(view->m_RestartButton, true);
            SetInteractableIfPresent(view->m_RestartButton, false);
        }
        if (CollectButtons* buttons = view->m_CollectButtons.get()) buttons->OnButtonClicked();
    }
    m_MultipliedCurrentSessionCollectedCoins = multiplier * m_TotalCurrentSessionCollectedCoins;
    CoinFinishRewardContainer* reward = view ? view->m_CoinFinishRewardContainer.get() : nullptr;
    if (engine::RectTransform* source = view ? RewardCoinSource(*view) : nullptr; reward && source) {
        reward->AnimateCoins(kRewardBurstCoins, *source);
    }
    m_Coordinator.PlayHaptic(engine::HapticKind::LightImpact);
    if (EnvironmentManager* environments = Environments()) environments->LevelPassed();
    // A balance near the int maximum stays there rather than wrapping negative.
    const int balance = engine::Mathf::SaturatingAdd(DataManager::GetGems(), m_MultipliedCurrentSessionCollectedCoins);
    DataManager::SetGems(balance);
}

void ScoreManager::FinishCollectClickedRV() {
    CollectWithVideo(kDoubleVideo, [this](int multiplier) { FinishCollectClicked(multiplier); });
}

// A race that completes an environment ends on the chest, whose claim brings the ending buttons. Coins that land
// after the view was left (the new environment's popup leaves at once) bring neither over the next screen.
void ScoreManager::OnEveryCoinCollected() {
    SuccessView* view = m_SuccessView.get();
    if (!view || !view->IsVisible()) return;
    ShowBalance(view->m_CoinsAmountText, DataManager::GetGems());
    const EnvironmentManager* environments = Environments();
    PelmakChest::ChestManager* chest = PelmakChest::ChestManager::Instance.get();
    if (chest && environments && environments->getNextEnvironmentPercentage() == 0.0f) {
        chest->ShowChest();
    } else {
        ShowEndingButtons();
    }
}

void ScoreManager::ShowEndingButtons() {
    SuccessView* view = m_SuccessView.get();
    if (!view) return;
    if (BonusModeOffered(kBonusModeVideo)) {
        SetActiveIfPresent(view->BonusModeContainer, true);
    } else {
        SetActiveIfPresent(view->m_RestartButton, true);
    }
}

void ScoreManager::EnableContinueBtn() {
    if (const TargetSuccessView* target = TargetSuccessView::Instance()) {
        SetInteractableIfPresent(target->m_RestartButton, true);
    }
    SuccessView* view = m_SuccessView.get();
    if (!view) return;
    if (BonusModeOffered(kPlayAgainVideo)) {
        SetActiveIfPresent(view->BonusModeContainer, true);
    } else {
        SetInteractableIfPresent(view->m_RestartButton, true);
    }
}

bool ScoreManager::BonusModesOn() {
    const ScoreCoordinator* coordinator = m_ScoreCoordinator.get();
    return coordinator && coordinator->IsBonusModeEnabled();
}

bool ScoreManager::BonusModeOffered(const char* video) { return BonusModesOn() && MyAD::IsVideoReady(video, false); }

void ScoreManager::FinishCollectAnimationCallBack(int coinsInFlight) {
    const SuccessView* view = m_SuccessView.get();
    RollUp(view ? view->m_CoinsAmountText : nullptr, coinsInFlight);
}

void ScoreManager::FinishCollectAnimationCallBackTargetMode(int coinsInFlight) {
    const TargetSuccessView* view = TargetSuccessView::Instance();
    RollUp(view ? view->m_CoinsAmountText : nullptr, coinsInFlight);
}

void ScoreManager::RollUp(const engine::Ref<engine::Text>& text, int coinsInFlight) {
    m_CoinsCollectedAmount += 1.0f;
    // With nothing in flight there is no share to roll up: the whole new balance shows.
    const float landed = coinsInFlight > 0 ? m_CoinsCollectedAmount / static_cast<float>(coinsInFlight) : 1.0f;
    const float reward = static_cast<float>(m_MultipliedCurrentSessionCollectedCoins);
    const int rolledUp = static_cast<int>(std::floor(landed * reward));
    ShowBalance(text, engine::Mathf::SaturatingAdd(m_CoinsBeforeSession, rolledUp));
}

// The bonus runs' collects: their coins were paid at pickup, so the burst and the continue are all there is.
void ScoreManager::TargetModeFinishCollectClicked(int multiplier) {
    BonusRunCollect(multiplier);
    engine::Log::Info(fmt::format("<color=cyan>[ScoreManager:TargetModeFinishCollectClicked] {0}</color>",
                                  m_MultipliedCurrentSessionCollectedCoins));
}

void ScoreManager::BonusModeFinishCollectClicked(int multiplier) { BonusRunCollect(multiplier); }

void ScoreManager::TargetModeFinishCollectClickedRV() {
    CollectWithVideo(kTargetModeVideo, [this](int multiplier) { TargetModeFinishCollectClicked(multiplier); });
}

void ScoreManager::BonusModeFinishCollectClickedRV() {
    CollectWithVideo(kBonusModeVideo, [this](int multiplier) { BonusModeFinishCollectClicked(multiplier); });
}

void ScoreManager::OnEveryCoinCollectedTargetMode() {
    if (const TargetSuccessView* view = TargetSuccessView::Instance()) {
        ShowBalance(view->m_CoinsAmountText, DataManager::GetGems());
    }
}

void ScoreManager::BonusRunCollect(int multiplier) {
    m_CoinsCollectedAmount = 0.0f;
    TargetSuccessView* view = TargetSuccessView::Instance();
    if (view) SetActiveIfPresent(view->m_RestartButton, true);
    m_Coordinator.PlayHaptic(engine::HapticKind::LightImpact);
    if (EnvironmentManager* environments = Environments()) environments->LevelPassed();
    m_MultipliedCurrentSessionCollectedCoins = multiplier * TargetModeScore;
    Pelmak::UI::PonCurrencyExplosion* burst = view ? view->TargetModeCurrencyExploder.get() : nullptr;
    if (burst) burst->Trigger(std::min(m_MultipliedCurrentSessionCollectedCoins, kRewardBurstCoins));
}

// A watched video doubles the collect; any other answer collects once.
void ScoreManager::CollectWithVideo(const char* video, std::function<void(int multiplier)> collect) {
    Halvex::ShowRewardedVideo(video, [collect = std::move(collect)](bool watched) {
        engine::Log::Info(std::string("RV DISPLAY SUCCESS : ") + (watched ? "True" : "False"));
        collect(watched ? 2 : 1);
    });
}
