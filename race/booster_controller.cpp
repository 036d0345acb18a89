#include "race/booster_controller.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/math/random.h"
#include "flow/scene_manager.h"
#include "race/char_controller.h"
#include "race/path_follower.h"
#include "race/player_controller.h"
#include "race/tube_snap.h"

void BoosterController::Awake() { m_PlayerController = PlayerController::Instance(); }

// One that is not launched still stands where it was made until the frame ends: it goes out of play at once, so
// no racer there touches it.
void BoosterController::Init() {
    if (Launch()) return;
    object().SetActive(false);
    engine::Destroy(&object());
}

bool BoosterController::Launch() {
    const PlayerController* player = m_PlayerController.get();
    const CharController* racer = player ? player->characterController.get() : nullptr;
    if (!racer || !racer->pathFollower || !pathFollower) return false;
    const float speed = racer->FollowSpeed - BoosterSpeedLessFromPlayer;
    if (!(speed > 0.0f)) return false;

    pathFollower->SetFollowerUpdateCallback([this] { FollowerUpdate(); });
    pathFollower->InitFollower(0);
    if (!pathFollower->SetFollowOffsetDistance(racer->pathFollower->FollowerDistancePassed + SpawnDistanceFromPlayer)) {
        return false;
    }
    pathFollower->SetSpeed(speed);
    boosterAngle = engine::Random::Range(-BoosterMaxAngle, BoosterMaxAngle);
    ControlGO->transform().SetLocalEulerAngles({0.0f, 0.0f, boosterAngle});
    pathFollower->StartFollow();
    pathFollower->SetReachedLastTubeEndCallback([this] { ReachedLastTubeEnd(); });
    return true;
}

// The track stops its followers at the reset; a destroyed booster's must not stay on its list.
void BoosterController::OnDestroy() {
    if (!pathFollower) return;
    if (Kestrune::SceneManager* track = Kestrune::SceneManager::Instance()) track->RemoveFollower(*pathFollower);
}

void BoosterController::Boost() {
    if (animator) animator->Play("Boost", 0.0f);
}

void BoosterController::ReachedLastTubeEnd() { engine::Destroy(&object()); }

// The pad keeps its last place where the ray finds no tube.
void BoosterController::FollowerUpdate() {
    engine::Transform& control = ControlGO->transform();
    const engine::Transform& follower = SplineFollowerGO->transform();
    control.SetPosition(follower.position());
    const engine::Vector3 followerAngles = follower.localEulerAngles();
    control.SetLocalEulerAngles({followerAngles.x, followerAngles.y, boosterAngle});

    if (!RaycastTubeBelow(control, layerMask, hit)) return;
    engine::Transform& pad = BoosterVisual->transform();
    pad.SetPosition(hit.point);
    const engine::Vector3 controlAngles = control.localEulerAngles();
    pad.SetLocalEulerAngles(
        {controlAngles.x, controlAngles.y, controlAngles.z + SlopeRoll(hit.normal, control.up(), control.right())});
}
