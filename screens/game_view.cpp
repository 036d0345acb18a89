/*
 * Writes the race display piece by piece: callers push a value or a visibility and the methods
 * pass it to the widgets. Nothing here reads the state of the race, and a missing widget turns its
 * call into nothing.
 */
#include "screens/game_view.h"

#include "flow/base/optional_object.h"

void GameView::ShowInstr(GameMode mode) {
    engine::CanvasGroup* box = m_InstructionBox.get();
    if (!box) return;
    const bool targetMode = mode == GameMode::TargetMode;
    box->object().SetActive(targetMode);
    box->alpha = targetMode ? 1.0f : 0.0f;
}

void GameView::ShowCountdown() { SetActiveIfPresent(m_Countdown, true); }

void GameView::HideCountdown() { SetActiveIfPresent(m_Countdown, false); }

void GameView::SetCounterText(const std::string& text) {
    if (engine::Text* counter = m_CounterText.get()) counter->SetText(text);
}

void GameView::SetRaceNumber(int raceNumber) {
    if (engine::Text* text = m_GameRaceNumText.get()) text->SetText(std::to_string(raceNumber));
}

// Changes the labels alone and leaves the container's visibility as it is. A size of 0 reads x1
// and 3 reads x4; empty entries in the list are skipped.
void GameView::SetSizeUpMultiplier(int size) {
    const std::string text = "BIGGER\nx" + std::to_string(size + 1);
    for (const auto& label : m_SizeUpTexts) {
        if (engine::Text* target = label.get()) target->SetText(text);
    }
}

void GameView::HideSizeUp() { SetActiveIfPresent(m_SizeUpContainer, false); }

void GameView::ShowFlipHint() { SetActiveIfPresent(m_ReleaseToStopFlipping, true); }

void GameView::HideFlipHint() { SetActiveIfPresent(m_ReleaseToStopFlipping, false); }
