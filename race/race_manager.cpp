#include "race/race_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/app_folders.h"
#include "flow/color_manager.h"
#include "flow/data_manager.h"
#include "flow/difficulty_manager.h"
#include "flow/scene_manager.h"
#include "race/bot_controller.h"
#include "race/bot_logic.h"
#include "race/bot_manager.h"
#include "race/char_controller.h"
#include "race/char_position_indicator_controller.h"
#include "race/race_coordinator.h"

namespace {

struct RaceHardness {
    int botsAmount;
    float sceneLength;
    bool furnished;  // obstacles and boosters
};

// The first races are short and bare so a new player learns the slide before it fills up.
RaceHardness HardnessOf(int raceNum) {
    switch (raceNum) {
        case 0: return {3, 400.0f, false};
        case 1: return {3, 1200.0f, false};
        case 2: return {10, 1000.0f, true};
        default: return {20, 2000.0f, true};
    }
}

constexpr int kBowlingBotsAmount = 20;
constexpr int kMaxMarketingBots = 20;
constexpr float kLowestHardness = 0.6f;       // of a player who won none of the last ten races
constexpr float kMaxLeaderDistance = 0.15f;  // share of the track behind the leader where the hardness is 0

}  // namespace

void RaceManager::GetRaceSettings() {
    const RaceSettings& record = DataManager::GetRaceSettings();
    m_RaceNum = record.RaceNum;
    m_GenerateNewScene = record.RaceNum != record.LastGeneratedRaceNum;
}

void RaceManager::CalculateRaceHardness() {
    const RaceHardness hardness = HardnessOf(m_RaceNum);
    BotsAmount = hardness.botsAmount;
    SceneLength = hardness.sceneLength;
    ObstaclesEnabled = hardness.furnished;
    BoostersEnabled = hardness.furnished;
    if (Mode() == GameMode::BowlingMode) {
        BotsAmount = kBowlingBotsAmount;
        ObstaclesEnabled = false;
        BoostersEnabled = true;
    }
    if (m_OverwriteHardness) {
        SceneLength = m_SceneLengthOverwrite;
        BotsAmount = m_BotsAmountOverwrite;
    }
    if (const DifficultyManager* difficulty = DifficultyManager::Instance()) {
        SceneLength = difficulty->GetSceneLength(m_RaceNum, SceneLength);
    }
    const auto* coordinator = dynamic_cast<const RaceCoordinator*>(m_GameManager.get());
    // A hand-edited record could ask for more bots than a race holds and the names resource serves.
    if (coordinator && coordinator->IsMarketingBuild()) {
        BotsAmount = std::clamp(DataManager::GetMarketingSettings().botsAmount, 0, kMaxMarketingBots);
    }
}

void RaceManager::StopRaceManager() {
    StopCoroutine(m_RaceManagerRoutineC);
    StopCoroutine(m_CheckCharsPositionsRoutineC);
    StopCoroutine(m_UpdateEndlessModeDistanceC);
}

void RaceManager::SaveData() {
    if (Mode() != GameMode::Normal) return;
    RaceSettings& record = DataManager::GetRaceSettings();
    if (const ColorManager* colors = ColorManager::Instance()) record.LastSavedColor = colors->CurrentColorIndex;
    if (Kestrune::SceneManager* track = Kestrune::SceneManager::Instance()) record.lastSavedScene = track->CurrentScene();
    record.LastGeneratedRaceNum = m_RaceNum;
    DataManager::SetRaceSettings(record);
}

// The routines start after the order exists and before the onboarding and the jumper flag, so each one's first
// step (taken at its start) sees the new order and the previous race's jumper flag.
void RaceManager::Init() {
    RaceSettings& record = DataManager::GetRaceSettings();
    m_Last10Games = record.last10Plays.value_or(std::vector<bool>{});
    if (m_Last10Games.size() < kLastGamesCount) {
        m_Last10Games.resize(kLastGamesCount, false);
        record.last10Plays = m_Last10Games;
        DataManager::SetRaceSettings(record);
    }
    m_RaceNum = record.RaceNum;
    BotsStatusesAtJump.clear();
    PlayerRacePosBeforeJump = -1;
    PlayerPositionBeforeJump = 0.0f;
    CharactersPositions.assign(1, kPlayerId);
    for (int bot = 0; bot < BotsCount(); ++bot) CharactersPositions.push_back(bot);
    const GameMode mode = Mode();
    ShowScoreDisplay(mode);
    if (mode == GameMode::Endless) {
        m_UpdateEndlessModeDistanceC = StartCoroutine(CheckEndlessModeDistanceRoutine());
    } else if (mode == GameMode::Normal) {
        m_CheckCharsPositionsRoutineC = StartCoroutine(CheckCharsPositionsRoutine());
    }
    m_RaceManagerRoutineC = StartCoroutine(RaceManagerRoutine());
    DoOnboarding();
    m_IsJumperBotJumped = false;
}

void RaceManager::ShowScoreDisplay(GameMode mode) {
    RaceScore* score = m_Score.get();
    if (!score) return;
    switch (mode) {
        case GameMode::TargetMode:
            score->HideDistanceSliders();
            score->HidePlayerPosition();
            score->HideKillContainer();
            break;
        case GameMode::BowlingMode:
            score->HideDistanceSliders();
            score->HidePlayerPosition();
            break;
        case GameMode::Endless:
            score->HideDistanceSliders();
            score->HideKillContainer();
            break;
        case GameMode::Normal:
            score->ShowDistanceSliders();
            score->ShowKillContainer();
            break;
    }
}

void RaceManager::CheckBotsNameVisibility() {
    for (const int id : CharactersPositions) {
        const BotController* bot = BotAt(id);
        if (!bot) continue;
        if (CharPositionIndicatorController* label = bot->characterController->charPositionIndicatorController.get()) {
            label->CheckTextVisibility();
        }
    }
}

// Bound to no control: a fresh start for testing the first races again.
void RaceManager::ResetData() {
    DataManager::DeleteRaceSettings();
    engine::AppFolders::Quit();
}

// The first race shows one bot riding high on the wall and one at the bottom; the third shows an avoider and two
// bots that leave the player alone.
void RaceManager::DoOnboarding() {
    const GameMode mode = Mode();
    if (mode == GameMode::TargetMode || mode == GameMode::Endless) return;
    if (m_RaceNum == 0) {
        if (BotController* bot = BotAt(1)) bot->SetDefaultControlAngle(40.0f);
        if (BotController* bot = BotAt(2)) bot->SetDefaultControlAngle(0.0f);
    } else if (m_RaceNum == 2) {
        for (const auto& [id, type] : {std::pair{0, BotLogic::BotIteractionType::Avoider},
                                       std::pair{1, BotLogic::BotIteractionType::Disabled},
                                       std::pair{2, BotLogic::BotIteractionType::Disabled}}) {
            const BotController* bot = BotAt(id);
            if (BotLogic* brain = bot ? bot->botLogic.get() : nullptr) brain->SetDefaultIteractionType(type);
        }
    }
}

GameMode RaceManager::Mode() {
    const TrackCoordinator* coordinator = m_GameManager.get();
    return coordinator ? coordinator->CurrentGameMode() : GameMode::Normal;
}

float RaceManager::DefaultHardnessOf(int wins) {
    return kLowestHardness + static_cast<float>(wins) / static_cast<float>(kLastGamesCount) * (1.0f - kLowestHardness);
}

float RaceManager::LeaderDistanceHardnessOf(float trackShare) {
    return 1.0f - std::min(std::abs(trackShare), kMaxLeaderDistance) / kMaxLeaderDistance;
}
