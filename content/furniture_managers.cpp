/*
 * Fills in the two placers' fields from the constants below and gives each a probe. Both functions
 * take a placer that already sits on an object, because the probe is created as a child of that
 * object. The templates come from the obstacle, ring, sign and coin prefab functions, which are
 * called during set-up. Nothing is put on the track here.
 */
#include "content/furniture_managers.h"

#include "content/air_ring_prefabs.h"
#include "content/coin_prefab.h"
#include "content/obstacle_prefabs.h"
#include "engine/core/object.h"
#include "engine/spline/spline_follower.h"
#include "flow/tube_scene_controller.h"
#include "race/fever_coins_manager.h"
#include "race/obstacle_tramp_manager.h"

namespace content {

namespace {

constexpr engine::Vector2 kObstaclesDeltaDistance{45.0f, 90.0f};  // track units; the minimum is above 0
// The ring hangs beside a stretch 250 units in, toward track at least 15 lower and 40 away to the side.
constexpr float kRingStart = 250.0f;
constexpr float kRingDistanceFromRoad = 25.0f;
constexpr float kRingHeightFromRoad = 6.0f;
constexpr engine::Vector2 kRingAngleWithForward{30.0f, 120.0f};
constexpr float kRingMinHeight = 15.0f;
constexpr float kRingMinDistance = 40.0f;
constexpr float kRoadSignDistanceRight = 7.0f;  // just outside the tube's wall

constexpr float kCoinsAmount = 26.0f;  // rows 0 to 25: three filled runs
constexpr engine::Vector2 kCoinsDistance{0.0f, 6.0f};
constexpr float kCoinMaxX = 2.2f;

// Each call makes a new node, so the two placers never move each other's probe. With `follow` off
// the follower does not travel along the spline by itself.
engine::Object* ProbeNode(engine::Object& owner) {
    engine::Object* node = engine::Object::Create("Probe", &owner);
    node->AddComponent<engine::SplineFollower>()->follow = false;
    return node;
}

}  // namespace

void SetUpObstaclePlacer(ObstacleTrampManager& placer) {
    placer.LeftObstacles = LeftObstaclePrefabs();
    placer.CenterObstacles = CenterObstaclePrefabs();
    placer.RightObstacles = RightObstaclePrefabs();
    placer.JetstreamGO = JetstreamPrefab();
    placer.ObstaclesDeltaDistance = kObstaclesDeltaDistance;
    placer.probe.SplineFollowerGO = ProbeNode(placer.object());
    // The placer gets a mask built from the tube layer alone, not a layer index, so furniture on
    // its own layer is left out of it.
    placer.layerMask = engine::LayerMask::Layer(TubeSceneController::kTubeLayer);
    placer.FirstRingPrefab = AirRingPrefab();
    placer.firstRingDistanceFromRoad = kRingDistanceFromRoad;
    placer.firstRingHeightFromRoad = kRingHeightFromRoad;
    placer.startTrackPosition_Ring = kRingStart;
    placer.minMaxAngleWithForward_Ring = kRingAngleWithForward;
    placer.minHeight_Ring = kRingMinHeight;
    placer.minDistance_Ring = kRingMinDistance;
    placer.RingRoadSignPrefab = RingRoadSignPrefab();
    placer.RoadSignDistanceRight = kRoadSignDistanceRight;
}

void SetUpFeverCoins(FeverCoinsManager& coins) {
    coins.CoinPrefab = CoinPrefab();
    coins.CoinsAmount = kCoinsAmount;
    coins.CoinsDistance = kCoinsDistance;
    coins.coinMaxX = kCoinMaxX;
    coins.probe.SplineFollowerGO = ProbeNode(coins.object());
}

}  // namespace content
