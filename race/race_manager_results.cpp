#include <algorithm>
#include <string>

#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/platform/services.h"
#include "flow/data_manager.h"
#include "flow/environment_manager.h"
#include "race/bot_controller.h"
#include "race/bot_manager.h"
#include "race/path_follower.h"
#include "race/player_controller.h"
#include "race/race_manager.h"

namespace {

constexpr int kManyKills = 7;        // a player with more kills than this sees bots of up to 6 kills
constexpr int kManyKillsBound = 7;   // exclusive
constexpr int kFewKillsBound = 5;    // exclusive: up to 4 kills
constexpr int kBotCoinsSpread = 20;  // exclusive

}  // namespace

// A player that flew into the pool ranks after every bot that had finished by then, a bot of the same time
// first; the distance sort knows nothing of finish times.
void RaceManager::RaceFinished(bool isRaceFinishedWithTrigger) {
    if (isRaceFinishedWithTrigger) {
        const PlayerController* controller = PlayerController::Instance();
        const float finishTime = controller ? controller->RaceFinishTime : 0.0f;
        std::erase(CharactersPositions, kPlayerId);
        int finishedBefore = 0;
        for (int id = 0; id < BotsCount(); ++id) {
            const BotController* bot = BotAt(id);
            if (bot && bot->FinishedRace && bot->RaceFinishTime <= finishTime) ++finishedBefore;
        }
        const auto at = std::min<std::size_t>(static_cast<std::size_t>(finishedBefore), CharactersPositions.size());
        CharactersPositions.insert(CharactersPositions.begin() + static_cast<std::ptrdiff_t>(at), kPlayerId);
    }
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
    PlayerLeaderboardContainer = nullptr;
    PlayerLeaderboardCoinTransform = nullptr;
    RaceResultBoard* board = m_ResultBoard.get();
    if (!board) return;
    RaceScore* score = m_Score.get();
    const int playerCoins = score ? score->PlayerRacePositionBonusCoins() : 0;
    const CharController* racer = PlayerRacer();
    const int playerKills = racer ? racer->KilledAmount : 0;
    int mostKillsRow = -1;
    int mostKills = -1;
    bool playerHasRow = false;
    for (int row = 0; row < board->ResultRowCount(); ++row) {
        if (row >= static_cast<int>(CharactersPositions.size())) {
            board->HideResultRow(row);
            continue;
        }
        const int id = CharactersPositions[static_cast<std::size_t>(row)];
        int kills = 0;
        if (id == kPlayerId) {
            kills = racer ? racer->KilledAmount : 0;
            board->ShowResultRow(row, true, DataManager::GetNickName(), playerCoins, kills);
            playerHasRow = true;
            PlayerLeaderboardContainer = board->ResultRowContainer(row);
            PlayerLeaderboardCoinTransform = board->ResultRowCoinImage(row);
        } else {
            // A bot's kills and coins are made up around the player's: more kills for a player who killed many.
            kills = engine::Random::Range(1, playerKills > kManyKills ? kManyKillsBound : kFewKillsBound);
            const int placeBonus = score && row < 3 ? score->PlaceBonusCoins(row) : 0;
            const int killCoin = score ? score->KillCoin() : 0;
            const int coins = kills * killCoin + engine::Random::Range(0, kBotCoinsSpread) + placeBonus;
            const BotController* bot = BotAt(id);
            board->ShowResultRow(row, false, bot ? bot->nickname : std::string(), coins, kills);
        }
        if (kills > mostKills) {
            mostKills = kills;
            mostKillsRow = row;
        }
    }
    if (!playerHasRow) {
        PlayerLeaderboardContainer = board->ResultRowContainer(0);
        PlayerLeaderboardCoinTransform = board->OffBoardCoinSource();
    }
    board->PlayRaceFinishedPanel(IsRaceSuccess);
    if (mostKillsRow >= 0) board->MarkMostKills(mostKillsRow);
}

void RaceManager::RecordGameStatus() {
    if (const PathFollower* follower = FollowerOf(kPlayerId)) PlayerPositionBeforeJump = follower->FollowerDistancePassed;
    const PlayerController* player = PlayerController::Instance();
    PlayerRacePosBeforeJump = player ? player->currentRacePos : -1;
    BotsStatusesAtJump.clear();
    for (int id = 0; id < BotsCount(); ++id) {
        const BotController* bot = BotAt(id);
        const CharController* racer = bot ? bot->characterController.get() : nullptr;
        BotsStatusesAtJump.push_back(racer ? BotStatus{DistanceOf(id), racer->characterStatus, bot->currentRacePos}
                                           : BotStatus{});
    }
}

// The player goes back to its last jump (the start in target mode) and the order it had there; the routines the
// knock-out stopped run again.
void RaceManager::ReviveScene() {
    PlayerController* player = PlayerController::Instance();
    if (!player) return;
    const bool targetMode = Mode() == GameMode::TargetMode;
    player->ReviveCharacter(targetMode ? 0.0f : PlayerPositionBeforeJump);
    ReviveBots();
    const int place = targetMode ? 0 : PlayerRacePosBeforeJump;
    // A player never placed at its jump (a bonus mode first in the session) keeps the order the sort finds.
    if (place >= 0) {
        RestoreOrder(kPlayerId, place);
        player->SetRacePosition(place);
    }
    StartRaceRoutines();
}

// Bots that rode the tube at the player's jump go back where they were; bots in the air then stay where they are,
// and so do bots of the snapshot that no longer exist.
void RaceManager::ReviveBots() {
    for (int id = 0; id < static_cast<int>(BotsStatusesAtJump.size()); ++id) {
        const BotStatus& status = BotsStatusesAtJump[static_cast<std::size_t>(id)];
        BotController* bot = BotAt(id);
        if (!bot || status.m_CharacterStatus != CharacterStatus::OnTube) continue;
        bot->ReviveCharacter(status.m_PassedDistance);
        if (status.m_RacePos < 0) continue;
        bot->SetRacePosition(status.m_RacePos);
        RestoreOrder(id, status.m_RacePos);
    }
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
