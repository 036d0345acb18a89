// The tube follow: once started, the follow routine calls the follow mode of the current tube after every physics
// step. Both modes put the rig on the player's spline follower and turn it after the follower with a lead taken
// from how fast the follower turns; the camera node drifts sideways with the racer's roll.

#include <algorithm>

#include "engine/math/mathf.h"
#include "engine/time/time.h"
#include "race/camera_controller.h"
#include "race/char_controller.h"

void CameraController::checkFollowing360Tube(bool is360Tube) {
    if (is360Tube) {
        cameraFollowFunction = [this] { CameraFollow360(); };
    } else {
        cameraFollowFunction = [this] { CameraFollow(); };
    }
}

engine::Routine CameraController::CameraFollowRoutine() {
    for (;;) {
        co_await engine::NextFixedStep();
        if (cameraFollowFunction) cameraFollowFunction();
    }
}

// The follow acts only while enabled, with the racer on the tube and the race on. A broken follower pose is
// skipped too: it would spoil the smoothed change, and with it the rig, for good.
bool CameraController::PlaceRigOnFollower(engine::Vector3& followerAngles) {
    const bool following = camEnabled && characterController &&
                           characterController->characterStatus == CharacterStatus::OnTube &&
                           m_GameManager.IsGameStarted();
    if (!following) return false;
    const engine::Transform& follower = Follower();
    followerAngles = follower.localEulerAngles();
    if (!IsFinite(followerAngles)) return false;
    Rig().SetPosition(follower.position() + playerFeverOffset);
    return true;
}

// Ordinary tubes: the rig keeps level outside target mode, so the racer's roll shows as the racer climbing the
// wall while the camera node slides at most one unit after it.
void CameraController::CameraFollow() {
    engine::Vector3 followerAngles;
    if (!PlaceRigOnFollower(followerAngles)) return;
    const float dt = engine::Time::fixedDeltaTime();
    const engine::Vector3 rig = Rig().localEulerAngles();
    const engine::Vector3 target{followerAngles.x, followerAngles.y, rig.z};
    SmoothTargetChange(target);
    const float lead = TurnLead();
    const float k = CameraSmoothFollowRot * dt;
    const GameMode mode = m_GameManager.CurrentGameMode();
    if (mode == GameMode::TargetMode) {
        // The yaw lead goes into the pitch as well.
        SetRigLocalAngles({engine::Mathf::LerpAngle(rig.x, target.x + lead, k),
                           engine::Mathf::LerpAngle(rig.y, target.y + lead, k), 0.0f});
    } else {
        SetRigLocalAngles({0.0f, engine::Mathf::LerpAngle(rig.y, target.y + lead, k), 0.0f});
    }
    CacheStartCamPos();
    const float drift = std::clamp(characterController->currRot, -kRollPerDriftUnit, kRollPerDriftUnit);
    FollowCamX(drift / kRollPerDriftUnit, camXFollowReaction * dt);
    if (mode == GameMode::BowlingMode) {
        const engine::Vector3 local = Cam().localPosition();
        const float ease = camXFollowReaction * engine::Time::deltaTime();
        Cam().SetLocalPosition({local.x, engine::Mathf::Lerp(local.y, CameraBowlingPosition.y, ease),
                                engine::Mathf::Lerp(local.z, CameraBowlingPosition.z, ease)});
    }
    camPrevRot = target;
}

// 360-degree tubes: on the tube the rig turns with the follower exactly, roll included, so the camera goes round
// with the racer; the smoothed branch serves the steps when the follower is not on such a tube.
void CameraController::CameraFollow360() {
    engine::Vector3 followerAngles;
    if (!PlaceRigOnFollower(followerAngles)) return;
    const float dt = engine::Time::fixedDeltaTime();
    engine::Vector3 target{0.0f, followerAngles.y, 0.0f};
    SmoothTargetChange(target);
    newY = target.y + TurnLead();
    target.x = followerAngles.x;
    target.z = followerAngles.z;
    if (IsFollowerOn360Tube()) {
        target.y = followerAngles.y;
        newY = target.y;
        SetRigLocalAngles(target);
    } else {
        const float k = CameraSmoothFollowRot * dt / 3.0f;
        const engine::Vector3 rig = Rig().localEulerAngles();
        SetRigLocalAngles({engine::Mathf::LerpAngle(rig.x, target.x, k), engine::Mathf::LerpAngle(rig.y, newY, k),
                           engine::Mathf::LerpAngle(rig.z, target.z, k)});
    }
    FollowCamX(characterController->currRot / kRollPerDriftUnit, camXFollowReaction * dt);
    camPrevRot = target;
}

// Each component eases along the shorter arc, so a target that crosses 0/360 counts as the small turn it is.
void CameraController::SmoothTargetChange(engine::Vector3 target) {
    const engine::Vector3 change = target - camPrevRot;
    const float k = camSmoothDeltaRotSpeed * engine::Time::fixedDeltaTime();
    camSmoothDeltaRot = {engine::Mathf::LerpAngle(camSmoothDeltaRot.x, change.x, k),
                         engine::Mathf::LerpAngle(camSmoothDeltaRot.y, change.y, k),
                         engine::Mathf::LerpAngle(camSmoothDeltaRot.z, change.z, k)};
}

// The smoothed yaw change per step, scaled up to a turn of the view into the curve ahead.
float CameraController::TurnLead() const {
    return camSmoothDeltaRot.y / (m_CamDriftK * engine::Time::fixedDeltaTime());
}

void CameraController::FollowCamX(float target, float rate) {
    engine::Vector3 position = Cam().localPosition();
    position.x = engine::Mathf::Lerp(position.x, target, rate);
    Cam().SetLocalPosition(position);
}

void CameraController::CacheStartCamPos() {
    if (_hasCachedCameraPos) return;
    _startCamPos = Cam().localPosition();
    _hasCachedCameraPos = true;
}
