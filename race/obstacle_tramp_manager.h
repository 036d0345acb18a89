#pragma once
// Places the slide's furniture: obstacles and jetstreams scattered along the chain from a distance on, each
// snapped onto the tube wall, and on request the in-air boost ring beside the track with the road sign that
// announces it.

#include <vector>

#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/raycast_hit.h"
#include "flow/base/singleton_mb.h"
#include "race/coordinator_view.h"
#include "race/track_probe.h"

class ObstacleTrampManager : public SingletonMB<ObstacleTrampManager> {
public:
    // Designer-set.
    std::vector<engine::Prefab> LeftObstacles;
    std::vector<engine::Prefab> CenterObstacles;
    std::vector<engine::Prefab> RightObstacles;
    engine::Prefab JetstreamGO;
    engine::Vector2 ObstaclesDeltaDistance{0.0f};  // (min, max) track units between obstacles; min above 0
    engine::LayerMask layerMask;                   // what the snapping ray hits
    engine::Prefab FirstRingPrefab;
    float firstRingDistanceFromRoad = 0.0f;  // horizontal distance of the ring from the reference point
    float firstRingHeightFromRoad = 0.0f;    // how far the ring hangs below it
    float startTrackPosition_Ring = 0.0f;    // track distance of the reference point
    engine::Vector2 minMaxAngleWithForward_Ring{0.0f};  // degrees, open range
    float minHeight_Ring = 0.0f;
    float minDistance_Ring = 0.0f;
    engine::Prefab RingRoadSignPrefab;
    float RoadSignDistanceRight = 0.0f;

    // Run-time.
    TrackProbe probe;  // its SplineFollowerGO is designer-set
    float currentPos = Kestrune::SceneManager::kFirstObstacleDistance;
    engine::Vector3 FirstRingPosition{0.0f};
    engine::Vector3 FirstRingRotation{0.0f};
    engine::RaycastHit hit;

    void SpawnObstaclesAndTramps(int raceNum, float startingPosition);
    void SpawnInAirRing();
    bool SetFollowOffset(float offset) { return probe.SetFollowOffset(offset); }

    // The snap onto the tube wall; false when the ray finds no tube below the object.
    bool RaycastObstaclePosition(engine::Object& ObstacleGO);

    static constexpr float kFreeStartShare = 0.3f;     // no obstacle in this first share of a piece
    static constexpr int kJetstreamDraws = 11;         // a draw below kJetstreamChances of these is a jetstream
    static constexpr int kJetstreamChances = 4;
    static constexpr float kUnsnappedDrop = 1.3f;      // an obstacle the ray misses sinks this far
    static constexpr engine::Color kEndlessColor{0.15f, 0.15f, 0.15f, 1.0f};
    static constexpr float kRingScanStep = 50.0f;
    static constexpr engine::Vector3 kRingParking{0.0f, -1000.0f, 0.0f};

private:
    // One step of the scatter at the probe's place: the distance to the next step.
    float PlaceAtProbe();
    const engine::Prefab* DrawTemplate();
    void StandOnTrack(engine::Object& obstacle);
    void CalculateFirstRingPosAndRot();
    void SpawnRoadSignForInAirRing(bool doSpawnAtRight, float splinePercent);

    CoordinatorView m_GameManager;
};
