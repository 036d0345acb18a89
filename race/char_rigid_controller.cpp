/*
 * Moves one racer's body through launch, flight, landing and the finish pool, and routes its
 * trigger contacts to the racer, the contacts manager or event listeners. Launch frees the
 * kinematic body and stores JumpStartVelocity, from which a normal or finish flight started
 * afterwards takes its horizontal speed. Downward pull comes from FixedUpdate while useGravity is
 * on; each flight routine turns that off and adds its own, so gravity is not counted twice. Air
 * steering and the glider change the heading and shared factors, which the running routine picks
 * up at its next physics step. StickToTube and the pool dive end the flight and make the body
 * kinematic again.
 */
#include "race/char_rigid_controller.h"

#include <cmath>

#include "engine/anim/particle_system.h"
#include "engine/core/object.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/math/vector_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/time/time.h"
#include "flow/base/optional_object.h"
#include "race/air_ring_controller.h"
#include "race/camera_controller.h"
#include "race/char_controller.h"
#include "race/char_visual_controller.h"
#include "race/chars_iteraction_manager.h"
#include "race/pool_controller.h"

namespace {

// Mass sets the fall here: FixedUpdate applies gravity times mass squared, so a body of mass 4
// accelerates at four times gravity and one of 1.5 at one and a half times.
constexpr float kBowlingPlayerMass = 4.0f;
constexpr float kBowlingBotMass = 1.5f;
// Multiplied by the launch speed below, so the upward start is 0.75 * 30 = 22.5 units per second.
constexpr float kBowlingLaunchRise = 0.75f;
constexpr float kBowlingCameraBack = 1.2f;  // the player's bowling jump stretches the camera's distance
constexpr float kBowlingCameraRise = 1.6f;  // and its height
constexpr float kBowlingLaunchSpeed = 30.0f;
constexpr float kFollowPlayerMass = 1.3f;
constexpr float kFollowPlayerGravityFactor = 1.2f;
constexpr float kGliderFallSpeed = -1.0f;
constexpr float kGliderForwardSpeed = 2.0f;
constexpr float kGliderGravity = 0.5f;
constexpr float kTargetModeGliderGravity = 0.1f;
// Added per call of ChangeGlideControlGravity, not per second: from zero, about 40 calls reach a
// GlideMaxDrag of 4.
constexpr float kGlideDragGrowth = 0.1f;
constexpr float kLaunchClearance = 0.35f;  // units above the wall a launched body starts
constexpr int kPoolDepthMin = 13;  // whole units below the surface the dive ends at, drawn from these two
constexpr int kPoolDepthMax = 14;
constexpr float kPoolDiveSeconds = 2.0f;
constexpr float kPoolPauseSeconds = 0.3f;
constexpr float kPoolRiseSeconds = 3.0f;
constexpr float kPoolFloatDepth = 0.1f;
constexpr float kPoolRisePitch = -30.0f;  // degrees: the head comes up first
constexpr float kPoolCarryOn = 10.0f;     // units the rise carries on forward

// Drops the height so that speeds and headings are measured on the ground plane: (3, 9, 4) has a
// horizontal length of 5.
engine::Vector3 Horizontal(engine::Vector3 v) { return {v.x, 0.0f, v.z}; }

// Replaces only NaN; an infinite value passes through.
float OrZero(float value) { return std::isnan(value) ? 0.0f : value; }

}  // namespace

// Ends a dive or flight left from the last run before clearing m_InPool. The body's mass, velocity
// and kinematic state are left as they are.
void CharRigidController::Init() {
    SetActiveIfPresent(PoolWaterEffects, false);
    SetActiveIfPresent(PoolWaterExitEffects, false);
    StopCoroutine(PoolWaterEnteredRoutineC);
    StopCoroutine(FlyingRoutineC);
    m_InPool = false;
}

void CharRigidController::Stop() {
    rb->SetIsKinematic(true);
    rb->SetVelocity(engine::Vectors::zero);
    doGlider = false;
}

// NormalPhysics drops the glider factors of an earlier flight, which would otherwise scale this
// one.
void CharRigidController::Jump(engine::Vector3 velocity) {
    Launch(velocity, 1.0f);
    NormalPhysics();
}

