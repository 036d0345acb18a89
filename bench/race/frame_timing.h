#pragma once
// Race frames timed one a benchmark iteration, with the slowest 1 % (p99, microseconds) besides the mean: the
// frames a player sees stutter.

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/testing/test_world.h"

namespace bench {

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
