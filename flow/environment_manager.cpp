/*
 * Turns the race number and game mode into a pair of scenes, loads them and sets their roots on
 * the track. InitEnvironemnt picks the index and either starts LoadEnvironment or places the roots
 * it already has. While that routine runs, the roots call EnvironmentLoaded from their own Start,
 * and the second one reports ready; if it doesn't come, the routine reports instead after a short
 * wait. m_Loading ties the two paths together, so one load reports at most once.
 */
#include "flow/environment_manager.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/render/render_settings.h"
#include "flow/data_manager.h"
#include "flow/environment_controller.h"
#include "flow/scene_manager.h"
#include "flow/tube_scene_controller.h"

namespace {

// A scene's root starts within a frame of its load; this many frames without it means the scene has none.
constexpr int kRootWaitFrames = 3;
constexpr engine::Vector3 kBowlingEndDrop{0.0f, -10.0f, 0.0f};
constexpr engine::Vector3 kTargetEndPosition{0.0f, -100.0f, 0.0f};
constexpr int kBonusModeRaceOfEnvironment = 2;  // the third race of each environment

}  // namespace

int EnvironmentManager::RaceNum() { return DataManager::GetRaceSettings().RaceNum; }

// With 5 races per environment and 15 environments, race 12 gives 12 / 5 = 2, while race 75 gives
// 15 % 15 = 0 and starts over. Both amounts must stay above zero.
int EnvironmentManager::GetEnvironmentIndexRaw() const {
    return RaceNum() / M_EnvironmentsDeltaLevels % m_EnvAmount;
}

int EnvironmentManager::GetEnvironmentIndex() { return Mode() == GameMode::Normal ? GetEnvironmentIndexRaw() : -1; }

// Race 12 is 12 - 5 * 2 = 2 races into its environment, so the result is 2 / 5 = 0.4. The first
// race of an environment gives 0, never 1.
float EnvironmentManager::getNextEnvironmentPercentage() const {
    const int raceNum = RaceNum();
    return static_cast<float>(raceNum - M_EnvironmentsDeltaLevels * (raceNum / M_EnvironmentsDeltaLevels)) /
           static_cast<float>(M_EnvironmentsDeltaLevels);
}

const EnvironmentSettings* EnvironmentManager::GetCurrentEnvironment() const {
    // A negative index turns into a huge unsigned one and fails the check below like any other out
    // of range.
    const auto index = static_cast<std::size_t>(GetEnvironmentIndexRaw());
    return index < environments.size() ? &environments[index] : nullptr;
}

const EnvironmentSettings* EnvironmentManager::GetNextEnvironmentSettings() const {
    if (environments.empty()) return nullptr;
    return &environments[static_cast<std::size_t>(GetEnvironmentIndexRaw() + 1) % environments.size()];
}

bool EnvironmentManager::NextLevelIsBonusMode(std::string& mode) {
    mode.clear();
    if (RaceNum() % M_EnvironmentsDeltaLevels != kBonusModeRaceOfEnvironment) return false;
    const TrackEnvironmentTable* table = m_EnvironmentTable.get();
    const std::optional<std::string> id = table ? table->BonusModeIdOfEnvironment(m_CurrentEnvironmentIndex)
                                                : std::nullopt;
    if (!id) return false;
    mode = *id;
    // A row with an empty id counts as no bonus mode.
    return !mode.empty();
}

void EnvironmentManager::InitEnvironemnt() {
    const int index = GetEnvironmentIndex();
    // Bonus modes give -1, so they reload every time, and the -1 they leave behind makes the next
    // normal race reload too.
    if (index == -1 || index != m_CurrentEnvironmentIndex) {
        m_CurrentEnvironmentIndex = index;
        StartLoading(Mode());
    } else if (!m_Loading) {
        // A load still under way places its roots on this track's pieces as they register, and reports then.
        PlaceLoadedRoots();
        ReportReady();
    }
    if (index != -1) PrepareEnvironmentBar();
}

void EnvironmentManager::EnvironmentLoaded(EnvironmentController& controller) {
    // Drops roots that start after ready was reported, or whose scene isn't one of the current
    // pair.
    if (!m_Loading || !BelongsToCurrentLoad(controller)) return;
    if (controller.isStartEnvironment) {
        m_StartEnvironmentController = &controller;
    } else {
        finishEnvironmentController = &controller;
    }
    PlaceRoot(controller);
    if (++loadedEnvironmentsAmount == kRootsPerEnvironment) ReportReady();
}

GameMode EnvironmentManager::Mode() {
    const TrackCoordinator* coordinator = m_GameManager.get();
    return coordinator ? coordinator->CurrentGameMode() : GameMode::Normal;
}