// The player's camera backs off and rises, so the pins stay in view behind the flying racer.
void CharRigidController::BowlingJump(engine::Vector3 direction, bool isPlayer) {
    // The direction's own height is ignored, but its horizontal length counts: a unit direction
    // gives 30 units per second across.
    const engine::Vector3 velocity = engine::Vector3(direction.x, kBowlingLaunchRise, direction.z) * kBowlingLaunchSpeed;
    Launch(velocity, isPlayer ? kBowlingPlayerMass : kBowlingBotMass);
    NormalPhysics();
    CameraController* camera = isPlayer ? CameraController::Instance() : nullptr;
    if (!camera) return;
    // Scales the camera's stored offset in place, so the stretch lasts until something sets
    // CameraBowlingPosition again.
    camera->CameraBowlingPosition.z *= kBowlingCameraBack;
    camera->CameraBowlingPosition.y *= kBowlingCameraRise;
}

// A NaN in x or z would stay for the whole flight, since FlyingRoutineFollowPlayer carries both
// over from step to step. The height is passed on unchecked, and the glider factors are not reset
// because that routine does not read them.
void CharRigidController::JumpFollowPlayer(engine::Vector3 velocity) {
    Launch({OrZero(velocity.x), velocity.y, OrZero(velocity.z)}, kFollowPlayerMass);
}

// Clears what a flight leaves behind, drag and glide gravity included, so the next launch does not
// inherit it. The flight routine must stop too, as it would go on writing a velocity each step.
void CharRigidController::StickToTube() {
    doGlider = false;
    rb->SetVelocity(engine::Vectors::zero);
    rb->SetDrag(0.0f);
    useGravity = false;
    GlideControlGravity = 0.0f;
    rb->SetIsKinematic(true);
    StopCoroutine(FlyingRoutineC);
}

void CharRigidController::StartFlightControl() { RestartFlight(Flight::Normal); }

void CharRigidController::StartFlightFollowPlayerControl() { RestartFlight(Flight::FollowPlayer); }

// The glider is switched off first, so FixedUpdate no longer turns the heading that the finish
// flight follows.
void CharRigidController::FinishFlightControl() {
    doGlider = false;
    RestartFlight(Flight::Finish);
}

// Only the heading turns; the flight routines turn the horizontal speed with it.
void CharRigidController::AirControl(float rot) {
    tilt = 0.0f;
    const engine::Vector3 angles = transform().eulerAngles();
    // Folds the yaw into -180 to 180 before steering is added: 350 becomes -10, and a turn of 5
    // degrees gives -5.
    const float yaw = angles.y > 180.0f ? angles.y - 360.0f : angles.y;
    transform().SetRotation(engine::Euler(angles.x, yaw + AirControlSensitivity * rot, tilt));
}

// Adds to the sideways velocity without turning the body. The push builds up over calls and lasts
// only while x and z are kept; FlyingRoutine and FinishFlyingRoutine overwrite both at each step.
void CharRigidController::ControlInTrampAir(float rot) {
    doGlider = false;
    rb->SetVelocity(rb->velocity() + transform().right() * rot * trampJumpSensitivity);
}

// Follows the given position on the ground plane only; the body keeps its own height.
void CharRigidController::ControlCharacterPosition(engine::Vector3 position) {
    transform().SetPosition({position.x, transform().position().y, position.z});
}

void CharRigidController::GliderPhysics() {
    const engine::Vector3 v = rb->velocity();
    // Replaces the vertical speed at once, so a climb or a fast fall is cut to a slow sink; the
    // reduced gravity then builds on that.
    rb->SetVelocity({v.x, kGliderFallSpeed, v.z});
    GliderForwardSpeed = kGliderForwardSpeed;
    GliderGravity = m_GameManager.CurrentGameMode() == GameMode::TargetMode ? kTargetModeGliderGravity : kGliderGravity;
}

void CharRigidController::NormalPhysics() {
    GliderForwardSpeed = 1.0f;
    GliderGravity = 1.0f;
}

// A steeper dive falls faster and clears the drag; holding or easing the pitch builds drag up to the limit.
void CharRigidController::ChangeGlideControlGravity(float gravity) {
    if (gravity <= GlideControlGravity && rb->drag() < GlideMaxDrag) {
        rb->SetDrag(rb->drag() + kGlideDragGrowth);
    } else {
        rb->SetDrag(0.0f);
    }
    // Stored last, because the test above compares the new value with the one from the previous
    // call.
    GlideControlGravity = gravity;
}

