#include <algorithm>
#include <string>

#include "engine/math/mathf.h"
#include "engine/platform/services.h"
#include "flow/color_manager.h"
#include "flow/data_manager.h"
#include "flow/environment_manager.h"
#include "flow/scene_manager.h"
#include "race/bot_manager.h"
#include "race/path_follower.h"
#include "race/player_controller.h"
#include "race/race_manager.h"

// The position sort and the director's speed control come with the race director's steering work; nothing of
// the director runs between Init and here yet.
void RaceManager::StopRaceManager() {}

void RaceManager::SaveData() {
    const TrackCoordinator* coordinator = m_GameManager.get();
    if (coordinator && coordinator->CurrentGameMode() != GameMode::Normal) return;
    RaceSettings& record = DataManager::GetRaceSettings();
    if (const ColorManager* colors = ColorManager::Instance()) record.LastSavedColor = colors->CurrentColorIndex;
    if (Kestrune::SceneManager* track = Kestrune::SceneManager::Instance()) record.lastSavedScene = track->CurrentScene();
    record.LastGeneratedRaceNum = m_RaceNum;
    DataManager::SetRaceSettings(record);
}

void RaceManager::Init() {
    RaceSettings& record = DataManager::GetRaceSettings();
    m_Last10Games = record.last10Plays.value_or(std::vector<bool>{});
    if (m_Last10Games.size() < kLastGamesCount) {
        m_Last10Games.resize(kLastGamesCount, false);
        record.last10Plays = m_Last10Games;
        DataManager::SetRaceSettings(record);
    }
    m_RaceNum = record.RaceNum;
    const BotManager* bots = BotManager::Instance();
    const int botsCount = bots ? bots->BotsCount() : 0;
    CharactersPositions.assign(1, kPlayerId);
    for (int bot = 0; bot < botsCount; ++bot) CharactersPositions.push_back(bot);
}

// Bot place labels come with the racer visuals; with no bots on the slide there is no label to refresh.
void RaceManager::CheckBotsNameVisibility() {}

void RaceManager::RaceFinished(bool /*isRaceFinishedWithTrigger*/) {
    const auto player = std::find(CharactersPositions.rbegin(), CharactersPositions.rend(), kPlayerId);
    // The last occurrence's index is its distance from the reversed end, less one.
    const int place = player == CharactersPositions.rend()
                          ? static_cast<int>(CharactersPositions.size())
                          : static_cast<int>(std::distance(player, CharactersPositions.rend()));
    IsRaceSuccess = true;
    IsFirst = place == 1;
    UpdateLast10Plays(IsRaceSuccess, false);
}

void RaceManager::RecordGameStatus() {
    const PlayerController* player = PlayerController::Instance();
    if (player && player->characterController && player->characterController->pathFollower) {
        PlayerPositionBeforeJump = player->characterController->pathFollower->FollowerDistancePassed;
    }
}

// Bots resume with the bot controllers; so far only the player returns, to the start in target mode and to the
// last jump otherwise.
void RaceManager::ReviveScene() {
    PlayerController* player = PlayerController::Instance();
    if (!player) return;
    const TrackCoordinator* coordinator = m_GameManager.get();
    const bool targetMode = coordinator && coordinator->CurrentGameMode() == GameMode::TargetMode;
    player->ReviveCharacter(targetMode ? 0.0f : PlayerPositionBeforeJump);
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
