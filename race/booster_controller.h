#pragma once
// A speed-boost pad that rides down the slide ahead of the player on a path follower of its own, a little
// slower than the player, on a random side of the tube, so the player catches up with it. Every racer that
// touches it is boosted, and it plays its boost each time; it lives until it runs off the last tube or the scene
// reset clears it.

#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/raycast_hit.h"
#include "flow/track_peers.h"

namespace engine {
class Animator;
}
class PathFollower;
class PlayerController;

class BoosterController : public TrackBooster {
public:
    // Designer-set.
    engine::Ref<PathFollower> pathFollower;
    engine::Ref<engine::Object> SplineFollowerGO;  // the node the path follower moves along the track
    engine::Ref<engine::Object> ControlGO;         // follows SplineFollowerGO, rolled round the slide
    engine::Ref<engine::Object> BoosterVisual;     // the pad, placed on the tube wall
    engine::Ref<engine::Animator> animator;
    float SpawnDistanceFromPlayer = 0.0f;     // track units ahead of the player
    float BoosterSpeedLessFromPlayer = 0.0f;  // units per second slower than the player's follow speed
    float BoosterMaxAngle = 0.0f;             // degrees: bound of the random roll
    engine::LayerMask layerMask;              // what the placement ray hits

    float boosterAngle = 0.0f;  // degrees, drawn at launch
    engine::RaycastHit hit;

    // Launches the booster ahead of the player; one that cannot ride (beyond the chain, or no speed left once
    // the slow-down is taken off) is destroyed instead.
    void Init() override;
    // Plays the "Boost" state of its animator from the start.
    void Boost();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FollowerUpdate();
    void ReachedLastTubeEnd();
    bool Launch();

    engine::Ref<PlayerController> m_PlayerController;
};