// The flight has to stop before the dive, which places the body itself. A second entry restarts
// the dive from the body's current position.
void CharRigidController::PoolWaterEntered(bool isFinishedWithCollider) {
    m_InPool = true;
    useGravity = false;
    StopCoroutine(PoolWaterEnteredRoutineC);
    StopCoroutine(FlyingRoutineC);
    PoolWaterEnteredRoutineC = StartCoroutine(PoolWaterEnteredRoutine(isFinishedWithCollider));
}

float CharRigidController::GetCharRadius() const { return sphereCollider->radius() * transform().localScale().x; }

void CharRigidController::BumpSpark(engine::Vector3 position) {
    if (BumpSparkContainer) BumpSparkContainer->transform().SetPosition(position);
    if (!bumpSpark) return;
    // Switched off and on again so that a spark still showing starts over.
    bumpSpark->SetActive(false);
    bumpSpark->SetActive(true);
}

void CharRigidController::BumpTrail() {
    if (bumpParticle) bumpParticle->rateOverDistance = kBumpTrailRate;
}

void CharRigidController::StopBumpTrail() {
    if (bumpParticle) bumpParticle->rateOverDistance = 0.0f;
}

void CharRigidController::OnTriggerEnter(engine::Collider& other) {
    if (!charController->ActiveCharacter) return;
    const ContactContext context{m_GameManager.CurrentGameMode(), charController->IsPlayer(),
                                 m_GameManager.IsGameStarted()};
    // A tag that yields no contact under these conditions is ignored.
    if (const auto contact = ClassifyContactBegin(other.tag(), context)) DispatchContactBegin(*contact, other.object());
}

// Ends count whatever the racer's ActiveCharacter, so a racer switched off mid-contact still leaves its tubes.
void CharRigidController::OnTriggerExit(engine::Collider& other) {
    const auto contact = ClassifyContactEnd(other.tag());
    if (!contact) return;
    if (*contact == TrackContact::Tube) {
        charController->CharacterExitedTube(other.object());
        return;
    }
    if (*contact == TrackContact::TubeExit) {
        charController->CharacterExitedTube_();
        return;
    }
    // Clearing the flag is what ends the push: AirRingsBoost tests it every frame. The event below
    // is still raised for the ring.
    if (*contact == TrackContact::AirRing) isAirBoosting = false;
    onContactEnded(*contact, other.object());
}

void CharRigidController::Awake() {
    if (!rb) rb = GetComponent<engine::Rigidbody>();
    if (!sphereCollider) sphereCollider = GetComponent<engine::SphereCollider>();
}

void CharRigidController::FixedUpdate() {
    if (doGlider) ApplyGliderRotation();
    // The racers fall at gravity times their mass: a heavier bowling launch drops faster.
    if (useGravity) rb->AddForce(engine::Physics::gravity() * rb->mass() * rb->mass());
}

// The body rides with its box sunk into the tube wall; a free body starts clear of it, or the physics would push
// it out through the wall.
void CharRigidController::Launch(engine::Vector3 velocity, float mass) {
    transform().SetPosition(transform().position() + transform().up() * kLaunchClearance);
    rb->SetIsKinematic(false);
    rb->SetMass(mass);
    // Holds only until a flight routine takes over the fall.
    useGravity = true;
    rb->SetVelocity(velocity);
    JumpStartVelocity = velocity;
}

void CharRigidController::RestartFlight(Flight flight) {
    // All three flights share one handle, so starting one ends the one before and only one routine
    // writes the velocity.
    StopCoroutine(FlyingRoutineC);
    switch (flight) {
        case Flight::Normal: FlyingRoutineC = StartCoroutine(FlyingRoutine()); break;
        case Flight::Finish: FlyingRoutineC = StartCoroutine(FinishFlyingRoutine()); break;
        case Flight::FollowPlayer: FlyingRoutineC = StartCoroutine(FlyingRoutineFollowPlayer()); break;
    }
}

