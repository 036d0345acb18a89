// The environment manager's side of the race-won view and the map: the progress bar that fills after a won race,
// the popup that announces a new environment, and the map's nodes.

#include <cmath>

#include "engine/core/find.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/platform/app_folders.h"
#include "flow/data_manager.h"
#include "flow/environment_bar_fill.h"
#include "flow/environment_manager.h"
#include "flow/localization.h"

namespace {

constexpr double kPopupDelaySeconds = 0.3;
// Index of the last of the five marks, the one at 1.
constexpr int kFullCheckpoint = 4;
constexpr int kMapEnvironments = 15;
constexpr int kMapDeltaLevels = 5;

}  // namespace

// Replaces any amounts set on the component, then fills the map, so nodes handed over through
// SetMapData before this are filled again.
void EnvironmentManager::Start() {
    m_EnvAmount = kMapEnvironments;
    M_EnvironmentsDeltaLevels = kMapDeltaLevels;
    // Without nodes handed over, the map's nodes are those of the loaded scenes, in their order.
    if (m_MapElements.empty()) {
        for (EnvironmentMapElement* element : engine::FindObjectsOfType<EnvironmentMapElement>(true)) {
            m_MapElements.emplace_back(element);
        }
    }
    FillMap();
}

void EnvironmentManager::LevelPassed() { UpdateEnvironmentSlider(); }

void EnvironmentManager::UpdateEnvironmentSlider() {
    // Two fills running at once would both write the slider.
    StopCoroutine(EnvironmentSliderRoutineC);
    EnvironmentSliderRoutineC = StartCoroutine(EnvironmentSliderRoutine(getNextEnvironmentPercentage()));
}

// The bar starts where the race's set-up left it, a second after the collect; a full bar waits for the popup.
engine::Routine EnvironmentManager::EnvironmentSliderRoutine(float target) {
    // A finished environment brings the percentage back to 0: race 5 gives 5 - 5 * 1 = 0, so the
    // bar is sent to 1 instead of emptying.
    if (target == 0.0f) target = 1.0f;
    co_await FillEnvironmentBar(
        {[this]() -> std::optional<float> {
             // The bar is looked up on every call, because it may go away while the fill waits.
             const EnvironmentBar* bar = m_EnvironmentBar.get();
             return bar ? std::optional(bar->SliderValue()) : std::nullopt;
         },
         [this](float value) {
             if (EnvironmentBar* bar = m_EnvironmentBar.get()) bar->SetSliderValue(value);
         }},
        target);
    if (target < 1.0f) {
        // For target 0.6, 0.6 * 5 rounds to 3, and index 2 is the mark at 0.6. Rounding rather
        // than truncating absorbs a float result just under 3.
        ShowCheckpoint(static_cast<int>(std::lround(target * static_cast<float>(M_EnvironmentsDeltaLevels))) - 1);
        EnableContinue();
        co_return;
    }
    if (EnvironmentBar* bar = m_EnvironmentBar.get()) bar->ShowNextEnvironmentReached(true);
    ShowCheckpoint(kFullCheckpoint);
    // Past the last environment, or after a bonus-mode result, there is no environment to announce.
    if (RaceNum() > m_EnvAmount * M_EnvironmentsDeltaLevels - M_EnvironmentsDeltaLevels ||
        GetEnvironmentIndex() == -1) {
        // The limit is 15 * 5 - 5 = 70: race 70 still announces index 14, while race 75 wraps to
        // index 0 and goes straight on.
        EnableContinue();
        co_return;
    }
    // Continue isn't enabled on this path; that waits for GreatBtnClicked, which closes the popup.
    co_await engine::WaitSeconds(kPopupDelaySeconds);
    EnvironmentUnlockedPopup();
}

void EnvironmentManager::EnvironmentUnlockedPopup() {
    EnvironmentBar* bar = m_EnvironmentBar.get();
    // The slider routine gets here when the race number is a multiple of the races per
    // environment, so the index is already the new environment's.
    const int index = GetEnvironmentIndex();
    if (!bar || index < 0 || index >= static_cast<int>(environments.size())) return;
    const EnvironmentSettings& reached = environments[static_cast<std::size_t>(index)];
    bar->OpenUnlockedPopup(Translate(reached.environmentName), reached.environmentIcon);
}

void EnvironmentManager::GreatBtnClicked() {
    if (EnvironmentBar* bar = m_EnvironmentBar.get()) bar->CloseUnlockedPopup();
    EnableContinue();
}

