// Assembling the longest race's track (again, as every menu after the first does it, and the first time in a new
// world, which also builds each template's collision tree), and one endless streaming step with every template's
// pool full.

#include <benchmark/benchmark.h>

#include "tests/flow/track_fixture.h"

namespace {

constexpr int kLongestRace = 10;
constexpr int kRiseFrames = 26;

void AssembleLongestTrack(benchmark::State& state) {
    TrackFixture track;
    for (auto _ : state) {
        track.Assemble(kLongestRace);
        state.PauseTiming();
        track.TearDown();
        state.ResumeTiming();
    }
}
BENCHMARK(AssembleLongestTrack)->Unit(benchmark::kMillisecond);

void AssembleLongestTrackInNewWorld(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            TrackFixture track;
            state.ResumeTiming();
            track.Assemble(kLongestRace);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(AssembleLongestTrackInNewWorld)->Unit(benchmark::kMillisecond);

// Each step appends one pooled piece and retires the oldest; the piece's rise runs outside the timing.
void EndlessStreamingStep(benchmark::State& state) {
    TrackFixture track;
    track.Assemble(kLongestRace, GameMode::Endless);
    track.coordinator->started = true;
    for (auto _ : state) {
        const int current = static_cast<int>(track.track->tubeSceneControllers().size()) - 1;
        track.track->UpdateEndlessMode(current);
        state.PauseTiming();
        track.world.Step(kRiseFrames);
        state.ResumeTiming();
    }
}
BENCHMARK(EndlessStreamingStep)->Unit(benchmark::kMicrosecond);

}  // namespace
