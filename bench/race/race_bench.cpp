// What the racers cost in one race frame: every racer's path follower step, its tube ray and its speed sum, on
// the game's own track pieces assembled to 2,000 units and furnished with the game's obstacles (and the pendulums
// of the pieces that carry them). A frame is measured whole (spline followers, follow
// steps, the physics step the kinematic bodies ride in); the racer count is the argument, so 1 against 21 shows
// the share per racer and 21 against 64 how the racer pairs grow. Every count rides the same stretch of track:
// racer i starts at the same grid place each time, and the grid is put back once the leader has ridden the
// stretch, so a count never samples pieces another count does not.

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/race/race_bench_support.h"
#include "content/furniture_managers.h"
#include "content/racer_prefabs.h"
#include "content/track_managers.h"
#include "engine/core/find.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/physics/box_collider.h"
#include "engine/testing/test_world.h"
#include "flow/scene_manager.h"
#include "race/char_controller.h"
#include "race/char_visual_controller.h"
#include "race/character_visual_container.h"
#include "race/chars_iteraction_manager.h"
#include "race/obstacle_controller.h"
#include "race/obstacle_tramp_manager.h"
#include "race/path_follower.h"

namespace {

constexpr float kTrackLength = 2000.0f;
constexpr int kFullRaceNum = 3;          // a generated layout, not a fixed first-race one
constexpr float kStartSpacing = 6.0f;    // units between racers on the grid
constexpr float kGridStart = 100.0f;     // units from the chain's start to the rearmost grid place
constexpr float kStretchLength = 300.0f; // units the leader rides before the grid is put back

// The racers ride as bots with an owner that ignores what they report.
void InstallIdleOwner(CharController& racer) {
    racer.SetDisableControlCallback([] {});
    racer.SetEnableControlCallback([] {});
    racer.SetImpactCallback([] {});
    racer.SetJumpedCallback([](bool, CharController*, bool, bool) {});
    racer.SetLandedCallback([] {});
}

struct Race {
    explicit Race(int racerCount) {
        bench::BuildRaceTrack(kFullRaceNum, kTrackLength);
        auto* placer = engine::Object::Create("ObstacleTrampManager")->AddComponent<ObstacleTrampManager>();
        content::SetUpObstaclePlacer(*placer);
        placer->SpawnObstaclesAndTramps(kFullRaceNum, Kestrune::SceneManager::kFirstObstacleDistance);
        for (int i = 0; i < racerCount; ++i) {
            engine::Object* racer = engine::Instantiate(content::PlayerRacerPrefab());
            racers.push_back(racer->GetComponent<CharController>());
        }
        world.Step(1);
        for (int i = 0; i < racerCount; ++i) {
            CharController& racer = *racers[static_cast<std::size_t>(i)];
            racer.InitCharacter(CharController::CharType::Bot);
            InstallIdleOwner(racer);
            racer.SetFollowOffset(GridPlace(static_cast<std::size_t>(i)));
            racer.StartCharacter();
        }
    }

    static float GridPlace(std::size_t i) { return kGridStart + kStartSpacing * static_cast<float>(i); }

    // Once the leader is through the stretch the whole grid starts over, to obstacles standing again; a racer that
    // stopped (off a cut piece) starts over at once, so every measured frame has them all riding.
    void KeepOnStretch() {
        const bool through = leader().FollowerDistancePassed > GridPlace(racers.size() - 1) + kStretchLength;
        if (through) RestoreObstacles();
        for (std::size_t i = 0; i < racers.size(); ++i) {
            PathFollower& follower = *racers[i]->pathFollower;
            if (follower.isFollowing() && !through) continue;
            follower.SetFollowOffsetDistance(GridPlace(i));
            follower.StartFollow();
        }
    }

    const PathFollower& leader() const { return *racers.back()->pathFollower; }

    static void RestoreObstacles() {
        for (ObstacleController* obstacle : engine::FindObjectsOfType<ObstacleController>()) {
            for (const auto& collider : obstacle->boxColliders) collider->SetEnabled(true);
            obstacle->VisualContainer->SetActive(true);
            obstacle->BreakParticles->SetActive(false);
        }
    }

    engine::testing::TestWorld world;
    std::vector<CharController*> racers;
};

// Race frames on the fixed stretch, with the track's length beside them.
void MeasureFrames(benchmark::State& state, Race& race) {
    bench::TimeRaceFrames(state, race.world, [&] { race.KeepOnStretch(); });
    state.counters["track"] = Kestrune::SceneManager::Instance()->SpawnedSceneLength();
}

void BM_RaceFrame(benchmark::State& state) {
    Race race(static_cast<int>(state.range(0)));
    MeasureFrames(state, race);
}
BENCHMARK(BM_RaceFrame)->Arg(1)->Arg(21)->Arg(64)->Unit(benchmark::kMicrosecond);

// The same frames with the racers' figures switched off: against BM_RaceFrame/21, what posing 21 figures
// (their animators and poses) costs.
void BM_RaceFrameWithoutFigures(benchmark::State& state) {
    Race race(21);
    for (CharController* racer : race.racers) {
        if (auto* figures = racer->charVisualController ? racer->charVisualController->characterVisualContainer.get()
                                                        : nullptr) {
            figures->object().SetActive(false);
        }
    }
    MeasureFrames(state, race);
}
BENCHMARK(BM_RaceFrameWithoutFigures)->Unit(benchmark::kMicrosecond);

// The speed sum alone, as the race director's speed control asks it of every racer.
void BM_SpeedSum21(benchmark::State& state) {
    Race race(21);
    for (auto _ : state) {
        float sum = 0.0f;
        for (CharController* racer : race.racers) sum += racer->GetCurrentTotalSpeed();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_SpeedSum21);

}  // namespace
