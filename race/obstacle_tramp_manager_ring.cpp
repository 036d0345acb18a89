// The in-air ring: it hangs beside the track at a reference point, toward a lower stretch of the track off to the
// side, so a racer who jumps off there can fly through it and land below; a road sign announces it.

#include <cmath>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/random.h"
#include "engine/math/vector_math.h"
#include "race/obstacle_tramp_manager.h"

namespace {

engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0.0f, v.z}; }

}  // namespace

void ObstacleTrampManager::SpawnInAirRing() {
    CalculateFirstRingPosAndRot();
    engine::Instantiate(FirstRingPrefab, FirstRingPosition, engine::LookRotation(FirstRingRotation));
}

void ObstacleTrampManager::CalculateFirstRingPosAndRot() {
    FirstRingPosition = kRingParking;
    FirstRingRotation = engine::Vectors::zero;
    currentPos = startTrackPosition_Ring;
    if (!SetFollowOffset(currentPos)) return;
    const engine::Vector3 p0 = probe.position();
    const engine::Vector3 f0 = probe.forward();
    const engine::Vector3 r0 = probe.right();

    std::vector<float> candidates;
    do {
        const engine::Vector3 v = probe.position() - p0;
        const float angle = engine::Angle(f0, Flat(v));
        if (std::abs(v.y) > minHeight_Ring && glm::length(Flat(v)) > minDistance_Ring &&
            angle > minMaxAngleWithForward_Ring.x && angle < minMaxAngleWithForward_Ring.y) {
            candidates.push_back(currentPos);
        }
        currentPos += kRingScanStep;
    } while (SetFollowOffset(currentPos));
    if (candidates.empty()) return;

    SetFollowOffset(candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))]);
    const engine::Vector3 toCandidate = Flat(probe.position() - p0);
    const engine::Vector3 d = engine::Normalized(toCandidate);
    FirstRingPosition = p0 + d * firstRingDistanceFromRoad - engine::Vector3(0.0f, firstRingHeightFromRoad, 0.0f);
    FirstRingRotation = d;
    SpawnRoadSignForInAirRing(engine::Angle(r0, toCandidate) < 90.0f, startTrackPosition_Ring);
}

// A left sign is the mirror image of a right one.
void ObstacleTrampManager::SpawnRoadSignForInAirRing(bool doSpawnAtRight, float splinePercent) {
    const float side = doSpawnAtRight ? 1.0f : -1.0f;
    if (!SetFollowOffset(splinePercent)) return;
    const engine::Vector3 at = probe.position() + probe.right() * side * RoadSignDistanceRight;
    engine::Object* sign =
        engine::Instantiate(RingRoadSignPrefab, at, engine::LookRotation(probe.forward() * probe.raceSign()));
    if (!sign) return;
    engine::Vector3 scale = sign->transform().localScale();
    scale.x *= side;
    sign->transform().SetLocalScale(scale);
}