// The horizontal speed stays the launch speed and follows the heading that air steering turns.
engine::Routine CharRigidController::FlyingRoutine() {
    // Read once at the start, so the launch must come before the flight is started.
    const float launchSpeed = glm::length(Horizontal(JumpStartVelocity));
    useGravity = false;
    for (;;) {
        // Flattened and then normalized, so a pitched body flies no slower across the ground.
        const engine::Vector3 heading = engine::Normalized(Horizontal(transform().forward()));
        const engine::Vector3 v = rb->velocity();
        // GravityForce is negative, so this lowers the speed: with factors 0.5 and 0.3, -30 and a
        // step of 0.02 s it is -0.48 per step.
        const float fall = (GliderGravity + GlideControlGravity) * GravityForce * engine::Time::fixedDeltaTime();
        // The factors are read anew at each step, so opening the glider in mid-flight takes a
        // launch speed of 20 to 40 at the next one.
        const engine::Vector3 along = heading * launchSpeed * ForwardSpeed * GliderForwardSpeed;
        rb->SetVelocity({along.x, v.y + fall, along.z});
        co_await engine::NextFixedStep();
    }
}

// Unlike the normal flight, this leaves out ForwardSpeed, GliderForwardSpeed and the glide pitch's
// gravity; GliderGravity still applies.
engine::Routine CharRigidController::FinishFlyingRoutine() {
    const float launchSpeed = glm::length(Horizontal(JumpStartVelocity));
    useGravity = false;
    for (;;) {
        const engine::Vector3 heading = engine::Normalized(Horizontal(transform().forward()));
        const engine::Vector3 v = rb->velocity();
        const engine::Vector3 along = heading * launchSpeed;
        rb->SetVelocity({along.x, v.y + GliderGravity * GravityForce * engine::Time::fixedDeltaTime(), along.z});
        co_await engine::NextFixedStep();
    }
}

engine::Routine CharRigidController::FlyingRoutineFollowPlayer() {
    useGravity = false;
    for (;;) {
        const engine::Vector3 v = rb->velocity();
        // With the default GravityForce this is -30 * 1.2 = -36 units per second squared, whatever
        // the glider factors are.
        const float fall = engine::Time::fixedDeltaTime() * GravityForce * kFollowPlayerGravityFactor;
        rb->SetVelocity({v.x, v.y + fall, v.z});
        co_await engine::NextFixedStep();
    }
}

// Dive 2 s to 13 or 14 units below the surface, pause, rise 3 s to just below it.
engine::Routine CharRigidController::PoolWaterEnteredRoutine(bool isFinishedWithCollider) {
    const PoolController* pool = PoolController::Find();
    if (!pool || !pool->PoolWater) co_return;
    const float surface = pool->PoolWater->transform().position().y;
    SetActiveIfPresent(PoolWaterEffects, true);
    rb->SetVelocity(engine::Vectors::zero);
    rb->SetIsKinematic(true);

    engine::Vector3 start = transform().position();
    engine::Vector3 end = start + transform().forward();
    // The upper bound is exclusive, hence the + 1. With the surface at 5 the dive ends at -8 or
    // -9.
    end.y = surface - static_cast<float>(engine::Random::Range(kPoolDepthMin, kPoolDepthMax + 1));
    const float startPitch = transform().eulerAngles().x;
    float began = engine::Time::time();
    for (float t = 0.0f; t < 1.0f;) {
        // Taken from the clock, not from a step count. The pass in which t reaches 1 still places
        // the body, so the loop does not stop short of the end.
        t = (engine::Time::time() - began) / kPoolDiveSeconds;
        transform().SetPosition(engine::Lerp(start, end, PoolEnterCurve.Evaluate(t)));
        SetPitch(engine::Mathf::LerpAngle(startPitch, 0.0f, t));
        co_await engine::NextFixedStep();
    }
    if (CharVisualController* visual = charController->charVisualController.get()) visual->CharacterAnimationSwim();
    co_await engine::WaitSeconds(kPoolPauseSeconds);

    start = transform().position();
    end = {start.x, surface - kPoolFloatDepth, start.z};
    // The dive has levelled the pitch by now, so forward is flat and the carry-on leaves the end
    // height just below the surface.
    if (!isFinishedWithCollider) end += transform().forward() * kPoolCarryOn;
    began = engine::Time::time();
    for (float t = 0.0f; t < 1.0f;) {
        t = (engine::Time::time() - began) / kPoolRiseSeconds;
        // The tripled t brings the head up to -30 degrees in the first second of the three-second
        // rise.
        SetPitch(engine::Mathf::LerpAngle(0.0f, kPoolRisePitch, 3.0f * t));
        transform().SetPosition(engine::Lerp(start, end, PoolExitCurve.Evaluate(t)));
        co_await engine::NextFixedStep();
    }
    // Called once the body is afloat; m_InPool stays set until Init.
    charController->PoolWaterExit();
    SetActiveIfPresent(PoolWaterExitEffects, true);
}

