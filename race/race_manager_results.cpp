#include <algorithm>
#include <string>

#include "engine/math/mathf.h"
#include "engine/platform/services.h"
#include "flow/data_manager.h"
#include "flow/environment_manager.h"
#include "race/path_follower.h"
#include "race/player_controller.h"
#include "race/race_manager.h"

void RaceManager::RaceFinished(bool /*isRaceFinishedWithTrigger*/) {
    const auto player = std::find(CharactersPositions.rbegin(), CharactersPositions.rend(), kPlayerId);
    // The last occurrence's index is its distance from the reversed end, less one.
    const int place = player == CharactersPositions.rend()
                          ? static_cast<int>(CharactersPositions.size())
                          : static_cast<int>(std::distance(player, CharactersPositions.rend()));
    IsRaceSuccess = true;
    IsFirst = place == 1;
    FillResultRows();
    UpdateLast10Plays(IsRaceSuccess, false);
    if (RaceScore* score = m_Score.get()) score->RaceFinished();
}

// One row a racer in race order, as many as the view has; rows beyond the racers are hidden. Of equal kill counts
// the earlier row holds the badge.
void RaceManager::FillResultRows() {
    RaceResultBoard* board = m_ResultBoard.get();
    if (!board) return;
    RaceScore* score = m_Score.get();
    const int playerCoins = score ? score->PlayerRacePositionBonusCoins() : 0;
    const CharController* racer = PlayerRacer();
    int mostKillsRow = -1;
    int mostKills = -1;
    for (int row = 0; row < board->ResultRowCount(); ++row) {
        if (row >= static_cast<int>(CharactersPositions.size())) {
            board->HideResultRow(row);
            continue;
        }
        // A bot's row needs its nickname from the bot controllers; until they run, the order holds the player alone.
        if (CharactersPositions[static_cast<std::size_t>(row)] != kPlayerId) {
            board->HideResultRow(row);
            continue;
        }
        const int kills = racer ? racer->KilledAmount : 0;
        board->ShowResultRow(row, true, DataManager::GetNickName(), playerCoins, kills);
        if (kills > mostKills) {
            mostKills = kills;
            mostKillsRow = row;
        }
    }
    board->PlayRaceFinishedPanel(IsRaceSuccess);
    if (mostKillsRow >= 0) board->MarkMostKills(mostKillsRow);
}

void RaceManager::RecordGameStatus() {
    if (const PathFollower* follower = FollowerOf(kPlayerId)) PlayerPositionBeforeJump = follower->FollowerDistancePassed;
    const PlayerController* player = PlayerController::Instance();
    PlayerRacePosBeforeJump = player ? player->currentRacePos : -1;
}

// The player goes back to its last jump (the start in target mode) and the order it had there; the routines the
// knock-out stopped run again.
void RaceManager::ReviveScene() {
    PlayerController* player = PlayerController::Instance();
    if (!player) return;
    const bool targetMode = Mode() == GameMode::TargetMode;
    player->ReviveCharacter(targetMode ? 0.0f : PlayerPositionBeforeJump);
    const int place = targetMode ? 0 : PlayerRacePosBeforeJump;
    // A player never placed at its jump (a bonus mode first in the session) keeps the order the sort finds.
    if (place >= 0) {
        RestoreOrder(kPlayerId, place);
        player->SetRacePosition(place);
    }
    StartRaceRoutines();
}

// `racerId` goes to `place`; the others keep their order around it, so every racer stays in the list once.
void RaceManager::RestoreOrder(int racerId, int place) {
    const auto at = std::find(CharactersPositions.begin(), CharactersPositions.end(), racerId);
    if (at != CharactersPositions.end()) CharactersPositions.erase(at);
    const auto index = static_cast<std::size_t>(std::min<int>(place, static_cast<int>(CharactersPositions.size())));
    CharactersPositions.insert(CharactersPositions.begin() + static_cast<std::ptrdiff_t>(index), racerId);
}

void RaceManager::GameOver() { UpdateLast10Plays(false, true); }

void RaceManager::UpdateLast10Plays(bool won, bool isGameOver) {
    const bool wonRace = won && !isGameOver;
    m_Last10Games.insert(m_Last10Games.begin(), wonRace);
    if (m_Last10Games.size() > kLastGamesCount) m_Last10Games.erase(m_Last10Games.begin() + kLastGamesCount);
    RaceSettings& record = DataManager::GetRaceSettings();
    record.last10Plays = m_Last10Games;
    if (wonRace) {
        record.RaceNum = engine::Mathf::SaturatingAdd(record.RaceNum, 1);
        engine::Services::Analytics().Progression(engine::ProgressionStatus::Complete,
                                                  "game:level:" + std::to_string(record.RaceNum), 0);
        record.EnvironmentProgress = engine::Mathf::SaturatingAdd(record.EnvironmentProgress, 1);
        if (const EnvironmentManager* environments = EnvironmentManager::Instance()) {
            AdvanceEnvironment(record, *environments);
        }
    }
    DataManager::SetRaceSettings(record);
}

void RaceManager::AdvanceEnvironment(RaceSettings& record, const EnvironmentManager& environments) {
    if (record.EnvironmentProgress < environments.M_EnvironmentsDeltaLevels) return;
    record.EnvironmentProgress = 0;
    ++record.CurrentEnvironment;
    if (record.CompletedEnvironment < record.CurrentEnvironment) ++record.CompletedEnvironment;
    if (record.CurrentEnvironment >= environments.m_EnvAmount) {
        record.CurrentEnvironment = 0;
        record.HasCompletedAllEnvironments = true;
    }
}
