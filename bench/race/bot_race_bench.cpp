// What a full field costs: one frame of race 3's 21 racers (20 bots with their drivers, brains and sensor sets,
// and the player's racer under its controller) on a 2,000-unit track of the game's own pieces, and the whole of
// race 3 in the real game scene as `kestrune --headless --autoplay` rides it, against real time. The race rides
// without its pendulums: the finger never dodges, and one that knocks it off the slide would end the race early. The frame's
// field rides one fixed stretch: once the leader is through it, or a racer is off the slide, the grid is put back.

#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/race/race_bench_support.h"
#include "content/autoplay.h"
#include "content/autoplay_start.h"
#include "content/bot_prefab.h"
#include "content/game_scenes.h"
#include "content/racer_prefabs.h"
#include "engine/core/find.h"
#include "engine/core/object.h"
#include "engine/input/screen.h"
#include "engine/time/time.h"
#include "engine/testing/test_world.h"
#include "flow/coordinator/game_manager.h"
#include "flow/data_manager.h"
#include "race/bot_controller.h"
#include "race/bot_manager.h"
#include "race/char_controller.h"
#include "race/pendulum_obstacle_controller.h"
#include "race/path_follower.h"
#include "race/player_controller.h"

namespace {

constexpr float kTrackLength = 2000.0f;
constexpr int kFullRaceNum = 3;
constexpr float kStartSpacing = 3.0f;     // units between racers on the grid, about the bots' own spacing
constexpr float kGridStart = 100.0f;      // units from the chain's start to the rearmost grid place
constexpr float kStretchLength = 300.0f;  // units the leader rides before the grid is put back

struct BotRace {
    BotRace() {
        bench::BuildRaceTrack(kFullRaceNum, kTrackLength);
        content::BuildPlayerControl();
        bots = engine::Object::Create("BotManager")->AddComponent<BotManager>();
        content::SetBotTuning(*bots);
        world.Step(1);
        player = PlayerController::Instance();
        bots->InitBotManager();
        player->InitPlayer();
        bots->InitBots(kFullRaceNum);
        player->StartPlayer();
        bots->StartBots();
        for (CharController* racer : Racers()) racer->SetFollowOffset(GridPlace(*racer));
    }

    std::vector<CharController*> Racers() const {
        std::vector<CharController*> racers{player->characterController.get()};
        for (const engine::Ref<BotController>& bot : bots->botControllers) {
            racers.push_back(bot->characterController.get());
        }
        return racers;
    }

    // The player at the back, bot k k + 1 places ahead of it.
    float GridPlace(const CharController& racer) const {
        const BotController* bot = racer.botController.get();
        return kGridStart + kStartSpacing * static_cast<float>(bot ? bot->botIndex + 1 : 0);
    }

    void KeepOnStretch() {
        const std::vector<CharController*> racers = Racers();
        const bool through = std::any_of(racers.begin(), racers.end(), [&](const CharController* racer) {
            return racer->pathFollower->FollowerDistancePassed > kGridStart + kStretchLength + 100.0f;
        });
        for (CharController* racer : racers) {
            const bool riding = racer->characterStatus == CharacterStatus::OnTube && racer->pathFollower->isFollowing();
            if (riding && !through) continue;
            racer->ReviveCharacter(GridPlace(*racer));
        }
    }

    engine::testing::TestWorld world;
    BotManager* bots = nullptr;
    PlayerController* player = nullptr;
};

void BM_BotRaceFrame(benchmark::State& state) {
    BotRace race;
    bench::TimeRaceFrames(state, race.world, [&] { race.KeepOnStretch(); });
    state.counters["racers"] = static_cast<double>(race.Racers().size());
}
BENCHMARK(BM_BotRaceFrame)->Unit(benchmark::kMicrosecond);

// Game seconds per real second over the whole race, from the end of the countdown to the race's end.
void BM_HeadlessRaceThree(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        state.PauseTiming();
        engine::testing::TestWorld world;
        engine::Screen::SetSize(1080, 1920);
        RaceSettings saved;
        saved.RaceNum = kFullRaceNum;
        DataManager::SetRaceSettings(saved);
        DataManager::ResetState();
        GameManager::GameStarted = false;
        content::RegisterGameScenes();
        world.LoadScene("game");
        content::StartAutoplayRaces();
        content::StartAutoplay();
        if (!world.StepUntil([] { return GameManager::GameStarted && PlayerController::Instance()->ControlEnabled; },
                             60 * 60)) {
            state.SkipWithError("no race started");
            return;
        }
        state.counters["bots"] = BotManager::Instance()->BotsCount();
        for (auto* pendulum : engine::FindObjectsOfType<PendulumObstacleController>()) {
            pendulum->object().SetActive(false);
        }
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        const double gameStart = engine::Time::time();
        world.StepUntil([] { return !GameManager::GameStarted; }, 60 * 600);
        const double real = std::chrono::duration<double>(Clock::now() - start).count();
        state.counters["game_s"] = engine::Time::time() - gameStart;
        state.counters["x_real_time"] = (engine::Time::time() - gameStart) / real;
    }
}
BENCHMARK(BM_HeadlessRaceThree)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
