#include "race/race_manager.h"

#include "flow/data_manager.h"
#include "flow/difficulty_manager.h"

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
    const TrackCoordinator* coordinator = m_GameManager.get();
    if (coordinator && coordinator->CurrentGameMode() == GameMode::BowlingMode) {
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
}