void CharRigidController::SetPitch(float pitch) {
    const engine::Vector3 angles = transform().eulerAngles();
    transform().SetRotation(engine::Euler(pitch, angles.y, angles.z));
}

// Pitch and yaw add up on every physics step, while the roll follows the offset directly. At the
// default factors, 100 pixels sideways turn the yaw by 1 degree per step and hold a roll of -2;
// 600 pixels would give -12 and are held at -10.
void CharRigidController::ApplyGliderRotation() {
    const engine::Vector3 angles = transform().eulerAngles();
    const float pitch = engine::Mathf::Clamp(angles.x + gliderRotationMultiplier * doGliderOffset.y, 0.0f, kGliderPitchMax);
    const float yaw = angles.y + doGliderOffset.x * gliderRotationMultiplier;
    const float roll = engine::Mathf::Clamp(-(doGliderOffset.x * gliderLeanRotationMultiplier), -gliderZRotationMax,
                                            gliderZRotationMax);
    transform().SetRotation(engine::Euler(pitch, yaw, roll));
}

void CharRigidController::DispatchContactBegin(TrackContact contact, engine::Object& other) {
    CharController& racer = *charController;
    switch (contact) {
        case TrackContact::Tube: racer.CharacterEnteredTube(other); return;
        case TrackContact::Character: CharactersTouched(other); return;
        case TrackContact::Booster: racer.BoosterTriggered(other); return;
        case TrackContact::Obstacle: racer.ObstacleTriggered(other); return;
        case TrackContact::Pendulum: racer.PendulumTriggered(other); return;
        case TrackContact::Roof: racer.RoofTriggered(); return;
        case TrackContact::Jetstream: racer.JetstreamTriggered(); return;
        case TrackContact::PoolWater: racer.PoolWaterEntered(); return;
        case TrackContact::Coin: racer.CoinTriggered(other); return;
        case TrackContact::AirRing: AirRingTriggered(other); return;
        case TrackContact::Target: TargetTriggered(other); return;
        case TrackContact::CoinTarget: CoinTargetTriggered(other); return;
        case TrackContact::Bowled: BowledTriggered(); return;
        // Contacts without a case above go to whoever listens to the event.
        default: onContactBegan(contact, other); return;
    }
}

// The push lifts the racer along the ring's facing as it flies through; the direction is the ring's at the
// contact's start.
void CharRigidController::AirRingTriggered(engine::Object& ring) {
    const auto* controller = ring.GetComponentInParent<AirRingController>();
    const engine::Vector3 forward = (controller ? controller->transform() : ring.transform()).forward();
    // Without a controller the ring's own facing is used and no lift is added. The sum is not
    // normalized, so a larger boost also makes a stronger push.
    airBoostDirection = {forward.x, forward.y + (controller ? controller->BoostAmount() : 0.0f), forward.z};
    StopCoroutine(AirRingsBoostC);
    AirRingsBoostC = StartCoroutine(AirRingsBoost());
}

// The speed lines are the player's camera's: a bot's push shows none.
engine::Routine CharRigidController::AirRingsBoost() {
    isAirBoosting = true;
    const bool filmed = charController->IsPlayer();
    if (CameraController* camera = filmed ? CameraController::Instance() : nullptr) camera->CamSpeedParticles();
    while (isAirBoosting) {
        rb->AddForce(airBoostDirection * kAirRingForce);
        co_await engine::NextFrame();
    }
    // Looked up again, since the camera found at the start may be gone after the frames in
    // between.
    if (CameraController* camera = filmed ? CameraController::Instance() : nullptr) camera->StopCamSpeedParticles();
}

// Racers meet only while both ride the tube; a racer in the air passes through the others.
void CharRigidController::CharactersTouched(engine::Object& other) {
    auto* otherBody = other.GetComponentInParent<CharRigidController>();
    if (!otherBody || !otherBody->charController) return;
    const CharController& otherRacer = *otherBody->charController;
    if (charController->characterStatus != CharacterStatus::OnTube) return;
    // Only the other racer's ActiveCharacter is tested; OnTriggerEnter has already checked this
    // one's.
    if (otherRacer.characterStatus != CharacterStatus::OnTube || !otherRacer.ActiveCharacter) return;
    if (CharsIteractionManager* contacts = CharsIteractionManager::Instance()) contacts->CharsCollided(*this, *otherBody);
}
