// Costs of the tween system per frame: many independent float tweens, and one sequence of many steps.

#include <vector>

#include <benchmark/benchmark.h>

#include "engine/testing/test_world.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"

namespace {

// Long tweens that loop forever, so every one of them still runs however many frames are measured.
void BM_RunningFloatTweens(benchmark::State& state) {
    engine::testing::TestWorld world;
    std::vector<float> values(static_cast<std::size_t>(state.range(0)), 0.0f);
    for (float& value : values) {
        engine::Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 2.0f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    auto& system = world.world().System<engine::TweenSystem>();
    world.Step();
    for (auto _ : state) {
        system.OnAfterUpdate();
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RunningFloatTweens)->Arg(1000);

void BM_SequenceOfSteps(benchmark::State& state) {
    engine::testing::TestWorld world;
    float value = 0.0f;
    int calls = 0;
    engine::Sequence sequence = engine::Tweens::Sequence();
    for (int i = 0; i < state.range(0); ++i) {
        sequence.Append(engine::Tweens::To<float>([&] { return value; }, [&](float v) { value = v; },
                                                  static_cast<float>(i % 2), 0.05f))
            .AppendCallback([&] { ++calls; });
    }
    sequence.SetLoops(-1);
    auto& system = world.world().System<engine::TweenSystem>();
    for (auto _ : state) {
        system.OnAfterUpdate();
        benchmark::DoNotOptimize(value);
    }
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_SequenceOfSteps)->Arg(20);

}  // namespace
