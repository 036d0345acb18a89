// The real game drawn in a 540 x 960 window, as `kestrune` runs it: one frame of the first race five seconds after
// its countdown drawn again and again (the renderer's share alone), and the whole first race frame by frame, each
// frame a fixed 1/60 s game step, its draw and the swap, with the frames a 60 Hz display would have missed. Needs a
// display (a virtual one will do: xvfb-run); without one they report themselves skipped. The frame's CPU counts every
// thread, the software rasteriser's too.

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "content/autoplay_start.h"
#include "content/game_scenes.h"
#include "engine/input/screen.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/gl/window.h"
#include "engine/testing/test_world.h"
#include "flow/coordinator/game_manager.h"
#include "flow/data_manager.h"
#include "screens/main_menu_view.h"

namespace {

constexpr int kMaxFramesToMenu = 600;
constexpr int kMaxFramesToRace = 60 * 60;
constexpr int kMaxRaceFrames = 60 * 180;
constexpr int kFramesIntoRace = 5 * 60;
constexpr double kDisplayFrameMs = 1000.0 / 60.0;

struct WindowedGame {
    explicit WindowedGame(benchmark::State& state)
        : window(engine::Window::Create({.width = 540, .height = 960, .vsync = false, .hidden = true})) {
        if (!window) {
            state.SkipWithError("no display: run under xvfb-run to measure");
            return;
        }
        renderer = std::make_unique<engine::GLRenderer>(*window);
        engine::Screen::SetSize(window->drawableWidth(), window->drawableHeight());
        DataManager::ResetState();
        GameManager::GameStarted = false;
        content::RegisterGameScenes();
        world.LoadScene("game");
        // Drawn all the way, as the game is: the race's first frame then draws only what the menu did not.
        const bool menu = StepAndDrawUntil(
            [] { return MainMenuView::Instance() && MainMenuView::Instance()->IsVisible(); }, kMaxFramesToMenu);
        content::StartAutoplayRaces();
        if (!menu || !StepAndDrawUntil([] { return GameManager::GameStarted; }, kMaxFramesToRace)) {
            state.SkipWithError("no race started");
            renderer.reset();
        }
    }

    bool ready() const { return renderer != nullptr; }

    void Draw() {
        renderer->Render();
        window->SwapBuffers();
    }

    bool StepAndDrawUntil(const std::function<bool()>& condition, int maxFrames) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (condition()) return true;
            world.Step();
            Draw();
        }
        return condition();
    }

    engine::testing::TestWorld world;
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::GLRenderer> renderer;
};

double Percentile(std::vector<double> values, double share) {
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

void BM_RenderRaceFrame(benchmark::State& state) {
    WindowedGame game(state);
    if (!game.ready()) {
        for (auto _ : state) {
        }
        return;
    }
    game.world.Step(kFramesIntoRace);
    for (auto _ : state) game.Draw();
}
BENCHMARK(BM_RenderRaceFrame)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

// One iteration is the whole race; its counters tell how the frames went.
void BM_WindowedRace(benchmark::State& state) {
    WindowedGame game(state);
    std::vector<double> frameMs;
    for (auto _ : state) {
        if (!game.ready()) continue;
        using Clock = std::chrono::steady_clock;
        for (int frame = 0; frame < kMaxRaceFrames && GameManager::GameStarted; ++frame) {
            const Clock::time_point start = Clock::now();
            game.world.Step(1);
            game.Draw();
            frameMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
    }
    if (frameMs.empty()) return;
    state.counters["frames"] = static_cast<double>(frameMs.size());
    state.counters["median_ms"] = Percentile(frameMs, 0.5);
    state.counters["p99_ms"] = Percentile(frameMs, 0.99);
    state.counters["max_ms"] = *std::max_element(frameMs.begin(), frameMs.end());
    state.counters["over_60Hz"] = static_cast<double>(
        std::count_if(frameMs.begin(), frameMs.end(), [](double ms) { return ms > kDisplayFrameMs; }));
}
BENCHMARK(BM_WindowedRace)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
