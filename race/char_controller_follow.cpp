// The follow steps: every rendered frame the path follower calls one of them. The follower object rides the
// tube's centre line; the control frame is that pose rolled by currRot; the body goes where the ray down from
// the control frame meets the tube wall. Smoothing rates are multiplied by the physics step length.

#include "engine/core/object.h"
#include "engine/math/mathf.h"
#include "engine/math/vector_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "flow/base/tags.h"
#include "race/bot_controller.h"
#include "race/camera_controller.h"
#include "race/char_controller.h"
#include "race/char_rigid_controller.h"
#include "race/char_ultrasonic_controller.h"
#include "race/char_visual_controller.h"
#include "race/path_follower.h"

namespace {

constexpr float kMinMeasuredMove = 0.00001f;

// A transform keeps its angles while it stays put, and the frames read here were read whole in the last step (the
// control frame) or by the body's label (the body).
float Roll(const engine::Transform& transform) { return transform.eulerAngles().z; }

}  // namespace

void CharController::checkFollowing360Tube() {
    if (CameraController* camera = PlayerCamera()) camera->checkFollowing360Tube(pathFollower->isFollowing360Tube);
    if (isDoingFever) return;
    if (pathFollower->isFollowing360Tube) {
        pathFollower->followerUpdateCallback = [this] { FollowStep360(); };
    } else {
        pathFollower->followerUpdateCallback = [this] { FollowStep(); };
    }
}

void CharController::FollowStep() {
    if (charRidingStatus == CharRidingStatus::Rode) return;
    PlaceControlFrame();
    if (CastTubeRay() && characterStatus == CharacterStatus::OnTube) StickBodyToHit();
    MeasureVelocity();
    ReportProgress();
    ReportBotStep();
    if (charVisualController) charVisualController->RollAnimation();
}

// On a 360-degree tube the roll is applied at once and the body moves through the physics body, so it keeps
// up with a tube that turns the racer right round.
void CharController::FollowStep360() {
    PlaceControlFrame360();
    if (CastTubeRay() && characterStatus == CharacterStatus::OnTube) StickBodyToHit360();
    MeasureVelocity();
    ReportProgress();
    ReportBotStep();
    if (charVisualController) charVisualController->RollAnimation();
}

void CharController::PlaceControlFrame() {
    const engine::Transform& follower = SplineFollowerGO->transform();
    engine::Transform& control = CharControlGO->transform();
    const engine::Vector3 angles = engine::EulerPitchYaw(follower.rotation());
    const float roll =
        engine::Mathf::LerpAngle(Roll(control), currRot, ControlDelay * engine::Time::fixedDeltaTime());
    control.SetPositionAndRotation(follower.position(), engine::Euler(angles.x, angles.y, roll));
}

void CharController::PlaceControlFrame360() {
    const engine::Transform& follower = SplineFollowerGO->transform();
    engine::Transform& control = CharControlGO->transform();
    const engine::Vector3 angles = follower.localEulerAngles();
    control.SetPosition(follower.position());
    control.SetLocalRotation(engine::Euler(angles.x, angles.y, angles.z + currRot));
}

// True when the racer is on the tube and the ray met a tube: the only case that places the body from the hit.
// With nothing below, the racer keeps its distance from the axis; a hit on anything else leaves the body be.
bool CharController::CastTubeRay() {
    const engine::Transform& control = CharControlGO->transform();
    TubeAtBottomExists =
        engine::Physics::Raycast(control.position(), -control.up(), hit, kTubeRayLength, layerMask);
    if (characterStatus != CharacterStatus::OnTube) return false;
    if (!TubeAtBottomExists) {
        HoldBodyAtRadius();
        return false;
    }
    return hit.collider->CompareTag(Tags::kTube);
}

void CharController::StickBodyToHit() {
    const engine::Transform& control = CharControlGO->transform();
    engine::Transform& body = charRigidContainer->transform();
    const engine::Vector3 controlAngles = control.eulerAngles();
    const float a = engine::Angle(hit.normal, control.up());
    const float target = a * NormalSide(control.right(), hit.normal) + controlAngles.z;
    const float roll = engine::Mathf::LerpAngle(Roll(body), target, CharNormalReaction * engine::Time::fixedDeltaTime());
    body.SetPositionAndRotation(hit.point, engine::Euler(controlAngles.x, controlAngles.y, roll));
    CharVisualControlR = CharVisualContainer->transform().position() - control.position();
}

void CharController::StickBodyToHit360() {
    const engine::Transform& control = CharControlGO->transform();
    const engine::Vector3 angles = control.localEulerAngles();
    error = engine::Angle(hit.normal, control.up());
    m = NormalSide(control.right(), hit.normal);
    rb->MovePosition(hit.point);
    rb->MoveRotation(engine::Euler(angles.x, angles.y, angles.z + m * error));
    CharVisualControlR = CharVisualContainer->transform().position() - control.position();
}

void CharController::HoldBodyAtRadius() {
    const engine::Transform& control = CharControlGO->transform();
    charRigidContainer->transform().SetPositionAndRotation(
        control.position() - control.up() * glm::length(CharVisualControlR), control.localRotation());
}

float CharController::NormalSide(engine::Vector3 right, engine::Vector3 normal) const {
    return engine::Obtuse(right, normal) ? 1.0f : -1.0f;
}

void CharController::MeasureVelocity() {
    const engine::Vector3 position = CharVisualContainer->transform().position();
    if (engine::Distance(position, lastPos) < kMinMeasuredMove) return;
    const float now = engine::Time::fixedTime();
    const float dt = now - lastTime;
    if (dt > 0.0f) velocity = (position - lastPos) / dt;
    lastPos = position;
    lastTime = now;
}

void CharController::ReportProgress() {
    if (isEndless) return;
    // Only the player and the leading bot move a slider; the other bots skip the score's look-up in their step.
    const bool player = IsPlayer();
    if (!player && CurrentRacePos != 0) return;
    RaceScore* score = m_Score.get();
    if (!score) return;
    if (player) {
        score->UpdatePlayerSliderPos();
    } else {
        score->UpdateLeaderSliderPos(pathFollower->FollowerDistancePassed);
    }
}

// A bot's sensors ride along with it, and its driver hears how far it has come.
void CharController::ReportBotStep() {
    if (IsPlayer()) return;
    if (CharUltrasonicController* sensors = charUltrasonicController.get()) sensors->UpdatePos();
    if (BotController* driver = botController.get()) driver->UpdatePassedDistance(pathFollower->FollowerDistancePassed);
}
