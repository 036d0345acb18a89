// The start of the game to its menu, and a whole headless game frame on the real game scene, as
// `kestrune --headless` runs it: at the main menu with no input, during the first race ridden by the scripted
// finger (its first ten seconds after the countdown), and the frames of a menu build that assembles the longest
// race's track, of which the slowest is the stutter a player sees behind the loading view.

#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "content/autoplay_start.h"
#include "content/game_scenes.h"
#include "engine/input/input.h"
#include "engine/testing/test_world.h"
#include "flow/coordinator/game_manager.h"
#include "flow/data_manager.h"
#include "screens/main_menu_view.h"

namespace {

constexpr int kMaxFramesToMenu = 600;
constexpr int kMaxFramesToRace = 60 * 60;
constexpr int kRaceFrames = 600;
constexpr int kLongestRace = 10;
constexpr int kFramesAfterMenu = 2;

struct Game {
    Game() {
        engine::Screen::SetSize(1080, 1920);
        DataManager::ResetState();
        GameManager::GameStarted = false;
        content::RegisterGameScenes();
        world.LoadScene("game");
        world.StepUntil([] { return MainMenuView::Instance() && MainMenuView::Instance()->IsVisible(); },
                        kMaxFramesToMenu);
    }

    engine::testing::TestWorld world;
};

// From a new world to the menu shown: the game scene's build and the menu routine's frames (and the world's end).
void BM_StartToMenu(benchmark::State& state) {
    for (auto _ : state) {
        Game game;
        if (!MainMenuView::Instance() || !MainMenuView::Instance()->IsVisible()) state.SkipWithError("no menu");
    }
}
BENCHMARK(BM_StartToMenu)->Unit(benchmark::kMillisecond);

void BM_GameFrameAtMenu(benchmark::State& state) {
    Game game;
    for (auto _ : state) game.world.Step();
}
BENCHMARK(BM_GameFrameAtMenu)->Unit(benchmark::kMicrosecond);

void BM_GameFrameInRace(benchmark::State& state) {
    Game game;
    content::StartAutoplayRaces();
    if (!game.world.StepUntil([] { return GameManager::GameStarted; }, kMaxFramesToRace)) {
        state.SkipWithError("no race started");
        return;
    }
    for (auto _ : state) game.world.Step();
    if (!GameManager::GameStarted) state.SkipWithError("the race ended before the measured frames did");
}
BENCHMARK(BM_GameFrameInRace)->Iterations(kRaceFrames)->Unit(benchmark::kMicrosecond);

// One iteration is one menu build, from the request to the menu shown and the frames after it that start the
// new race's objects and take their colliders into the physics world; its time is the slowest of these frames.
void BM_MenuBuildSlowestFrame(benchmark::State& state) {
    Game game;
    using Clock = std::chrono::steady_clock;
    int frames = 0;
    for (auto _ : state) {
        DataManager::GetRaceSettings().RaceNum = kLongestRace;
        GameManager::Instance()->OpenMenu();
        double slowest = 0.0;
        int buildFrames = 0;
        int framesShown = 0;
        do {
            const Clock::time_point start = Clock::now();
            game.world.Step();
            slowest = std::max(slowest, std::chrono::duration<double>(Clock::now() - start).count());
            ++buildFrames;
            if (MainMenuView::Instance()->IsVisible()) ++framesShown;
        } while (framesShown <= kFramesAfterMenu && buildFrames < kMaxFramesToMenu);
        if (!MainMenuView::Instance()->IsVisible()) state.SkipWithError("no menu");
        frames += buildFrames;
        state.SetIterationTime(slowest);
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MenuBuildSlowestFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
