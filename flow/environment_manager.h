#pragma once
// The environments that dress the slide: 15 of 5 races each, chosen by the race number, and one for each bonus
// mode. After every track assembly it loads the race's pair of scenes (when the environment changed, and for
// every bonus-mode race), places their roots at the ends of the track and reports the environment ready once
// both roots have registered; an unchanged environment is only placed again, and ready at once.

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "flow/base/game_mode.h"
#include "flow/base/peer_ref.h"
#include "flow/base/singleton_mb.h"
#include "flow/environment_bar.h"
#include "flow/environment_map_coordinator.h"
#include "flow/environment_map_element.h"
#include "flow/environment_settings.h"
#include "flow/track_peers.h"

class EnvironmentController;

// The race-won view's continue, as the environment bar reaches it: the score keeper, which lives above the flow,
// implements it.
class ContinueGate {
public:
    virtual ~ContinueGate() = default;
    virtual void EnableContinueBtn() = 0;
};

class EnvironmentManager : public SingletonMB<EnvironmentManager> {
public:
    std::vector<EnvironmentSettings> environments;  // designer-set: the 15 environments in order
    EnvironmentSettings targetModeSettings, bowlingModeSettings, endlessModeSettings;  // designer-set
    int m_EnvAmount = 15;               // environments before the progression starts over
    int M_EnvironmentsDeltaLevels = 5;  // races per environment
    int m_CurrentEnvironmentIndex = -1;  // the loaded normal environment; -1: none or a bonus mode's
    engine::Ref<EnvironmentController> m_StartEnvironmentController;
    engine::Ref<EnvironmentController> finishEnvironmentController;
    int loadedEnvironmentsAmount = 0;  // roots that registered since the last load began
    std::string currentStartScene, currentEndScene;

    // The coordinator subscribes: the race's environment is in place.
    engine::Event<void()> onEnvironmentsReady;

    void InitEnvironemnt();
    // Called by each root of a newly loaded scene, once before its first frame.
    void EnvironmentLoaded(EnvironmentController& controller);

    int GetEnvironmentIndex();
    int GetEnvironmentIndexRaw() const;
    float getNextEnvironmentPercentage() const;
    const EnvironmentSettings* GetCurrentEnvironment() const;
    const EnvironmentSettings* GetNextEnvironmentSettings() const;
    bool IsLoading() const { return m_Loading; }
    // Whether the configuration's environment table makes the coming race a bonus mode's: only the third race of
    // an environment can be. `mode` gets the row's bonus-mode id, and is emptied when the answer is no.
    bool NextLevelIsBonusMode(std::string& mode);

    // The race-won view's environment bar (environment_manager_progress.cpp): a won race's collect fills it.
    void LevelPassed();
    void UpdateEnvironmentSlider();
    void EnvironmentUnlockedPopup();
    void GreatBtnClicked();
    void TubeSetGreatBtnClicked();
    // The map's nodes, filled once with the environments (the extra ones as coming soon) and updated on opening.
    void SetMapData(std::vector<engine::Ref<EnvironmentMapElement>> elements);
    void UpdateMap();
    void CloseMap();
    // Development builds: five races on, and the game scene again.
    void DEBUG_IncrementEnvironment();

    engine::RoutineHandle EnvironmentSliderRoutineC;

protected:
    void Start() override;

private:
    static constexpr int kRootsPerEnvironment = 2;

    static int RaceNum();

    GameMode Mode();
    const EnvironmentSettings* SettingsFor(GameMode mode, int index) const;
    void StartLoading(GameMode mode);
    engine::Routine LoadEnvironment(EnvironmentSettings settings);
    void PlaceRoot(EnvironmentController& root);
    void PlaceLoadedRoots();
    void ReportReady();
    bool BelongsToCurrentLoad(const EnvironmentController& root) const;
    engine::Routine EnvironmentSliderRoutine(float target);
    void PrepareEnvironmentBar();
    void FillMap();
    void ShowCheckpoint(int index);
    void EnableContinue();
    static std::string Translate(const std::string& key);

    PeerRef<TrackCoordinator> m_GameManager;
    PeerRef<TrackEnvironmentTable> m_EnvironmentTable;
    PeerRef<ContinueGate> m_ContinueGate;
    PeerRef<EnvironmentMapCoordinator> m_MapCoordinator;
    PeerRef<EnvironmentBar> m_EnvironmentBar;
    std::vector<engine::Ref<EnvironmentMapElement>> m_MapElements;
    engine::RoutineHandle m_LoadRoutine;
    GameMode m_LoadMode = GameMode::Normal;
    bool m_Loading = false;  // a load began and has not reported ready yet
};
