/*
 * Builds the slide as a chain of pieces and announces when it is complete. InitScene resets the
 * state, chooses a layout and starts with the first piece; each piece that reports through
 * TubeSceneLoaded is placed, appended and followed by the next. The layout and the director's
 * target length decide when the finish piece comes. EndStep then raises the events, or holds them
 * back until CompleteScene. StopScene takes the chain down again.
 */
#include "flow/scene_manager.h"

#include <algorithm>
#include <utility>

#include "engine/math/random.h"
#include "flow/data_manager.h"

namespace Kestrune {

void SceneManager::Awake() {
    m_RaceManager.get();
    m_GameManager.get();
    m_PlayerController.get();
}

GameMode SceneManager::CurrentGameMode() {
    const TrackCoordinator* coordinator = m_GameManager.get();
    return coordinator ? coordinator->CurrentGameMode() : GameMode::Normal;
}

void SceneManager::InitScene(bool holdCompletion) {
    // Set before any piece is created, because the chain may complete inside this call. The flag
    // is cleared at the end, so completions that come later are announced at once.
    m_HoldCompletion = holdCompletion;
    m_CompletionHeld = false;
    const bool endless = CurrentGameMode() == GameMode::Endless;
    if (endless) {
        DestroyPool();
        CreatePool();
    }
    currentPatternIndex = 0;
    m_SpawnedSceneLength = 0.0f;
    midAirCollectableSpawnTries = 0;
    m_TubeScenes.clear();

    ChooseLayout();

    m_CurrentLevelPatterns = &LevelPatterns;
    // Has to follow ChooseLayout, which resets GenerateNewScene and may clear isPrevTube360; done
    // earlier, the endless settings would be lost.
    if (endless) {
        RaceSettings& record = DataManager::GetRaceSettings();
        record.isPrevTube360 = 1;
        GenerateNewScene = true;
        DataManager::SetRaceSettings(record);
        m_CurrentLevelPatterns = &LevelPatterns360;
    }

    // The first piece outlives a race: once known, it is placed again directly instead of being
    // created anew.
    if (!firstTubeSceneController) {
        CreateTubeScene(m_FirstTubeObject, true);
    } else {
        FirstSceneLoaded(*firstTubeSceneController);
    }
    headIndex = 0;
    m_HoldCompletion = false;
}

void SceneManager::CompleteScene() {
    // The exchange clears the flag before the events go out, so a second call announces nothing.
    if (std::exchange(m_CompletionHeld, false)) EndStep();
}

// Target and bowling modes win over the race number, so race 0 in bowling mode still uses the
// bowling layout. Any other mode, endless included, goes by number: 0 and 1 have fixed layouts,
// and later races use the saved one.
void SceneManager::ChooseLayout() {
    const GameMode mode = CurrentGameMode();
    const TrackRaceDirector* director = m_RaceManager.get();
    const int raceNum = director ? director->CurrentRaceNum() : DataManager::GetRaceSettings().RaceNum;
    GenerateNewScene = false;
    if (mode == GameMode::TargetMode) {
        m_LayoutSource = LayoutSource::Target;
    } else if (mode == GameMode::BowlingMode) {
        m_LayoutSource = LayoutSource::Bowling;
    } else if (raceNum == 0) {
        m_LayoutSource = LayoutSource::FirstLevel;
    } else if (raceNum == 1) {
        m_LayoutSource = LayoutSource::SecondLevel;
    } else {
        m_LayoutSource = LayoutSource::Saved;
        GenerateNewScene = director && director->GeneratesNewScene();
        RaceSettings& record = DataManager::GetRaceSettings();
        // A normal race after an endless run always gets a fresh layout.
        if (record.isPrevTube360 == 1) {
            GenerateNewScene = true;
            record.isPrevTube360 = 0;
            DataManager::SetRaceSettings(record);
        }
        // Emptied so that the newly drawn indices do not pile up behind those of the previous
        // layout.
        if (GenerateNewScene) CurrentScene().clear();
    }
}

// Hands out the list itself, so clearing it or adding to it changes the chosen layout in place. An
// absent saved list is first made empty, so there is something to refer to.
std::vector<int>& SceneManager::CurrentScene() {
    switch (m_LayoutSource) {
        case LayoutSource::Target: return TargetModeScene;
        case LayoutSource::Bowling: return BowlingModeScene;
        case LayoutSource::FirstLevel: return FirstLevelScene;
        case LayoutSource::SecondLevel: return SecondLevelScene;
        case LayoutSource::Saved: break;
    }
    std::optional<std::vector<int>>& saved = DataManager::GetRaceSettings().lastSavedScene;
    if (!saved) saved.emplace();
    return *saved;
}

void SceneManager::TubeSceneLoaded(TubeSceneController& tubeScene) {
    if (tubeScene.isFirstScene) {
        FirstSceneLoaded(tubeScene);
    } else if (tubeScene.isFinishScene) {
        FinishSceneLoaded(tubeScene);
    } else {
        MiddleSceneLoaded(tubeScene);
    }
}

void SceneManager::FirstSceneLoaded(TubeSceneController& tubeScene) {
    tubeScene.SetPosition(0, nullptr);
    Append(tubeScene);
    SpawnNextScene();
    firstTubeSceneController = &tubeScene;
}

void SceneManager::MiddleSceneLoaded(TubeSceneController& tubeScene) {
    // Number and predecessor are taken before Append; afterwards the piece would count itself and
    // be its own predecessor.
    tubeScene.SetPosition(static_cast<int>(m_TubeScenes.size()), lastTubeScene());
    Append(tubeScene);
    // Runs after Append, so the new piece counts, and before the next spawn, which may append
    // further pieces within the call.
    CountMidAirRuns();
    SpawnNextScene();
}

void SceneManager::FinishSceneLoaded(TubeSceneController& tubeScene) {
    tubeScene.SetPosition(static_cast<int>(m_TubeScenes.size()), lastTubeScene());
    Append(tubeScene);
    if (CurrentGameMode() == GameMode::TargetMode) SpawnMidAirTargetMode();
    finishTubeSceneController = &tubeScene;
    EndStep();
}

// Each piece created here reports back through TubeSceneLoaded, which places it and comes back here: the chain
// grows one piece per call until the length is reached or the layout runs out.
void SceneManager::SpawnNextScene() {
    // An endless run gets only its first piece from this chain.
    if (CurrentGameMode() == GameMode::Endless) {
        EndStep();
        return;
    }
    std::optional<int> index;
    if (GenerateNewScene) {
        index = TubePatterns();
        CurrentScene().push_back(*index);
    } else if (CurrentScene().size() > m_TubeScenes.size()) {
        index = CurrentScene()[m_TubeScenes.size()];
    }
    const TrackRaceDirector* director = m_RaceManager.get();
    // Without a director the limit is 0, so the finish directly follows the first piece.
    const float limit = director ? director->TargetSceneLength() : 0.0f;
    // The length is tested before a piece is added, so the chain can overrun. With a limit of 100
    // and pieces of 40, one more is added at 80 and the finish follows at 120.
    if (index && m_SpawnedSceneLength < limit) {
        CreateMiddleScene(ValidTubeIndex(*index), true);
    } else {
        CreateTubeScene(FinishTemplate(), true);
    }
}

void SceneManager::EndStep() {
    if (m_HoldCompletion) {
        m_CompletionHeld = true;
        return;
    }
    // The loaded event goes first, so its listeners have run before obstacles are requested.
    onAllTubesLoaded.Invoke();
    onSpawnObstacles.Invoke(kFirstObstacleDistance, CurrentGameMode() == GameMode::Endless);
}

void SceneManager::Append(TubeSceneController& tubeScene) {
    m_TubeScenes.emplace_back(&tubeScene);
    m_SpawnedSceneLength += tubeScene.GetLength();
}

// Three pieces in a row of the same curving kind make a mid-air occasion beside them.
void SceneManager::CountMidAirRuns() {
    const int count = static_cast<int>(m_TubeScenes.size());
    // Protects the end() - 3 below. With five pieces, numbers 2, 3 and 4 are compared and 2 is
    // passed on as the start of the run; a run of four therefore counts twice.
    if (count < 3) return;
    auto runOf = [&](int tubeIndex) {
        return std::all_of(m_TubeScenes.end() - 3, m_TubeScenes.end(), [&](const engine::Ref<TubeSceneController>& t) {
            return t && t->TubeSceneIndex == tubeIndex;
        });
    };
    if (runOf(0)) {
        SpawnMidAir(false, count - 3);
    } else if (runOf(1)) {
        SpawnMidAir(true, count - 3);
    }
}

const engine::Prefab& SceneManager::FinishTemplate() {
    switch (CurrentGameMode()) {
        case GameMode::BowlingMode: return m_BowlingTubeObject;
        case GameMode::TargetMode: return m_TargetTubeObject;
        default: return m_FinishTubeObject;
    }
}

// A layout saved by an older template list, or drawn beyond it, gets one of the ordinary pieces instead.
int SceneManager::ValidTubeIndex(int index) const {
    const int count = static_cast<int>(m_TubeObjects.size());
    if (index >= 0 && index < count) return index;
    // Drawing from 2 leaves out kinds 0 and 1, which CountMidAirRuns looks for, so a replacement
    // cannot extend a run. It relies on there being templates from index 2 on.
    return engine::Random::Range(2, count);
}

TubeSceneController* SceneManager::CreateMiddleScene(int index, bool triggerCallback) {
    // A pooled piece is preferred and goes through the same steps as a new one: activated first,
    // then Init, which starts its report.
    if (TubeSceneController* pooled = TakeFromPool(index)) {
        pooled->object().SetActive(true);
        pooled->Init(triggerCallback);
        return pooled;
    }
    return CreateTubeScene(m_TubeObjects[static_cast<std::size_t>(index)], triggerCallback);
}

TubeSceneController* SceneManager::CreateTubeScene(const engine::Prefab& prefab, bool triggerCallback) {
    engine::Object* made = engine::Instantiate(prefab);
    TubeSceneController* tubeScene = made ? made->GetComponent<TubeSceneController>() : nullptr;
    // Without the component there is no Init and so no report, and the chain does not grow from
    // here.
    if (!tubeScene) return nullptr;
    made->SetActive(true);
    tubeScene->Init(triggerCallback);
    return tubeScene;
}

TubeSceneController* SceneManager::lastTubeScene() const {
    return m_TubeScenes.empty() ? nullptr : m_TubeScenes.back().get();
}

void SceneManager::AddFollower(TrackFollower& follower) {
    // Registering twice is harmless: each follower is kept once, so StopScene stops it once.
    const bool known = std::any_of(m_PathFollowers.begin(), m_PathFollowers.end(),
                                   [&](const engine::Ref<TrackFollower>& f) { return f == &follower; });
    if (!known) m_PathFollowers.emplace_back(&follower);
}

void SceneManager::RemoveFollower(TrackFollower& follower) {
    std::erase_if(m_PathFollowers, [&](const engine::Ref<TrackFollower>& f) { return f == &follower; });
}

void SceneManager::StopScene() {
    StopCoroutine(BoosterSpawntimerC);
    // Followers are stopped while the pieces still exist. StopFollow must not add or remove
    // followers, as that would change the list during this loop.
    for (const engine::Ref<TrackFollower>& follower : m_PathFollowers) {
        if (follower) follower->StopFollow();
    }
    DestroyChainAndPool();
    m_TubeScenes.clear();
    // Drops a held completion, so a later CompleteScene does not announce a chain that is gone.
    m_CompletionHeld = false;
}

}  // namespace Kestrune
