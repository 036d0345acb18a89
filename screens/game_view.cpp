#include "screens/game_view.h"

#include "engine/time/time.h"
#include "race/race_coordinator.h"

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
