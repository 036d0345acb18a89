// Assembling the longest race's track, and one endless streaming step with every template's pool full.

#include <benchmark/benchmark.h>

#include "content/track_managers.h"
#include "engine/core/object.h"
#include "engine/testing/test_world.h"
#include "flow/color_manager.h"
#include "flow/data_manager.h"
#include "flow/scene_manager.h"
#include "race/race_manager.h"

namespace {

class Coordinator : public engine::Component, public TrackCoordinator {
public:
    GameMode CurrentGameMode() const override { return mode; }
    bool IsGameStarted() const override { return true; }
    GameMode mode = GameMode::Normal;
};

constexpr int kRiseFrames = 26;

struct Track {
    explicit Track(GameMode mode) {
        DataManager::ResetState();
        content::BuildTrackManagers();
        engine::Object::Create("GameManager")->AddComponent<Coordinator>()->mode = mode;
        DataManager::GetRaceSettings().RaceNum = 10;
        RaceManager::Instance()->GetRaceSettings();
        RaceManager::Instance()->CalculateRaceHardness();
        ColorManager::Instance()->Init();
        manager = Kestrune::SceneManager::Instance();
    }

    engine::testing::TestWorld world;
    Kestrune::SceneManager* manager = nullptr;
};

void AssembleLongestTrack(benchmark::State& state) {
    Track track(GameMode::Normal);
    for (auto _ : state) {
        track.manager->InitScene();
        state.PauseTiming();
        track.manager->StopScene();
        track.world.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(AssembleLongestTrack)->Unit(benchmark::kMillisecond);

// Each step appends one pooled piece and retires the oldest; the piece's rise runs outside the timing.
void EndlessStreamingStep(benchmark::State& state) {
    Track track(GameMode::Endless);
    track.manager->InitScene();
    for (auto _ : state) {
        const int current = static_cast<int>(track.manager->tubeSceneControllers().size()) - 1;
        track.manager->UpdateEndlessMode(current);
        state.PauseTiming();
        track.world.Step(kRiseFrames);
        state.ResumeTiming();
    }
}
BENCHMARK(EndlessStreamingStep)->Unit(benchmark::kMicrosecond);

}  // namespace
