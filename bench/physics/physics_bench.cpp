// The race's physics load: 25 kinematic racers with trigger colliders sliding down a 2,000-unit chain of 100
// tube pieces, each its own mesh collider; every racer casts a ray down to the tube each frame.

#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/procedural_mesh.h"
#include "engine/testing/test_world.h"

namespace engine {
namespace {

constexpr int kPieces = 100;
constexpr float kPieceLength = 20.0f;
constexpr float kTubeRadius = 3.0f;
constexpr int kRacers = 25;
// Must not exceed kRacers, because CastDown indexes the racers without a check.
constexpr int kCastingRacers = 21;
constexpr float kStep = 0.02f;

// A gently winding, falling path, so pieces are neither aligned with the axes nor with each other.
TubeFrame PathFrame(float distance) {
    // Radians per unit of distance: one full winding takes about 628 units (2 pi / 0.01) and
    // swings 30 units to either side.
    const float sway = 0.01f;
    const Vector3 position(30.0f * std::sin(distance * sway), -0.1f * distance, distance);
    // The derivative of the position above by distance, so the two must change together. At
    // distance 0 it is (0.3, -0.1, 1) before normalising.
    const Vector3 tangent = glm::normalize(Vector3(30.0f * sway * std::cos(distance * sway), -0.1f, 1.0f));
    return {position, LookRotation(tangent)};
}

class RaceTrack {
public:
    RaceTrack() {
        for (int piece = 0; piece < kPieces; ++piece) {
            std::vector<TubeFrame> frames;
            // Eleven frames bound ten segments, and the last frame of a piece is the first of the
            // next: piece 0 ends at distance 20, where piece 1 begins. Stopping at i < 10 would
            // leave gaps of 2 units.
            for (int i = 0; i <= 10; ++i) {
                frames.push_back(PathFrame(kPieceLength * (static_cast<float>(piece) + static_cast<float>(i) / 10.0f)));
            }
            Object* tube = Object::Create("Tube");
            tube->SetTag("tube");
            tube->AddComponent<MeshCollider>()->SetSharedMesh(ProceduralMesh::Tube(frames, kTubeRadius, 24, 90.0f));
        }
        for (int i = 0; i < kRacers; ++i) {
            Object* racer = Object::Create("Racer");
            racer->AddComponent<Rigidbody>()->SetIsKinematic(true);
            auto* body = racer->AddComponent<CapsuleCollider>();
            body->SetIsTrigger(true);
            auto* feet = racer->AddComponent<SphereCollider>();
            feet->SetIsTrigger(true);
            feet->SetCenter(Vector3(0.0f, -0.5f, 0.0f));
            m_Racers.push_back(racer);
            // The field starts between distance 40 and 100, spread over several pieces.
            m_Distances.push_back(40.0f + 2.5f * static_cast<float>(i));
        }
        // Racers are put on the path before the first step, which would otherwise meet them all at
        // their creation pose.
        Place();
        m_Physics = &World::Current().System<PhysicsWorld>();
        // One step runs here, outside the timed loops, so that the work of a first step does not
        // count in the measurements.
        m_Physics->OnPhysicsStep(kStep);
    }

    // Every racer slides on, sitting on the floor of the tube.
    void Advance() {
        // With the step of 0.02 this is a speed of 20 units per second.
        for (float& distance : m_Distances) distance += 0.4f;
        Place();
    }
    void Step() { m_Physics->OnPhysicsStep(kStep); }
    bool CastDown(int racer) {
        RaycastHit hit;
        // The ray points down in world space, not along the racer's own tilt. It starts about 1
        // unit above the floor, so a reach of 5 leaves room for the slope.
        return Physics::Raycast(m_Racers[static_cast<std::size_t>(racer)]->transform().position(), Vectors::down, hit,
                                5.0f);
    }

private:
    void Place() {
        for (std::size_t i = 0; i < m_Racers.size(); ++i) {
            const TubeFrame frame = PathFrame(m_Distances[i]);
            // The offset is turned with the frame: 1 - 3 = -2 puts the racer 2 units below the
            // tube's axis, 1 above the floor.
            m_Racers[i]->transform().SetPositionAndRotation(
                frame.position + frame.rotation * Vector3(0.0f, 1.0f - kTubeRadius, 0.0f), frame.rotation);
        }
    }

    testing::TestWorld m_World;
    PhysicsWorld* m_Physics = nullptr;
    std::vector<Object*> m_Racers;
    // Parallel to m_Racers: entry i is the distance of racer i along the path.
    std::vector<float> m_Distances;
};

void BM_FixedStep(benchmark::State& state) {
    RaceTrack track;
    for (auto _ : state) {
        track.Advance();
        track.Step();
    }
}
BENCHMARK(BM_FixedStep)->Unit(benchmark::kMicrosecond);

void BM_OneRay(benchmark::State& state) {
    RaceTrack track;
    int hits = 0;
    // The racers stay where they were placed, so every iteration repeats the same ray.
    for (auto _ : state) hits += track.CastDown(0);
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_OneRay)->Unit(benchmark::kMicrosecond);

void BM_RaysAndFixedStep(benchmark::State& state) {
    RaceTrack track;
    int hits = 0;
    for (auto _ : state) {
        track.Advance();
        // Rays are cast after the move but before the step, so they start from the new positions
        // while the physics world has not yet stepped with them.
        for (int racer = 0; racer < kCastingRacers; ++racer) hits += track.CastDown(racer);
        track.Step();
    }
    // Hits over rays cast; 1.0 means every ray met a collider. A lower figure warns that part of
    // the time went into misses.
    state.counters["hit rate"] = static_cast<double>(hits) / static_cast<double>(state.iterations() * kCastingRacers);
}
BENCHMARK(BM_RaysAndFixedStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
