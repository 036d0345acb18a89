#include "screens/game_view.h"

#include "engine/time/time.h"
#include "flow/base/optional_object.h"
#include "race/coordinator_view.h"

namespace {

constexpr float kInstructionSeconds = 2.0f;  // game time at full alpha

}  // namespace

void GameView::Show() {
    View<GameView>::Show();
    const GameMode mode = CoordinatorView().CurrentGameMode();
    if (engine::Animator* killCounter = m_KilledScoreAnim.get()) {
        killCounter->object().SetActive(mode != GameMode::Endless && mode != GameMode::TargetMode);
    }
}

void GameView::ShowInstr(GameMode mode) {
    engine::CanvasGroup* box = m_InstructionBox.get();
    if (!box) return;
    StopCoroutine(m_InstructionC);
    if (mode == GameMode::TargetMode) {
        m_InstructionC = StartCoroutine(InstructionRoutine());
        return;
    }
    box->object().SetActive(false);
    box->alpha = 0.0f;
}

engine::Routine GameView::InstructionRoutine() {
    engine::CanvasGroup* box = m_InstructionBox.get();
    box->object().SetActive(true);
    box->alpha = 1.0f;
    co_await engine::WaitSeconds(kInstructionSeconds);
    for (float alpha = 1.0f; alpha > 0.0f; alpha -= engine::Time::deltaTime()) {
        if (engine::CanvasGroup* shown = m_InstructionBox.get()) shown->alpha = alpha;
        co_await engine::NextFrame();
    }
    if (engine::CanvasGroup* shown = m_InstructionBox.get()) shown->object().SetActive(false);
}

void GameView::ShowCountdown() { SetActiveIfPresent(m_Countdown, true); }

void GameView::HideCountdown() { SetActiveIfPresent(m_Countdown, false); }

void GameView::SetCounterText(const std::string& text) {
    if (engine::Text* counter = m_CounterText.get()) counter->SetText(text);
}

void GameView::SetRaceNumber(int raceNumber) {
    if (engine::Text* text = m_GameRaceNumText.get()) text->SetText(std::to_string(raceNumber));
}

void GameView::SetSizeUpMultiplier(int size) {
    const std::string text = "BIGGER\nx" + std::to_string(size + 1);
    for (const auto& label : m_SizeUpTexts) {
        if (engine::Text* target = label.get()) target->SetText(text);
    }
}

void GameView::HideSizeUp() { SetActiveIfPresent(m_SizeUpContainer, false); }

void GameView::ShowFlipHint() { SetActiveIfPresent(m_ReleaseToStopFlipping, true); }

void GameView::HideFlipHint() { SetActiveIfPresent(m_ReleaseToStopFlipping, false); }
