#pragma once
// The race director. So far: the race's settings by race number (bots, track length, obstacles, boosters),
// whether the race gets a new layout, the racer order at the start, the finish place, and the last ten results
// with the race-number and environment advance.

#include <vector>

#include "flow/base/singleton_mb.h"
#include "flow/environment_manager.h"
#include "flow/race_settings.h"
#include "flow/track_peers.h"
#include "race/race_score.h"

class RaceManager : public SingletonMB<RaceManager>, public TrackRaceDirector {
public:
    int m_RaceNum = 0;                  // the current race, from 0
    bool m_GenerateNewScene = false;    // the race number differs from the last generated one
    bool m_OverwriteHardness = false;   // designer-set: replace the table's length and bot count by these two
    float m_SceneLengthOverwrite = 2000.0f;
    int m_BotsAmountOverwrite = 20;

    float SceneLength = 0.0f;  // target track length, world units
    int BotsAmount = 0;
    bool ObstaclesEnabled = false;
    bool BoostersEnabled = false;

    // Reads the race number of the saved race record.
    void GetRaceSettings();
    // The race's settings from its race number and mode.
    void CalculateRaceHardness();

    // Between races and at the race start (race_manager_results.cpp).
    void StopRaceManager();
    // Remembers the assembled race in the race record, in normal mode only.
    void SaveData();
    void Init();
    void CheckBotsNameVisibility();

    // Outcomes (race_manager_results.cpp).
    void RaceFinished(bool isRaceFinishedWithTrigger);
    void GameOver();
    void UpdateLast10Plays(bool won, bool isGameOver);
    // The player's jump is the point a revive returns to.
    void RecordGameStatus();
    void ReviveScene();
    float PlayerPositionBeforeJump = 0.0f;

    bool IsRaceSuccess = false;  // set at every finish
    bool IsFirst = false;        // the player finished first
    // Racer order, leader first: -1 the player, k bot k.
    std::vector<int> CharactersPositions;
    std::vector<bool> m_Last10Games;  // newest first, true for a won race

    static constexpr int kPlayerId = -1;
    static constexpr std::size_t kLastGamesCount = 10;

    int CurrentRaceNum() const override { return m_RaceNum; }
    float TargetSceneLength() const override { return SceneLength; }
    bool AreBoostersEnabled() const override { return BoostersEnabled; }
    bool GeneratesNewScene() const override { return m_GenerateNewScene; }

private:
    static void AdvanceEnvironment(RaceSettings& record, const EnvironmentManager& environments);

    PeerRef<TrackCoordinator> m_GameManager;
    PeerRef<RaceScore> m_Score;
};
