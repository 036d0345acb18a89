#pragma once
// The track of the current race: the chain of tube pieces placed end to end up to the race's length and closed
// by the finish piece of its mode, the layout it was built from, the followers that ride it, the mid-air
// collectable and the booster spawner. In endless mode the chain streams on piece by piece during the run.

#include <deque>
#include <map>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/math/animation_curve.h"
#include "engine/math/math.h"
#include "engine/time/routine.h"
#include "flow/base/singleton_mb.h"
#include "flow/track_peers.h"
#include "flow/tube_scene_controller.h"
#include "flow/tube_set.h"

namespace Kestrune {

class SceneManager : public SingletonMB<SceneManager> {
public:
    // Designer-set.
    engine::Prefab m_FirstTubeObject;
    engine::Prefab m_FinishTubeObject;
    engine::Prefab m_TargetTubeObject;
    engine::Prefab m_BowlingTubeObject;
    std::vector<engine::Prefab> m_TubeObjects;  // middle pieces; a tube index is a position here
    std::vector<int> FirstLevelScene;            // fixed layouts; entry 0 stands for the first piece
    std::vector<int> SecondLevelScene;
    std::vector<int> TargetModeScene;
    std::vector<int> BowlingModeScene;
    std::vector<int> LevelPatterns;     // pattern codes of generated layouts
    std::vector<int> LevelPatterns360;  // pattern codes of endless runs
    engine::Prefab midAirCollectable;
    engine::Vector2 BoosterSpawnTimerSeconds{5.0f, 10.0f};  // (min, max) game seconds between boosters
    engine::Prefab BoosterPrefab;
    engine::AnimationCurve AccelerationCurve;  // boost shape over its duration, read by the racers
    float MaxAcceleration = 0.0f;              // speed added at the curve's peak, units per second
    float AccelerationDuration = 0.0f;         // seconds
    std::vector<TubeSet> tubeSets;

    // The coordinator subscribes: the chain is complete (load the environment), and obstacles are due from a
    // distance on (placed when obstacles are enabled or `force` is set).
    engine::Event<void()> onAllTubesLoaded;
    engine::Event<void(float startingPosition, bool force)> onSpawnObstacles;

    // Assembly and race. The chain's completion (onAllTubesLoaded, then onSpawnObstacles) follows the assembly at
    // once, or with `holdCompletion` waits for CompleteScene, so that a build spread over frames can assemble the
    // chain in one frame and set up what stands on it in the next.
    void InitScene(bool holdCompletion = false);
    void CompleteScene();
    void InitializePooling() {}
    void StartScene(int raceNum);
    void StopScene();
    void TubeSceneLoaded(TubeSceneController& tubeScene);
    void SpawnMidAirTargetMode();
    // One endless streaming step, with the chain position the player is on.
    void UpdateEndlessMode(int currentTubeIndex);

    // Followers riding the chain; registered once each.
    void AddFollower(TrackFollower& follower);
    void RemoveFollower(TrackFollower& follower);

    // Read by the followers, the obstacle placer and the race director.
    const std::vector<engine::Ref<TubeSceneController>>& tubeSceneControllers() const { return m_TubeScenes; }
    float SpawnedSceneLength() const { return m_SpawnedSceneLength; }
    // The layout in use: entry k is the tube index of chain position k. For races 2 and later this is the saved
    // race record's own list, so drawn indices land in the record.
    std::vector<int>& CurrentScene();
    const std::vector<engine::Ref<TrackFollower>>& pathFollowers() const { return m_PathFollowers; }
    engine::Ref<TubeSceneController> firstTubeSceneController;
    engine::Ref<TubeSceneController> finishTubeSceneController;

    bool GenerateNewScene = false;
    int currentPatternIndex = 0;
    int currentPatternSpawnedAmount = 0;  // draws made from the current pattern, carried into the next race
    int midAirCollectableSpawnTries = 0;
    int headIndex = 0;  // oldest chain position not yet retired in endless mode

    GameMode CurrentGameMode();

    // Tube-set queries (scene_manager_tube_sets.cpp): none once every environment is completed.
    bool HasNewTubeSet();
    const TubeSet* GetTubeSetForCurrentEnvironment();

    // Endless tuning.
    static constexpr int kPoolPiecesPerTemplate = 5;
    static constexpr float kEndlessPushDown = 100.0f;
    static constexpr int kEndlessLookAhead = 10;  // pieces kept ahead of the player
    static constexpr float kFirstObstacleDistance = 180.0f;

protected:
    void Awake() override;

private:
    enum class LayoutSource { Target, Bowling, FirstLevel, SecondLevel, Saved };

    // Assembly (scene_manager.cpp).
    void ChooseLayout();
    void FirstSceneLoaded(TubeSceneController& tubeScene);
    void MiddleSceneLoaded(TubeSceneController& tubeScene);
    void FinishSceneLoaded(TubeSceneController& tubeScene);
    void SpawnNextScene();
    void EndStep();
    void Append(TubeSceneController& tubeScene);
    void CountMidAirRuns();
    const engine::Prefab& FinishTemplate();
    int ValidTubeIndex(int index) const;
    TubeSceneController* CreateTubeScene(const engine::Prefab& prefab, bool triggerCallback);
    TubeSceneController* CreateMiddleScene(int index, bool triggerCallback);
    TubeSceneController* lastTubeScene() const;

    // Patterns and mid-air occasions (scene_manager_patterns.cpp).
    int TubePatterns();
    bool DrawFromPattern(int code, int draw, int& index);
    void NextPattern();
    int PatternCode() const;
    void SpawnMidAir(bool isLeft, int reference);
    void SpawnMidAirAt(const TubeSceneController& piece, engine::Vector3 offset);

    // Boosters (scene_manager_boosters.cpp).
    engine::Routine BoosterSpawnTimer();
    void SpawnBooster();

    // Endless streaming (scene_manager_endless.cpp).
    void CreatePool();
    void DestroyPool();
    void RetireHead();
    void AppendEndlessScene();
    TubeSceneController* TakeFromPool(int index);
    void DestroyChainAndPool();

    PeerRef<TrackRaceDirector> m_RaceManager;
    PeerRef<TrackCoordinator> m_GameManager;
    PeerRef<TrackEnvironmentTable> m_EnvironmentTable;
    PeerRef<TrackPlayer> m_PlayerController;

    std::vector<engine::Ref<TubeSceneController>> m_TubeScenes;
    float m_SpawnedSceneLength = 0.0f;
    LayoutSource m_LayoutSource = LayoutSource::Saved;
    const std::vector<int>* m_CurrentLevelPatterns = &LevelPatterns;
    std::vector<engine::Ref<TrackFollower>> m_PathFollowers;
    engine::RoutineHandle BoosterSpawntimerC;
    bool m_HoldCompletion = false;
    bool m_CompletionHeld = false;
    std::map<int, std::deque<engine::Ref<TubeSceneController>>> tubePool;  // by template index
};

}  // namespace Kestrune
