// Costs of the math calls that run per object per frame: curve sampling, Euler read-back, random draws.

#include <benchmark/benchmark.h>

#include "engine/math/animation_curve.h"
#include "engine/math/math.h"
#include "engine/math/random.h"

namespace {

void BM_AnimationCurveEvaluate(benchmark::State& state) {
    engine::AnimationCurve curve;
    // Keys stand one unit of time apart with values cycling 0, 1, 2, so 8 keys span times 0 to 7.
    for (int i = 0; i < state.range(0); ++i) curve.AddKey({static_cast<float>(i), static_cast<float>(i % 3), 1, -1});
    // The sampled time grows without limit; looping brings it back among the keys instead of
    // leaving later samples beyond the last one.
    curve.postWrapMode = engine::WrapMode::Loop;
    float time = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(curve.Evaluate(time));
        time += 0.37f;
    }
}
BENCHMARK(BM_AnimationCurveEvaluate)->Arg(2)->Arg(8)->Arg(64);

void BM_EulerRoundTrip(benchmark::State& state) {
    float yaw = 0.0f;
    for (auto _ : state) {
        // Only the yaw changes; it is never wrapped, so it passes 360 degrees in a long run.
        benchmark::DoNotOptimize(engine::EulerAngles(engine::Euler(30.0f, yaw, 10.0f)));
        yaw += 1.3f;
    }
}
BENCHMARK(BM_EulerRoundTrip);

void BM_RandomRange(benchmark::State& state) {
    // A fixed seed gives every run the same sequence of draws.
    engine::Random::InitState(1);
    for (auto _ : state) benchmark::DoNotOptimize(engine::Random::Range(-10.0f, 10.0f));
}
BENCHMARK(BM_RandomRange);

}  // namespace
