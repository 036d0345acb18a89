// One frame of a 100-particle coin burst: the frame's step (the explosion steps every particle in flight), the
// rebuild of the burst's mesh and the draw list it is one command of. The empty frame beside it is the world's
// own cost, to subtract.

#include <benchmark/benchmark.h>

#include "engine/input/input.h"
#include "engine/testing/test_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_draw_list.h"
#include "uikit/pon_currency_explosion.h"

namespace {

constexpr int kParticles = 100;
constexpr double kFrameSeconds = 1.0 / 60.0;

struct BurstScreen {
    engine::testing::TestWorld world;
    Pelmak::UI::PonCurrencyExplosion* burst = nullptr;

    BurstScreen() {
        engine::Screen::SetSize(1080, 1920);
        engine::Canvas& canvas = engine::DefaultControls::CreateCanvas("Canvas");
        engine::RectTransform& area = engine::DefaultControls::CreateUIObject("Burst", &canvas.object());
        area.SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
        area.SetSizeDelta(engine::Vector2(0.0f));
        burst = area.object().AddComponent<Pelmak::UI::PonCurrencyExplosion>();
        engine::RectTransform& source = engine::DefaultControls::CreateUIObject("Source", &canvas.object());
        source.SetAnchoredPosition({-300.0f, -500.0f});
        engine::RectTransform& target = engine::DefaultControls::CreateUIObject("Target", &canvas.object());
        target.SetAnchoredPosition({300.0f, 700.0f});
        burst->source = engine::Ref<engine::RectTransform>(&source);
        burst->target = engine::Ref<engine::RectTransform>(&target);
        burst->explodeInterval = 0.0f;  // every particle in flight from the first frame
        burst->collectInterval = 0.005f;
    }

    void Trigger() {
        burst->Trigger(kParticles);
        world.Step(1, kFrameSeconds);
    }
};

void BM_BurstFrame(benchmark::State& state) {
    BurstScreen screen;
    engine::UIDrawList list;
    screen.Trigger();
    for (auto _ : state) {
        if (!screen.burst->emit()) {
            state.PauseTiming();
            screen.Trigger();
            state.ResumeTiming();
        }
        screen.world.Step(1, kFrameSeconds);
        screen.burst->UpdateMesh();
        engine::BuildUIDrawList(list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    state.counters["vertices"] = static_cast<double>(list.vertices.size());
    state.counters["commands"] = static_cast<double>(list.commands.size());
}
BENCHMARK(BM_BurstFrame)->Unit(benchmark::kMicrosecond);

void BM_EmptyFrame(benchmark::State& state) {
    engine::testing::TestWorld world;
    for (auto _ : state) world.Step(1, kFrameSeconds);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
