// The track's tube-set queries: the set the current environment brings, matched through the configuration's
// environment table, which the coordinator reads for the track.

#include <optional>

#include "flow/data_manager.h"
#include "flow/environment_manager.h"
#include "flow/scene_manager.h"

namespace Kestrune {

bool SceneManager::HasNewTubeSet() { return GetTubeSetForCurrentEnvironment() != nullptr; }

// Every set is matched by the first table row that names it; the sets are tried in their own order.
const TubeSet* SceneManager::GetTubeSetForCurrentEnvironment() {
    if (DataManager::GetRaceSettings().HasCompletedAllEnvironments) return nullptr;
    TrackEnvironmentTable* table = m_EnvironmentTable.get();
    EnvironmentManager* environments = EnvironmentManager::Instance();
    if (!table || !environments) return nullptr;
    const int current = environments->GetEnvironmentIndex();
    for (const TubeSet& set : tubeSets) {
        const std::optional<int> index = table->EnvironmentIndexOfTubeSet(set.id);
        if (index && *index == current) return &set;
    }
    return nullptr;
}

}  // namespace Kestrune