const EnvironmentSettings* EnvironmentManager::SettingsFor(GameMode mode, int index) const {
    switch (mode) {
        case GameMode::BowlingMode: return &bowlingModeSettings;
        case GameMode::Endless: return &endlessModeSettings;
        case GameMode::TargetMode: return &targetModeSettings;
        default: break;
    }
    return index >= 0 && index < static_cast<int>(environments.size()) ? &environments[static_cast<std::size_t>(index)]
                                                                        : nullptr;
}

void EnvironmentManager::StartLoading(GameMode mode) {
    // A routine left from an earlier load could otherwise report ready for this one.
    StopCoroutine(m_LoadRoutine);
    loadedEnvironmentsAmount = 0;
    m_StartEnvironmentController = nullptr;
    finishEnvironmentController = nullptr;
    m_LoadMode = mode;
    m_Loading = true;
    const EnvironmentSettings* settings = SettingsFor(mode, m_CurrentEnvironmentIndex);
    if (!settings) {
        engine::Log::Error("EnvironmentManager: no environment settings for mode " +
                           std::to_string(static_cast<int>(mode)) + ", environment " +
                           std::to_string(m_CurrentEnvironmentIndex));
        // Still reports, so a listener waiting for the environment isn't held up by absent
        // settings.
        ReportReady();
        return;
    }
    m_LoadRoutine = StartCoroutine(LoadEnvironment(*settings));
}

// Only one pair stays loaded: the previous pair starts unloading before the new one loads.
engine::Routine EnvironmentManager::LoadEnvironment(EnvironmentSettings settings) {
    for (const std::string* scene : {&currentStartScene, &currentEndScene}) {
        if (!scene->empty() && engine::World::Current().GetSceneByName(*scene)) engine::Scenes::Unload(*scene);
    }
    // Set before loading, since BelongsToCurrentLoad checks each arriving root against these
    // names.
    currentStartScene = settings.StartSceneName;
    currentEndScene = settings.EndSceneName;
    int expectedRoots = 0;
    for (const std::string& scene : {settings.StartSceneName, settings.EndSceneName}) {
        if (scene.empty()) continue;
        if (!engine::SceneRegistry::Has(scene)) {
            engine::Log::Error("EnvironmentManager: environment scene \"" + scene + "\" is not registered");
            continue;
        }
        // Counts only the scenes actually requested, so the wait below can end early when one is
        // skipped.
        ++expectedRoots;
        co_await engine::Await(engine::Scenes::Load(scene, engine::LoadSceneMode::Additive));
    }
    if (settings.skybox) engine::RenderSettings::current().skybox = settings.skybox;
    for (int frame = 0; frame < kRootWaitFrames && m_Loading && loadedEnvironmentsAmount < expectedRoots; ++frame) {
        co_await engine::NextFrame();
    }
    // Both roots arrived and EnvironmentLoaded has reported; going on would fire the event twice.
    if (!m_Loading) co_return;
    engine::Log::Error("EnvironmentManager: environment \"" + settings.StartSceneName + "\" / \"" +
                       settings.EndSceneName + "\" registered " + std::to_string(loadedEnvironmentsAmount) + " of " +
                       std::to_string(kRootsPerEnvironment) + " roots");
    ReportReady();
}

void EnvironmentManager::PlaceRoot(EnvironmentController& root) {
    const Kestrune::SceneManager* track = Kestrune::SceneManager::Instance();
    const TubeSceneController* first = track ? track->firstTubeSceneController.get() : nullptr;
    const TubeSceneController* finish = track ? track->finishTubeSceneController.get() : nullptr;
    if (root.isStartEnvironment) {
        if (first) root.SetPos(*first);
        return;
    }
    switch (m_LoadMode) {
        // Nothing here switches it back on; each endless race loads a new pair.
        case GameMode::Endless: root.object().SetActive(false); return;
        case GameMode::TargetMode: root.SetPos(kTargetEndPosition, engine::kIdentityRotation); return;
        default: break;
    }
    if (finish) root.SetPos(*finish);
    // Must follow SetPos, which would overwrite the drop. World space keeps it on the y axis
    // however the finish piece is turned.
    if (m_LoadMode == GameMode::BowlingMode) root.transform().Translate(kBowlingEndDrop, engine::Space::World);
}

void EnvironmentManager::PlaceLoadedRoots() {
    for (EnvironmentController* root : {m_StartEnvironmentController.get(), finishEnvironmentController.get()}) {
        if (root) PlaceRoot(*root);
    }
}

void EnvironmentManager::ReportReady() {
    // Cleared before the event, so a listener that asks IsLoading or calls InitEnvironemnt sees
    // the load as finished.
    m_Loading = false;
    onEnvironmentsReady.Invoke();
}

bool EnvironmentManager::BelongsToCurrentLoad(const EnvironmentController& root) const {
    const engine::Scene* scene = root.object().scene();
    return scene && (scene->name() == currentStartScene || scene->name() == currentEndScene);
}
