// What a change of environment costs: the previous pair unloaded, the next environment's start and end scenes
// built and added to the game's, both roots registered and placed at the ends of an assembled track. Each
// iteration changes environment, so every one loads a pair.

#include <benchmark/benchmark.h>

#include "content/environment_scenes.h"
#include "content/track_managers.h"
#include "engine/core/object.h"
#include "engine/testing/test_world.h"
#include "flow/data_manager.h"
#include "flow/environment_manager.h"
#include "flow/scene_manager.h"
#include "race/race_manager.h"

namespace {

void BM_EnvironmentPairLoaded(benchmark::State& state) {
    engine::testing::TestWorld world;
    engine::Object::Create("DataManager")->AddComponent<DataManager>();
    content::BuildTrackManagers();
    content::RegisterEnvironmentScenes();
    content::BuildEnvironmentManager();
    world.Step(1);
    RaceManager::Instance()->GetRaceSettings();
    Kestrune::SceneManager::Instance()->InitScene();
    EnvironmentManager& environments = *EnvironmentManager::Instance();
    int raceNum = 0;
    int frames = 0;
    for (auto _ : state) {
        DataManager::GetRaceSettings().RaceNum = raceNum;
        raceNum = (raceNum + 5) % 75;
        environments.InitEnvironemnt();
        while (environments.IsLoading()) {
            world.Step(1);
            ++frames;
        }
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EnvironmentPairLoaded)->Unit(benchmark::kMillisecond);

}  // namespace
