// The camera off the tube: the air follow of the racer's body while it flies (with the glider variant of target
// mode), the blend back onto the follower after a landing, and the orbit round the racer at the finish. The
// routines step after every physics step, like the tube follow.

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/math/vector_math.h"
#include "engine/time/time.h"
#include "race/camera_controller.h"
#include "race/char_controller.h"

namespace {

constexpr float kAirBlendSeconds = 1.0f;
constexpr float kFinishApproachSeconds = 3.0f;
constexpr int kOrbitSpeedMin = 20;  // degrees per second
constexpr int kOrbitSpeedMax = 29;
constexpr float kOrbitSideOffset = -1.5f;
constexpr float kOrbitLookRate = 4.0f;  // per second
constexpr float kFinishLookBehind = 0.5f;  // the approach looks this far behind the racer's body

}  // namespace

void CameraController::StartCameraAirFollow() {
    StopAirFollow();
    CameraAirFollowRoutineC = StartCoroutine(CameraAirFollowRoutine());
}

void CameraController::CharacterLanded() {
    StopAirFollow();
    camEnabled = false;
}

void CameraController::SmoothRepositionCamera(float t) {
    const engine::Quaternion rig = Rig().localRotation();
    const engine::Vector3 follower = Follower().localEulerAngles();
    // Off a 360-degree tube the pitch and roll aimed at are the rotation's x and z quaternion components taken as
    // degrees. That is on purpose: they are below one, so the rig levels out while it turns to the follower's yaw.
    const engine::Quaternion target =
        IsFollowerOn360Tube() ? engine::Euler(follower) : engine::Euler(rig.x, follower.y, rig.z);
    SetRigLocalRotation(engine::Lerp(rig, target, t));
    Rig().SetPosition(engine::Lerp(Body().position() + kAirOffset, Follower().position(), t));
    FollowCamX(characterController->currRot / kRollPerDriftUnit, t);
}

// The first follow step after the landing measures the target change from the rig's own angles: no lead yet.
void CameraController::CharacterLandedStartFollow() {
    camPrevRot = Rig().localEulerAngles();
    camEnabled = true;
}

void CameraController::FinishJump() {
    StopAirFollow();
    StopCoroutine(FinishFollowRoutineC);
    FinishFollowRoutineC = StartCoroutine(FinishFollowRoutine());
}

void CameraController::StopAirFollow() { StopCoroutine(CameraAirFollowRoutineC); }

// A blend of one second onto the body (skipped once the race is over), then the body is followed until a landing,
// a revive, the finish or the next race stops the routine.
engine::Routine CameraController::CameraAirFollowRoutine() {
    const float start = engine::Time::time();
    co_await engine::NextFixedStep();
    for (float t = 0.0f; t < 1.0f && m_GameManager.IsGameStarted();) {
        t = (engine::Time::time() - start) / kAirBlendSeconds;
        Rig().SetPosition(engine::Lerp(Rig().position(), Body().position() + kAirOffset, t));
        FollowCamX(0.0f, t);
        SetRigLocalAngles({0.0f, engine::Mathf::LerpAngle(Rig().localEulerAngles().y, Body().localEulerAngles().y, t),
                           0.0f});
        co_await engine::NextFixedStep();
    }
    engine::Vector3 lastRotation = Body().eulerAngles();
    float lastTurn = 0.0f;
    for (;;) {
        const engine::Vector3 body = Body().localEulerAngles();
        if (m_GameManager.CurrentGameMode() != GameMode::TargetMode) {
            Rig().SetPosition(Body().position() + kAirOffset);
            SetRigLocalAngles({body.x, body.y, 0.0f});
        } else {
            // The glider: the rig leans out to the side the glider turns to. A yaw that wraps past 0/360 between
            // two steps is no real turn, so the last one is kept.
            float turn = Body().eulerAngles().y - lastRotation.y;
            if (std::abs(turn) > 180.0f) turn = lastTurn;
            SetRigLocalRotation(engine::Lerp(Rig().localRotation(), engine::Euler(body.x, body.y, 0.0f),
                                             gliderCameraRotationDamping));
            const engine::Vector3 lean =
                Body().rotation() * engine::Vector3(turn * gliderLookPositionOffsetMultiplier, 0.0f, 0.0f);
            Rig().SetPosition(engine::Lerp(Rig().position(), Body().position() + lean, gliderCameraLookAtDamping));
            lastTurn = turn;
            lastRotation = Body().eulerAngles();
        }
        co_await engine::NextFixedStep();
    }
}

// The rig closes in on the racer while it turns; then it circles the racer at half the speed, the camera looking
// at a point beside it.
engine::Routine CameraController::FinishFollowRoutine() {
    const float speed = static_cast<float>(engine::Random::Range(kOrbitSpeedMin, kOrbitSpeedMax + 1));
    const float start = engine::Time::time();
    engine::Vector3 look{0.0f};
    co_await engine::NextFixedStep();
    for (float t = 0.0f; t < 1.0f;) {
        t = (engine::Time::time() - start) / kFinishApproachSeconds;
        Rig().SetPosition(engine::Lerp(Rig().position(), Body().position(), t));
        TurnRigYaw(-speed * engine::Time::fixedDeltaTime());
        look = Body().position() - kFinishLookBehind * Body().forward();
        Cam().LookAt(look);
        co_await engine::NextFixedStep();
    }
    for (;;) {
        TurnRigYaw(-speed * 0.5f * engine::Time::fixedDeltaTime());
        Rig().SetPosition(Body().position());
        const engine::Vector3 target = Rig().position() + Rig().right() * kOrbitSideOffset;
        const float k = kOrbitLookRate * engine::Time::deltaTime();
        look = {engine::Mathf::Lerp(look.x, target.x, k), target.y, engine::Mathf::Lerp(look.z, target.z, k)};
        Cam().LookAt(look);
        co_await engine::NextFixedStep();
    }
}

void CameraController::TurnRigYaw(float degrees) {
    engine::Vector3 angles = Rig().localEulerAngles();
    angles.y += degrees;
    SetRigLocalAngles(angles);
}
