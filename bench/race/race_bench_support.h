#pragma once
// What the race benchmarks share: the full race's track without the coordinator, and race frames timed one a
// benchmark iteration, with the slowest 1 % (p99, microseconds) besides the mean: the frames a player sees stutter.

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include <benchmark/benchmark.h>

#include "content/racer_prefabs.h"
#include "content/track_managers.h"
#include "engine/core/object.h"
#include "engine/testing/test_world.h"
#include "flow/data_manager.h"
#include "flow/scene_manager.h"
#include "race/chars_iteraction_manager.h"
#include "race/race_manager.h"

namespace bench {

// The track's managers without the coordinator, whose menu would rebuild the track for race 0, and race
// `raceNum`'s generated track assembled to `length` units. The racers' speed changes read the contacts' tuning
// (brake and booster pieces start them).
inline void BuildRaceTrack(int raceNum, float length) {
    engine::Object::Create("DataManager")->AddComponent<DataManager>();
    content::BuildTrackManagers();
    auto* contacts = engine::Object::Create("CharsIteractionManager")->AddComponent<CharsIteractionManager>();
    content::SetContactTuning(*contacts);
    RaceManager* director = RaceManager::Instance();
    director->GetRaceSettings();
    director->m_RaceNum = raceNum;
    director->m_GenerateNewScene = true;
    director->m_OverwriteHardness = true;
    director->m_SceneLengthOverwrite = length;
    director->CalculateRaceHardness();
    Kestrune::SceneManager::Instance()->InitScene();
}

// `between` runs untimed after every frame, to keep the race on the stretch being measured.
inline void TimeRaceFrames(benchmark::State& state, engine::testing::TestWorld& world,
                           const std::function<void()>& between) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> frameMicros;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        world.Step(1);
        frameMicros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        state.PauseTiming();
        between();
        state.ResumeTiming();
    }
    const auto p99 = frameMicros.begin() + static_cast<std::ptrdiff_t>(frameMicros.size() * 99 / 100);
    std::nth_element(frameMicros.begin(), p99, frameMicros.end());
    state.counters["p99_us"] = *p99;
}

}  // namespace bench