void EnvironmentManager::TubeSetGreatBtnClicked() {
    if (EnvironmentBar* bar = m_EnvironmentBar.get()) bar->CloseTubeSetPopup();
    EnableContinue();
}

void EnvironmentManager::SetMapData(std::vector<engine::Ref<EnvironmentMapElement>> elements) {
    m_MapElements = std::move(elements);
    FillMap();
}

void EnvironmentManager::UpdateMap() {
    const int reached = GetEnvironmentIndex();
    // Past the last environment the index wraps to 0, and comparing with it alone would lock nodes
    // already reached.
    const bool allReached = RaceNum() > m_EnvAmount * M_EnvironmentsDeltaLevels - M_EnvironmentsDeltaLevels;
    // Nodes beyond m_EnvAmount keep the state they had.
    const int count = std::min(static_cast<int>(m_MapElements.size()), m_EnvAmount);
    for (int i = 0; i < count; ++i) {
        EnvironmentMapElement* element = m_MapElements[static_cast<std::size_t>(i)].get();
        if (!element) continue;
        const bool available = allReached || i <= reached;
        element->Slider(available ? 1.0f : 0.0f);
        element->SetMapTo(available ? MapElementState::AVAILABLE : MapElementState::LOCKED);
    }
    // Done after the loop, which would otherwise set this node back to available or locked. It
    // marks the loaded environment, which can be one behind the reached one until the next track
    // is set up.
    const auto current = static_cast<std::size_t>(m_CurrentEnvironmentIndex);
    if (m_CurrentEnvironmentIndex >= 0 && current < m_MapElements.size() && m_MapElements[current]) {
        m_MapElements[current]->SetMapTo(MapElementState::SELECTED);
    }
}

void EnvironmentManager::CloseMap() {
    if (EnvironmentMapCoordinator* coordinator = m_MapCoordinator.get()) coordinator->CloseMap();
}

void EnvironmentManager::DEBUG_IncrementEnvironment() {
    if (!engine::AppFolders::IsDevelopmentBuild()) return;
    RaceSettings settings = DataManager::GetRaceSettings();
    // A whole environment's worth of races moves the index by one and keeps the place within the
    // environment.
    settings.RaceNum += M_EnvironmentsDeltaLevels;
    DataManager::SetRaceSettings(settings);
    engine::Scenes::Load("game");
}

void EnvironmentManager::PrepareEnvironmentBar() {
    EnvironmentBar* bar = m_EnvironmentBar.get();
    if (!bar || m_CurrentEnvironmentIndex < 0 || environments.empty()) return;
    // The later fill starts from here: race 7 sets 2 / 5 = 0.4, and once the race number is 8 the
    // fill goes to 3 / 5 = 0.6.
    bar->SetSliderValue(getNextEnvironmentPercentage());
    bar->ShowBonusModeHighlight(false);
    bar->ShowNextEnvironmentReached(false);
    const std::size_t current = static_cast<std::size_t>(m_CurrentEnvironmentIndex) % environments.size();
    bar->SetIcons(environments[current].environmentIcon, environments[(current + 1) % environments.size()].environmentIcon);
    for (int i = 0; i < bar->CheckpointCount(); ++i) bar->ShowCheckpoint(i, false);
}

// Sets the mark state only on the extra nodes; UpdateMap gives the others theirs.
void EnvironmentManager::FillMap() {
    for (std::size_t i = 0; i < m_MapElements.size(); ++i) {
        EnvironmentMapElement* element = m_MapElements[i].get();
        if (!element) continue;
        if (i < environments.size()) {
            element->Init(environments[i], Translate(environments[i].environmentName));
        } else {
            element->Init();
        }
    }
}

void EnvironmentManager::ShowCheckpoint(int index) {
    EnvironmentBar* bar = m_EnvironmentBar.get();
    if (bar && index >= 0 && index < bar->CheckpointCount()) bar->ShowCheckpoint(index, true);
}

void EnvironmentManager::EnableContinue() {
    if (ContinueGate* gate = m_ContinueGate.get()) gate->EnableContinueBtn();
}

std::string EnvironmentManager::Translate(const std::string& key) {
    PelmakPackages::Tool::Localization* localization = PelmakPackages::Tool::Localization::Instance();
    // Without a localization instance the key itself is shown.
    return localization ? localization->GetTranslation(key) : key;
}
