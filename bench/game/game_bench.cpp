// The start of the game to its menu, and a whole headless game frame on the real game scene, as
// `kestrune --headless` runs it: at the main menu with no input, and during the first race ridden by the scripted
// finger (its first ten seconds after the countdown).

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

}  // namespace
