// Frame-loop overhead, routine resumption and weak-handle access.

#include <benchmark/benchmark.h>

#include "engine/core/object.h"
#include "engine/testing/test_world.h"

namespace {

// Does next to nothing per update, so the frame benchmark measures mainly the world's own
// overhead.
class Ticker : public engine::Component {
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
};

void BM_FrameWithActiveComponents(benchmark::State& state) {
    engine::testing::TestWorld world;
    for (int i = 0; i < state.range(0); ++i) engine::Object::Create("ticker")->AddComponent<Ticker>();
    // An untimed step first, so work done only on a component's first frame stays out of the
    // figures.
    world.Step();
    for (auto _ : state) world.Step();
    // With 1000 components, 50 iterations count as 50000 items, so the rate reads as component
    // updates per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithActiveComponents)->Arg(1000)->Arg(10000);

void BM_RoutineResumption(benchmark::State& state) {
    engine::testing::TestWorld world;
    auto* host = engine::Object::Create("host")->AddComponent<Ticker>();
    long resumed = 0;
    // The routines reach resumed through the lambda's own captures, so loop must stay alive for as
    // long as they are resumed.
    auto loop = [&]() -> engine::Routine {
        for (;;) {
            ++resumed;
            co_await engine::NextFrame();
        }
    };
    for (int i = 0; i < state.range(0); ++i) host->StartCoroutine(loop());
    for (auto _ : state) world.Step();
    state.SetItemsProcessed(resumed);
}
BENCHMARK(BM_RoutineResumption)->Arg(1000);

void BM_RefAccess(benchmark::State& state) {
    engine::testing::TestWorld world;
    engine::Ref<Ticker> ref = engine::Object::Create("t")->AddComponent<Ticker>();
    for (auto _ : state) {
        Ticker* ticker = ref.get();
        // Keeps the compiler from dropping a read whose result nothing else uses.
        benchmark::DoNotOptimize(ticker);
    }
}
BENCHMARK(BM_RefAccess);

// Through operator->, which checks the target is alive in every build but a release one.
void BM_RefArrowAccess(benchmark::State& state) {
    engine::testing::TestWorld world;
    engine::Ref<Ticker> ref = engine::Object::Create("t")->AddComponent<Ticker>();
    for (auto _ : state) {
        int ticks = ref->ticks;
        benchmark::DoNotOptimize(ticks);
    }
}
BENCHMARK(BM_RefArrowAccess);

}  // namespace
