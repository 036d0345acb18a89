// The race-won view's ranking rows, filled by the race director through the coordinator.

#include "engine/time/time.h"
#include "flow/base/optional_object.h"
#include "flow/coordinator/game_manager.h"
#include "screens/leader_board_pos_ui.h"
#include "screens/success_view.h"

// Valid rows for the methods below run from 0 to this count minus one.
int GameManager::ResultRowCount() { return static_cast<int>(m_SuccessView->m_LeaderBoardPosUIs.size()); }

// A row outside the list, or an empty slot in it, is skipped without a message.
void GameManager::ShowResultRow(int row, bool isPlayer, const std::string& nickname, int coins, int kills) {
    LeaderBoardPosUI* shown = ResultRow(row);
    if (!shown) return;
    shown->object().SetActive(true);
    shown->ShowPosition(isPlayer, nickname, coins, kills);
}

void GameManager::HideResultRow(int row) {
    if (LeaderBoardPosUI* hidden = ResultRow(row)) hidden->object().SetActive(false);
}

void GameManager::MarkMostKills(int row) {
    if (LeaderBoardPosUI* marked = ResultRow(row)) marked->SetMaxKills();
}

// A time scale of 0 would give the panel no speed to divide by: it plays at its own speed then.
void GameManager::PlayRaceFinishedPanel(bool success) {
    const float scale = engine::Time::timeScale();
    if (engine::Animator* panel = m_SuccessView->m_RaceFinishedPanelAnim.get()) {
        // The inverse cancels the time scale: at 0.25 the speed is 4, and 4 times 0.25 is 1, so
        // slow motion does not slow the panel.
        panel->speed = scale > 0.0f ? 1.0f / scale : 1.0f;
    }
    SetActiveIfPresent(m_SuccessView->m_VictoryLenta, success);
}

engine::RectTransform* GameManager::ResultRowCoinImage(int row) {
    const LeaderBoardPosUI* shown = ResultRow(row);
    return shown ? shown->CoinTransform() : nullptr;
}

// The row, its parent and the parent's rectangle may each be missing, and each case ends in null
// for the caller to test.
engine::RectTransform* GameManager::ResultRowContainer(int row) {
    const LeaderBoardPosUI* shown = ResultRow(row);
    engine::Transform* parent = shown ? shown->transform().parent() : nullptr;
    return parent ? parent->object().GetComponent<engine::RectTransform>() : nullptr;
}

engine::RectTransform* GameManager::OffBoardCoinSource() { return m_SuccessView->OffLeaderboardCoinSource.get(); }

// The one place where a row index is checked. A negative index, one past the end and an empty slot
// give null, so callers need a single test.
LeaderBoardPosUI* GameManager::ResultRow(int row) const {
    const auto& rows = m_SuccessView->m_LeaderBoardPosUIs;
    return row >= 0 && row < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(row)].get() : nullptr;
}
