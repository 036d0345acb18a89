/*
 * Runs the chest as two timed routines. Showing brings up the chest, its camera and backdrop, then
 * the claim button; claiming opens it, pays the coins, refreshes the success view's total and,
 * after a wait, hands over to the ending buttons and the environment popup before hiding
 * everything. m_Claimed ties the two together: a showing clears it and the first claim sets it. A
 * missing controller, view or manager is skipped, so the sequence still reaches its end.
 */
#include "screens/chest_manager.h"

#include <exception>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "flow/base/optional_object.h"
#include "flow/data_manager.h"
#include "flow/environment_manager.h"
#include "liveops/Config/config_manager.h"
#include "screens/optional_text.h"
#include "screens/score_manager.h"
#include "screens/success_view.h"

namespace PelmakChest {

namespace {

constexpr float kClaimButtonDelaySeconds = 1.0f;
constexpr float kOpeningSeconds = 1.0f;
constexpr float kShowRewardSeconds = 2.5f;

}  // namespace

void ChestManager::ShowChest() {
    // An earlier showing may still be waiting on its delay; left running, it would turn the claim
    // button on too early in this one.
    StopCoroutine(m_ShowChestC);
    m_Claimed = false;
    m_ShowChestC = StartCoroutine(ShowChestCoroutine());
}

void ChestManager::ClaimChest() {
    if (m_Claimed) {
        engine::Log::Warning("[ChestManager:ClaimChest] this chest is claimed; ignoring the claim");
        return;
    }
    // Set before the routine starts, so a second tap during the opening is already refused and the
    // reward is paid once.
    m_Claimed = true;
    StopCoroutine(m_ClaimChestC);
    m_ClaimChestC = StartCoroutine(ClaimChestCoroutine());
}

engine::Routine ChestManager::ShowChestCoroutine() {
    SetActiveIfPresent(ClaimButton, false);
    SetActiveIfPresent(ChestCamera, true);
    SetActiveIfPresent(BgCanvas, true);
    if (PelmakChestController* chest = Controller.get()) chest->ActivateChest(true);
    co_await engine::WaitSeconds(kClaimButtonDelaySeconds);
    SetActiveIfPresent(ClaimButton, true);
}

engine::Routine ChestManager::ClaimChestCoroutine() {
    SetActiveIfPresent(ClaimButton, false);
    if (PelmakChestController* chest = Controller.get()) chest->LaunchClaimBehaviour();
    co_await engine::WaitSeconds(kOpeningSeconds);
    if (PelmakChestController* chest = Controller.get()) chest->LaunchCoinsParticles();
    // A failure while the reward is read or stored is logged and goes no further. Let through, it
    // would end the routine here, and HideChestMenu would not run.
    try {
        PayReward();
    } catch (const std::exception& failure) {
        engine::Log::Info(fmt::format("<color=red>[ChestManager:ClaimChestCoroutine] {0}</color>", failure.what()));
    }
    // Read after the payment, so the text shows the new total, or the unchanged balance when
    // nothing was paid.
    if (const SuccessView* view = SuccessView::Instance()) {
        SetTextIfPresent(view->m_CoinsAmountText, std::to_string(DataManager::GetGems()));
    }
    co_await engine::WaitSeconds(kShowRewardSeconds);
    if (ScoreManager* score = ScoreManager::Instance()) score->ShowEndingButtons();
    if (EnvironmentManager* environments = EnvironmentManager::Instance()) environments->EnvironmentUnlockedPopup();
    HideChestMenu();
}

// A missing property reads as 0 with the configuration's own error line; a negative one pays nothing.
void ChestManager::PayReward() {
    const int reward = Pelmak::Config::ConfigManager::GetConfigProperty<int>(kRewardProperty);
    if (reward <= 0) return;
    // The sum stops at the int limit instead of wrapping: 2147483600 held plus a reward of 100
    // gives 2147483647.
    DataManager::SetGems(engine::Mathf::SaturatingAdd(DataManager::GetGems(), reward));
    engine::Log::Info("[ChestManager:PayReward] {} coins", reward);
}

void ChestManager::HideChestMenu() {
    SetActiveIfPresent(ClaimButton, false);
    SetActiveIfPresent(ChestCamera, false);
    SetActiveIfPresent(BgCanvas, false);
    if (PelmakChestController* chest = Controller.get()) chest->ActivateChest(false);
    if (const SuccessView* view = SuccessView::Instance()) {
        if (engine::RectTransform* dock = view->m_LeaderBoardDock.get()) dock->object().SetActive(true);
    }
    if (PelmakChestController* chest = Controller.get()) chest->ActivateRays(false);
}

}  // namespace PelmakChest
