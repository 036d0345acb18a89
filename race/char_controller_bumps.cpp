// Side pushes: a bump turns the roll with a decaying force, after first moving the roll clear of the racer
// that bumped; obstacles brake, pendulums bump. Steering is held off by named holds, so one request's release
// never gives steering back while another still holds it.

#include <cassert>

#include "engine/core/object.h"
#include "engine/math/vector_math.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "race/char_controller.h"
#include "race/char_rigid_controller.h"
#include "race/chars_iteraction_manager.h"
#include "race/obstacle_controller.h"
#include "race/pendulum_obstacle_controller.h"
#include "race/race_score.h"

namespace {

constexpr float kClearanceStep = 0.2f;  // degrees of roll per step of the clearance search
constexpr int kClearanceSteps = 1800;   // one full turn
constexpr float kClearanceK = 1.5f;     // clear once the bodies are this many summed radii apart
constexpr float kBoostingObstacleBraking = 0.2f;
constexpr float kObstacleBraking = 2.5f;
constexpr float kObstacleBrakingDuration = 4.0f;

}  // namespace

void CharController::BumpToRight(float BumpForce, CharController& bumper) { BumpBy(1.0f, BumpForce, &bumper); }

void CharController::BumpToLeft(float BumpForce, CharController& bumper) { BumpBy(-1.0f, BumpForce, &bumper); }

void CharController::BumpToRightByPendulum(float BumpForce) { BumpBy(1.0f, BumpForce, nullptr); }

void CharController::BumpToLeftByPendulum(float BumpForce) { BumpBy(-1.0f, BumpForce, nullptr); }

void CharController::BumpStopControl(float /*BumpForce*/) {
    HoldControl(ControlHold::BumpStop);
    StopCoroutine(BumpStopRoutineC);
    BumpStopRoutineC = StartCoroutine(ReleaseControlAfter(ControlHold::BumpStop, 0.0f));
}

// Moves the roll, in steps away from the bumper, to the first roll at which the racer would sit clear of it.
// When no roll of a full turn is clear (the bumper near the tube's axis) the racer keeps the roll it had.
void CharController::SetCollideablePosition(CharController& bumper) {
    const engine::Transform& body = charRigidContainer->transform();
    const engine::Vector3 bumperBody = bumper.charRigidContainer->transform().position();
    const float clearance = kClearanceK * (charRigidController->GetCharRadius() + bumper.charRigidController->GetCharRadius());
    const float step = engine::Angle(body.position() - bumperBody, body.right()) < 90.0f ? kClearanceStep : -kClearanceStep;
    engine::Transform& control = CharControlGO->transform();
    const engine::Quaternion rotation = control.localRotation();
    const engine::Vector3 angles = control.localEulerAngles();
    const float radius = glm::length(CharVisualControlR);
    float roll = angles.z;
    float clearRoll = angles.z;
    for (int i = 0; i < kClearanceSteps; ++i) {
        roll += step;
        control.SetLocalRotation(engine::Euler(angles.x, angles.y, roll));
        if (engine::Distance(control.position() - control.up() * radius, bumperBody) > clearance) {
            clearRoll = roll;
            break;
        }
    }
    control.SetLocalRotation(rotation);
    SetCurrentRot(clearRoll, false);
    if (controlFeedbackCallback) controlFeedbackCallback(currRot);
}

void CharController::ObstacleTriggered(engine::Object& obstacle) {
    if (isDoingFever) return;
    BumperChar = {};
    if (auto* controller = obstacle.GetComponentInParent<ObstacleController>()) {
        controller->BreakObstacle(charRigidContainer->transform());
    }
    if (charRidingStatus == CharRidingStatus::Riding) {
        StopRiding();
    } else if (characterIteractionStatus == CharIteractionStatus::Boosting) {
        ForceStopBoosting();
        Brake(false, kBoostingObstacleBraking, 1.0f);
    } else {
        Brake(false, kObstacleBraking, kObstacleBrakingDuration);
    }
    if (IsPlayer()) ObstacleHitPlayer();
}

void CharController::PendulumTriggered(engine::Object& pendulum) {
    if (isDoingFever) return;
    const auto* controller = pendulum.GetComponentInParent<PendulumObstacleController>();
    if (!controller) return;
    if (controller->CurrentDirection() == PendulumObstacleController::Direction::Right) {
        BumpToRightByPendulum(kPendulumBumpForce);
    } else {
        BumpToLeftByPendulum(kPendulumBumpForce);
    }
}

void CharController::HoldControl(ControlHold hold) {
    m_ControlHolds |= static_cast<unsigned>(hold);
    disableControlCallback();
}

void CharController::ReleaseControl(ControlHold hold) {
    m_ControlHolds &= ~static_cast<unsigned>(hold);
    if (m_ControlHolds == 0) enableControlCallback();
}

engine::Routine CharController::ReleaseControlAfter(ControlHold hold, float seconds) {
    co_await engine::WaitSeconds(seconds);
    ReleaseControl(hold);
}

// A bump from a racer remembers the bumper and first clears the roll of it; a pendulum has no bumper, so the
// racer it knocks off is nobody's kill.
void CharController::BumpBy(float direction, float force, CharController* bumper) {
    if (isDoingFever) return;
    lastBumpedTime = engine::Time::time();
    BumperChar = bumper;
    if (bumper) SetCollideablePosition(*bumper);
    if (characterIteractionStatus == CharIteractionStatus::Boosting) ForceStopBoosting();
    characterIteractionStatus = direction > 0.0f ? CharIteractionStatus::BumpedToRight : CharIteractionStatus::BumpedToLeft;
    StopBump();
    HoldControl(ControlHold::Bump);
    CharRigidController& sparkBody = bumper && bumper->IsPlayer() ? *bumper->charRigidController : *charRigidController;
    sparkBody.BumpSpark(charRigidController->rb->position());
    charRigidController->BumpTrail();
    BumpingRoutineC = StartCoroutine(BumpingRoutine(direction, force));
}

void CharController::StopBump() {
    StopCoroutine(BumpingRoutineC);
    charRigidController->StopBumpTrail();
    m_ControlHolds &= ~static_cast<unsigned>(ControlHold::Bump);
}

// The roll moves by the decaying force each step: a force F with decay k turns it by about F^2 / (2 k step).
engine::Routine CharController::BumpingRoutine(float direction, float force) {
    const float k = CharsIteractionManager::Instance()->BumpForceDecreasingK;
    assert(k > 0.0f && "a bump whose force never decays would never end");
    for (float f = force; f > 0.0f;) {
        f -= k * engine::Time::fixedDeltaTime();
        SetCurrentRot(GetCurrentRot() + f * direction, false);
        co_await engine::NextFixedStep();
    }
    charRigidController->StopBumpTrail();
    characterIteractionStatus = CharIteractionStatus::Normal;
    ReleaseControl(ControlHold::Bump);
}

// In endless mode the player has lives; the last one lost throws the racer off and ends the run, once.
void CharController::ObstacleHitPlayer() {
    m_GameManager.PlayHaptic(engine::HapticKind::LightImpact);
    if (!isEndless || lives <= 0) return;
    --lives;
    if (RaceScore* score = m_Score.get()) score->LoseHeart();
    if (lives > 0) return;
    characterStatus = CharacterStatus::ControlJumped;
    Jump(true, true);
    if (endlessRunOverCallback) endlessRunOverCallback();
}
