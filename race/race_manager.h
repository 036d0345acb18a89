#pragma once
// The race director: the race's settings by race number (bots, track length, obstacles, boosters), whether the
// race gets a new layout, the racer order (sorted every 0.1 s and told to every racer), the race's hardness from
// the player's recent results and its gap to the leader, the race speeds every 0.2 s, the endless run's
// measuring, the revive snapshot at the player's jumps, the finish place, and the last ten results with the
// race-number and environment advance.

#include <vector>

#include "engine/time/routine.h"
#include "flow/base/singleton_mb.h"
#include "flow/environment_manager.h"
#include "flow/race_settings.h"
#include "flow/track_peers.h"
#include "race/char_statuses.h"
#include "race/race_result_board.h"
#include "race/race_score.h"

class BotController;
class CharController;
class PathFollower;

// One bot as the player's last jump found it.
struct BotStatus {
    float m_PassedDistance = 0.0f;
    CharacterStatus m_CharacterStatus = CharacterStatus::OnTube;
    int m_RacePos = -1;
};

class RaceManager : public SingletonMB<RaceManager>, public TrackRaceDirector {
public:
    int m_RaceNum = 0;                  // the current race, from 0
    bool m_GenerateNewScene = false;    // the race number differs from the last generated one
    // Designer-set.
    float m_MaxRaceDifferenceSpeed = 6.0f;  // the player's race speed when far behind the leader
    bool m_OverwriteHardness = false;   // replace the table's length and bot count by these two
    float m_SceneLengthOverwrite = 2000.0f;
    int m_BotsAmountOverwrite = 20;
    bool m_IsJumperBotJumped = false;   // the jumper bot of races 0 and 1 has left the slide

    float SceneLength = 0.0f;  // target track length, world units
    int BotsAmount = 0;
    bool ObstaclesEnabled = false;
    bool BoostersEnabled = false;

    float RaceDefaultHardness = 0.0f;           // from the last ten results, 0.6 to 1
    float PlayerLeaderDistanceHardness = 0.0f;  // 0 far behind the leader, 1 level with it
    float TotalHardness = 0.0f;                 // what the bots' brains read

    // Reads the race number of the saved race record.
    void GetRaceSettings();
    // The race's settings from its race number and mode.
    void CalculateRaceHardness();

    // Between races and at the race start.
    void StopRaceManager();
    // Remembers the assembled race in the race record, in normal mode only.
    void SaveData();
    // The race intro: the order, the score display by mode and the routines, each of which takes its first step
    // here.
    void Init();
    // Each bot's place label shows only near the player.
    void CheckBotsNameVisibility();
    // Deletes the saved race record and quits.
    void ResetData();
    void SendCharPositions();
    void JumperBotJumped() { m_IsJumperBotJumped = true; }

    // Outcomes (race_manager_results.cpp).
    void RaceFinished(bool isRaceFinishedWithTrigger);
    void GameOver();
    void UpdateLast10Plays(bool won, bool isGameOver);
    // The player's jump is the point a revive returns to.
    void RecordGameStatus();
    void ReviveScene();
    float PlayerPositionBeforeJump = 0.0f;
    int PlayerRacePosBeforeJump = -1;
    std::vector<BotStatus> BotsStatusesAtJump;  // in bot index order

    // Set at the finish: the rectangle holding the player's row (row 0's when no row shows the player), and the
    // row's coin icon (the view's off-board source then), where the reward's coins fly from.
    engine::Ref<engine::RectTransform> PlayerLeaderboardContainer;
    engine::Ref<engine::RectTransform> PlayerLeaderboardCoinTransform;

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

    // The hardness of a race whose last ten results hold `wins` wins.
    static float DefaultHardnessOf(int wins);
    // The hardness of a gap to the leader of `trackShare` of the track, closest at 1.
    static float LeaderDistanceHardnessOf(float trackShare);

private:
    // The director's timed routines (race_manager_director.cpp).
    engine::Routine CheckCharsPositionsRoutine();
    engine::Routine CheckEndlessModeDistanceRoutine();
    engine::Routine RaceManagerRoutine();
    void StartRaceRoutines();
    void SortCharactersPositions();
    void ControlCharactersSpeeds();
    void PlayerLeads(float now);
    void DoOnboarding();
    void ReviveBots();
    void ShowScoreDisplay(GameMode mode);

    // The follower of the racer with id `racerId`, the player or a bot; null for a racer that is gone.
    static PathFollower* FollowerOf(int racerId);
    static float DistanceOf(int racerId);
    static CharController* PlayerRacer();
    // Bot `botId` of the bot manager's list; null for an id beyond the race's bots.
    static BotController* BotAt(int botId);
    static int BotsCount();

    void RestoreOrder(int racerId, int place);
    void FillResultRows();
    GameMode Mode();
    static void AdvanceEnvironment(RaceSettings& record, const EnvironmentManager& environments);

    PeerRef<TrackCoordinator> m_GameManager;
    PeerRef<RaceScore> m_Score;
    PeerRef<RaceResultBoard> m_ResultBoard;
    engine::RoutineHandle m_RaceManagerRoutineC;
    engine::RoutineHandle m_CheckCharsPositionsRoutineC;
    engine::RoutineHandle m_UpdateEndlessModeDistanceC;
    // The director routine's clocks, in game seconds.
    float m_TimePlayerWasNotLeader = 0.0f;
    float m_CheckLandBotAheadTime = 0.0f;
    float m_PrevLandBotAheadTime = 0.0f;
};
