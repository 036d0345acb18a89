// Speed changes: boosts, bumps from behind, braking and brake tubes all drive the speed term
// deltaIteractionSpeed along a curve, through one routine at a time. A fever run holds that term, so every entry
// here but the stops is ignored while it runs.

#include <cassert>
#include <limits>

#include "engine/core/object.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "flow/scene_manager.h"
#include "race/booster_controller.h"
#include "race/char_controller.h"
#include "race/char_rigid_controller.h"
#include "race/char_visual_controller.h"
#include "race/chars_iteraction_manager.h"

namespace {

constexpr float kUnending = std::numeric_limits<float>::max();  // a duration that never runs out
constexpr float kLockedAccelerationK = 0.0f;  // a bump from behind adds nothing on a booster or brake tube
constexpr float kLockedBrakingK = 20.0f;      // braking there is this many times as strong
constexpr float kSlowBrakingK = 15.0f;        // a brake tube's braking
constexpr float kRealBrakeControlDelay = 0.3f;  // seconds without steering after a real brake

CharsIteractionManager& ContactTuning() {
    CharsIteractionManager* manager = CharsIteractionManager::Instance();
    assert(manager && "racers change speed only in a scene with the racer contacts manager");
    return *manager;
}

}  // namespace

void CharController::Boost(BoosterController* booster, float duration) {
    if (isDoingFever) return;
    if (booster) booster->Boost();
    characterIteractionStatus = CharIteractionStatus::Boosting;
    const Kestrune::SceneManager* track = Kestrune::SceneManager::Instance();
    assert(track && "boosts read the track's acceleration");
    StartSpeedChange(track->AccelerationCurve, track->MaxAcceleration,
                     duration < 0.0f ? track->AccelerationDuration : duration, [this] { BoostingFinished(); });
    charRigidController->StopBumpTrail();
    Show(boosterTrails, true);
    if (charVisualController) charVisualController->BoostAnimation();
}

void CharController::Accelerate(CharController& bumper) {
    if (isDoingFever) return;
    BumperChar = &bumper;
    lastBumpedTime = engine::Time::time();
    if (characterIteractionStatus == CharIteractionStatus::Boosting) BoostingFinished();
    characterIteractionStatus = CharIteractionStatus::BumpedForward;
    charRigidController->BumpTrail();
    const CharsIteractionManager& tuning = ContactTuning();
    StartSpeedChange(tuning.AccelerationCurve, tuning.MaxAcceleration * (lockSpeed ? kLockedAccelerationK : 1.0f),
                     tuning.AccelerationDuration, [this] { AccelerationFinished(); });
}

void CharController::Brake(bool realBrake, float brakeMultiply, float durMultiply) {
    if (isDoingFever) return;
    EndBoostForBraking();
    if (realBrake) {
        HoldControl(ControlHold::Brake);
        StopCoroutine(BrakeControlRoutineC);
        BrakeControlRoutineC = StartCoroutine(ReleaseControlAfter(ControlHold::Brake, kRealBrakeControlDelay));
        characterIteractionStatus = CharIteractionStatus::BumpedBackward;
    }
    const CharsIteractionManager& tuning = ContactTuning();
    AccelerationCallback end;
    if (realBrake) end = [this] { BrakeFinished(); };
    StartSpeedChange(tuning.BrakingCurve, tuning.MaxBraking * brakeMultiply * (lockSpeed ? kLockedBrakingK : 1.0f),
                     tuning.BrakingDuration * durMultiply, std::move(end));
}

void CharController::Slow(float brakeMultiply, float /*durMultiply*/) {
    if (isDoingFever) return;
    EndBoostForBraking();
    const CharsIteractionManager& tuning = ContactTuning();
    StartSpeedChange(tuning.BrakingCurve, tuning.MaxBraking * brakeMultiply * kSlowBrakingK, kUnending, {});
}

void CharController::ForceStopSlow() {
    characterIteractionStatus = CharIteractionStatus::Normal;
    StopSpeedChange();
}

void CharController::ForceStopBoosting() {
    StopSpeedChange();
    BoostingFinished();
}

void CharController::BoosterTriggered(engine::Object& booster) {
    if (IsPlayer()) m_GameManager.PlayHaptic(engine::HapticKind::LightImpact);
    if (isDoingFever) return;
    engine::Transform* parent = booster.transform().parent();
    engine::Transform* root = parent ? parent->parent() : nullptr;
    Boost(root ? root->object().GetComponent<BoosterController>() : nullptr, -1.0f);
}

void CharController::BoostingFinished() {
    if (charRidingStatus == CharRidingStatus::Riding) StopRiding();
    characterIteractionStatus = CharIteractionStatus::Normal;
    Show(boosterTrails, false);
    Show(charWaterJetVisual, false);
    charRigidController->StopBumpTrail();
    if (charVisualController) charVisualController->StopBoostAnimation();
}

void CharController::AccelerationFinished() {
    characterIteractionStatus = CharIteractionStatus::Normal;
    charRigidController->StopBumpTrail();
}

void CharController::BrakeFinished() { characterIteractionStatus = CharIteractionStatus::Normal; }

// A boosting racer that brakes loses its boost's pose and trail; the braking curve then drives the term.
void CharController::EndBoostForBraking() {
    if (characterIteractionStatus == CharIteractionStatus::Boosting) BoostingFinished();
    charRigidController->StopBumpTrail();
}

void CharController::StartSpeedChange(const engine::AnimationCurve& curve, float maximum, float duration,
                                      AccelerationCallback end) {
    assert(duration > 0.0f && "a speed change lasts a positive time");
    StopCoroutine(SpeedChangingRoutineC);
    SpeedChangingRoutineC = StartCoroutine(SpeedChangingRoutine(curve, maximum, duration, std::move(end)));
}

// The term a fever run holds stays while it runs: leaving a booster or brake tube then changes nothing.
void CharController::StopSpeedChange() {
    StopCoroutine(SpeedChangingRoutineC);
    if (!isDoingFever) SetSpeed(0.0f);
}

// The last value set is the one of the first t at or past 1, held for one step; then the term is 0 again.
engine::Routine CharController::SpeedChangingRoutine(engine::AnimationCurve curve, float maximum, float duration,
                                                     AccelerationCallback end) {
    const float start = engine::Time::time();
    float t = 0.0f;
    SetSpeed(curve.Evaluate(t) * maximum);
    co_await engine::NextFixedStep();
    while (t < 1.0f) {
        t = (engine::Time::time() - start) / duration;
        SetSpeed(curve.Evaluate(t) * maximum);
        co_await engine::NextFixedStep();
    }
    SetSpeed(0.0f);
    if (end) end();
}
