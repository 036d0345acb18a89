// What the spline work of one race frame costs: 21 followers stepping on tube-sized splines (20 units, gently
// bent), and the single calls behind them.

#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/object.h"
#include "engine/spline/spline_follower.h"
#include "engine/testing/test_world.h"

namespace {

using engine::Object;
using engine::Spline;
using engine::SplineFollower;
using engine::Vector3;

constexpr int kSplines = 100;
constexpr int kFollowers = 21;

// A 20-unit piece that bends sideways and drops, like one tube of a slide.
std::vector<Vector3> TubePoints() {
    std::vector<Vector3> points;
    for (int i = 0; i <= 4; ++i) {
        const float z = 5.0f * static_cast<float>(i);
        points.push_back({2.0f * std::sin(0.3f * z), -0.1f * z, z});
    }
    return points;
}

// A world holding the splines of a long track and the race's followers, each on a spline of its own.
struct Track {
    Track() {
        for (int i = 0; i < kSplines; ++i) {
            Object* piece = Object::Create("tube");
            piece->transform().SetPosition({0.0f, 0.0f, 20.0f * static_cast<float>(i)});
            splines.push_back(piece->AddComponent<Spline>(TubePoints()));
        }
        for (int i = 0; i < kFollowers; ++i) {
            SplineFollower* follower = Object::Create("racer")->AddComponent<SplineFollower>();
            follower->SetSpline(splines[i * (kSplines / kFollowers)]);
            follower->followSpeed = 12.0f;
            // A follower at the end starts its spline over, so every frame does the full work.
            follower->onEndReached.Add([follower](double) { follower->SetPercent(0.0); });
            followers.push_back(follower);
        }
    }

    engine::testing::TestWorld world;
    std::vector<Spline*> splines;
    std::vector<SplineFollower*> followers;
};

void BM_FollowerSteps(benchmark::State& state) {
    Track track;
    for (auto _ : state) {
        for (SplineFollower* follower : track.followers) follower->Move(0.2);
    }
    state.SetItemsProcessed(state.iterations() * kFollowers);
}
BENCHMARK(BM_FollowerSteps);

void BM_WorldFrameWithFollowers(benchmark::State& state) {
    Track track;
    for (auto _ : state) track.world.Step();
}
BENCHMARK(BM_WorldFrameWithFollowers);

// One query at fractions that stride unevenly through the table, so no two calls hit the same entry.
template <typename Query>
void EvaluateAtStridingFractions(benchmark::State& state, Query query) {
    Track track;
    const Spline& spline = *track.splines[0];
    double percent = 0.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(query(spline, percent));
        percent = percent >= 1.0 ? 0.0 : percent + 0.0137;
    }
}

void BM_SplineEvaluate(benchmark::State& state) {
    EvaluateAtStridingFractions(state, [](const Spline& s, double percent) { return s.Evaluate(percent); });
}
BENCHMARK(BM_SplineEvaluate);

void BM_SplineEvaluatePosition(benchmark::State& state) {
    EvaluateAtStridingFractions(state, [](const Spline& s, double percent) { return s.EvaluatePosition(percent); });
}
BENCHMARK(BM_SplineEvaluatePosition);

void BM_SplineProject(benchmark::State& state) {
    Track track;
    const Spline& spline = *track.splines[0];
    for (auto _ : state) benchmark::DoNotOptimize(spline.Project({1.0f, 0.5f, 9.0f}));
}
BENCHMARK(BM_SplineProject);

void BM_SplineRebuild(benchmark::State& state) {
    Track track;
    Spline& spline = *track.splines[0];
    for (auto _ : state) {
        spline.Rebuild();
        benchmark::DoNotOptimize(spline.length());
    }
}
BENCHMARK(BM_SplineRebuild);

}  // namespace
