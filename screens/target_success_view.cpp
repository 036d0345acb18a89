/*
 * Fills the result labels of a run, either with score, coins and total or with the score alone,
 * after choosing the banner for the mode. The FAILURE phase shows the view and any other phase
 * hides it. Showing it also makes the collect buttons decide what to display.
 */
#include "screens/target_success_view.h"

#include <stdexcept>
#include <string>

#include "flow/base/optional_object.h"
#include "screens/optional_text.h"

void TargetSuccessView::Awake() {
    View<TargetSuccessView>::Awake();
    m_CollectButtons = GetComponentInChildren<CollectButtons>(true);
    m_CoinFinishRewardContainer = GetComponentInChildren<CoinFinishRewardContainer>(true);
}

void TargetSuccessView::Show() {
    View<TargetSuccessView>::Show();
    if (CollectButtons* buttons = m_CollectButtons.get()) buttons->CheckWhatButtonToDisplay();
}

void TargetSuccessView::SetBanner(GameMode mode) {
    // All three banners are set on each call, so the previous mode's banner cannot linger; Normal
    // matches none and hides them all.
    SetActiveIfPresent(m_TargetModeBanner, mode == GameMode::TargetMode);
    SetActiveIfPresent(m_EndlessModeBanner, mode == GameMode::Endless);
    SetActiveIfPresent(m_BowlingModeBanner, mode == GameMode::BowlingMode);
}

void TargetSuccessView::SetValues(GameMode mode, int score, int coins) {
    SetBanner(mode);
    SetActiveIfPresent(m_CoinsContainer, true);
    SetTextIfPresent(m_CoinsLabel, std::to_string(coins));
    SetTextIfPresent(m_ScoreLabel, std::to_string(score));
    // A score of 120 with 30 coins gives a total of 150.
    SetTextIfPresent(m_TotalLabel, std::to_string(score + coins));
}

void TargetSuccessView::SetValues(GameMode mode, int score) {
    SetBanner(mode);
    switch (mode) {
        case GameMode::Normal:
        case GameMode::Endless:
        case GameMode::BowlingMode: SetActiveIfPresent(m_CoinsContainer, false); break;
        // The coins line keeps the visibility and text it already had.
        case GameMode::TargetMode: break;
        // By this point the banners are already hidden, while the labels still hold their old
        // text.
        default: throw std::out_of_range("gameMode");
    }
    SetTextIfPresent(m_ScoreLabel, std::to_string(score));
    SetTextIfPresent(m_TotalLabel, std::to_string(score));
}

void TargetSuccessView::OnGamePhaseChanged(GamePhase phase) {
    if (phase == GamePhase::FAILURE) {
        Show();
    } else {
        Hide();
    }
}
