// What the racers cost in one race frame: every racer's path follower step, its tube ray and its speed sum, on
// the game's own track pieces assembled to 2,000 units. A frame is measured whole (spline followers, follow
// steps, the physics step the kinematic bodies ride in); the racer count is the argument, so 1 against 21 shows
// the share per racer.

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "content/track_managers.h"
#include "content/racer_prefabs.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/testing/test_world.h"
#include "flow/data_manager.h"
#include "flow/scene_manager.h"
#include "race/char_controller.h"
#include "race/chars_iteraction_manager.h"
#include "race/path_follower.h"
#include "race/race_manager.h"

namespace {

constexpr float kTrackLength = 2000.0f;
constexpr int kFullRaceNum = 3;          // a generated layout, not a fixed first-race one
constexpr float kStartSpacing = 6.0f;    // units between racers on the grid

// The racers ride as bots with an owner that ignores what they report.
void InstallIdleOwner(CharController& racer) {
    racer.SetDisableControlCallback([] {});
    racer.SetEnableControlCallback([] {});
    racer.SetImpactCallback([] {});
    racer.SetJumpedCallback([](bool, CharController*, bool, bool) {});
    racer.SetLandedCallback([] {});
}

struct Race {
    explicit Race(int racerCount) {
        // The track's managers without the coordinator, whose menu would rebuild the track for race 0.
        engine::Object::Create("DataManager")->AddComponent<DataManager>();
        content::BuildTrackManagers();
        // The racers' speed changes read the contacts' tuning (brake and booster pieces start them).
        content::SetContactTuning(*engine::Object::Create("CharsIteractionManager")->AddComponent<CharsIteractionManager>());
        RaceManager* director = RaceManager::Instance();
        director->GetRaceSettings();
        director->m_RaceNum = kFullRaceNum;
        director->m_GenerateNewScene = true;
        director->m_OverwriteHardness = true;
        director->m_SceneLengthOverwrite = kTrackLength;
        director->CalculateRaceHardness();
        Kestrune::SceneManager::Instance()->InitScene();
        for (int i = 0; i < racerCount; ++i) {
            engine::Object* racer = engine::Instantiate(content::PlayerRacerPrefab());
            racers.push_back(racer->GetComponent<CharController>());
        }
        world.Step(1);
        for (int i = 0; i < racerCount; ++i) {
            CharController& racer = *racers[static_cast<std::size_t>(i)];
            racer.InitCharacter(CharController::CharType::Bot);
            InstallIdleOwner(racer);
            racer.SetFollowOffset(kStartSpacing * static_cast<float>(i + 1));
            racer.StartCharacter();
        }
    }

    // Racers that ran off the end start over at the grid, so every measured frame has them all riding.
    void RestartFinished() {
        for (std::size_t i = 0; i < racers.size(); ++i) {
            PathFollower& follower = *racers[i]->pathFollower;
            if (follower.isFollowing()) continue;
            follower.SetFollowOffsetDistance(kStartSpacing * static_cast<float>(i + 1));
            follower.StartFollow();
        }
    }

    engine::testing::TestWorld world;
    std::vector<CharController*> racers;
};

void BM_RaceFrame(benchmark::State& state) {
    Race race(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        race.world.Step(1);
        state.PauseTiming();
        race.RestartFinished();
        state.ResumeTiming();
    }
    state.counters["track"] = Kestrune::SceneManager::Instance()->SpawnedSceneLength();
}
BENCHMARK(BM_RaceFrame)->Arg(1)->Arg(21)->Unit(benchmark::kMicrosecond);

// The speed sum alone, as the race director's speed control asks it of every racer.
void BM_SpeedSum21(benchmark::State& state) {
    Race race(21);
    for (auto _ : state) {
        float sum = 0.0f;
        for (CharController* racer : race.racers) sum += racer->GetCurrentTotalSpeed();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_SpeedSum21);

}  // namespace
