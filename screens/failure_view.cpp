/*
 * Shows itself in the failure phase, hides in every other one, and writes the values it is handed
 * into its widgets, skipping those not assigned.
 */
#include "screens/failure_view.h"

#include "flow/base/optional_object.h"

void FailureView::OnGamePhaseChanged(GamePhase phase) {
    if (phase == GamePhase::FAILURE) {
        Show();
    } else {
        Hide();
    }
}

void FailureView::SetCompletedText(const std::string& text) {
    if (engine::Text* label = m_GameOverPercentText.get()) label->SetText(text);
}

void FailureView::SetKillCount(int kills) {
    if (engine::Text* label = m_GameOverKillsAmount.get()) label->SetText(std::to_string(kills));
}

void FailureView::ShowReviveButton(bool shown) { SetActiveIfPresent(m_ReviveBtn, shown); }

// The fraction is passed on as given, with no clamping here: 0.25 asks for a quarter fill.
void FailureView::SetReviveTimeLeft(float fraction) {
    if (engine::Image* loading = m_ReviveLoading.get()) loading->SetFillAmount(fraction);
}
