#include "screens/game_view.h"

void GameView::ShowInstr(GameMode mode) {
    engine::CanvasGroup* box = m_InstructionBox.get();
    if (!box) return;
    const bool targetMode = mode == GameMode::TargetMode;
    box->object().SetActive(targetMode);
    box->alpha = targetMode ? 1.0f : 0.0f;
}
