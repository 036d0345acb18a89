#pragma once
// The physical body of one racer. On the slide it is kinematic and the racer's follow step carries it; when the
// racer leaves the slide it becomes a free body whose velocity this component sets and steers every physics
// step until it lands. It is also the racer's sensor: trigger contacts with tagged track objects are recognised
// here and handed on.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/animation_curve.h"
#include "engine/math/math.h"
#include "engine/time/routine.h"
#include "flow/base/peer_ref.h"
#include "race/coordinator_view.h"
#include "race/race_score.h"
#include "race/track_contact.h"

namespace engine {
class ParticleSystem;
class Rigidbody;
class SphereCollider;
}  // namespace engine
class BowlingBall;
class CharController;

class CharRigidController : public engine::Component {
public:
    // Designer-set references.
    engine::Ref<CharController> charController;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::SphereCollider> sphereCollider;  // the trigger sphere; its radius is the racer's
    engine::Ref<engine::Object> bumpSpark;  // replayed at a bump point
    engine::Ref<engine::Object> BumpSparkContainer;  // moved to the bump point
    engine::Ref<engine::ParticleSystem> bumpParticle;  // the bump trail

    float gliderRotationMultiplier = 0.01f;  // degrees of glider pitch and yaw per pixel of finger offset
    float gliderLeanRotationMultiplier = 0.02f;  // degrees of glider roll per pixel of horizontal offset
    float gliderZRotationMax = 10.0f;  // largest glider roll, degrees either side
    static constexpr float kGliderPitchMax = 45.0f;  // degrees

    bool isAirBoosting = false;  // an air ring's push runs until its contact ends
    engine::Vector3 airBoostDirection{0.0f};  // the push of the ring being flown through, per unit of force
    engine::Vector3 JumpStartVelocity{0.0f};  // right after the last launch
    bool useGravity = false;  // the body's own gravity, applied each physics step
    float AirControlSensitivity = 1.0f;  // designer-set: degrees of yaw per unit of air steering
    float tilt = 0.0f;  // roll of air steering
    float trampJumpSensitivity = 1.0f;  // designer-set: sideways push per unit of steering
    float GravityForce = -30.0f;  // designer-set: vertical acceleration of flight, units per second squared
    float ForwardSpeed = 1.0f;  // designer-set: factor on the horizontal launch speed in flight
    float GliderGravity = 1.0f;  // factor on GravityForce: 0.5 under the glider (0.1 in target mode)
    float GlideControlGravity = 0.0f;  // extra factor on GravityForce from the glider pitch
    float GlideMaxDrag = 4.0f;
    engine::AnimationCurve PoolEnterCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);  // designer-set
    engine::AnimationCurve PoolExitCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);   // designer-set
    engine::Ref<engine::Object> PoolWaterEffects;
    engine::Ref<engine::Object> PoolWaterExitEffects;
    float GliderForwardSpeed = 1.0f;  // factor on the horizontal flight speed: 2 under the glider
    bool doGlider = false;  // glider rotation follows the finger offset
    engine::Vector2 doGliderOffset{0.0f};  // finger offset from the touch start, pixels

    // Contacts whose receivers live with the racer's pickups, outcomes and props; each is raised only when its
    // tag's condition holds. Tubes, boosters, obstacles and pendulums go to the racer, other racers to the racer
    // contacts manager.
    engine::Event<void(TrackContact contact, engine::Object& other)> onContactBegan;
    engine::Event<void(TrackContact contact, engine::Object& other)> onContactEnded;

    void Init();
    void Stop();
    void Jump(engine::Vector3 velocity);
    void BowlingJump(engine::Vector3 direction, bool isPlayer);
    void JumpFollowPlayer(engine::Vector3 velocity);
    void StickToTube();
    void StartFlightControl();
    void StartFlightFollowPlayerControl();
    void FinishFlightControl();
    void AirControl(float rot);
    void ControlInTrampAir(float rot);
    void GliderControl(engine::Vector2 deltaFromStart) { doGliderOffset = deltaFromStart; }
    void ControlCharacterPosition(engine::Vector3 position);
    void GliderPhysics();
    void NormalPhysics();
    void ChangeGlideControlGravity(float gravity);
    // The finish pool: the body dives below the water and rises to float at its surface, carried on 10 units
    // unless the dive itself finished the race.
    void PoolWaterEntered(bool isFinishedWithCollider);
    // From the pool entry until the racer is set up again.
    bool InPool() const { return m_InPool; }
    float GetCharRadius() const;
    // Bowling: the racer stops following and its figure rides on the ball's surface; returns the figure.
    engine::Object* SetStuckToBall(BowlingBall& ball, engine::Vector3 point);
    void BumpSpark(engine::Vector3 position);
    void BumpTrail();
    void StopBumpTrail();

    static constexpr float kBumpTrailRate = 6.0f;  // trail particles per unit the body travels
    static constexpr float kAirRingForce = 1000.0f;  // along airBoostDirection, every frame inside a ring

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    enum class Flight { Normal, Finish, FollowPlayer };

    void Launch(engine::Vector3 velocity, float mass);
    void RestartFlight(Flight flight);
    engine::Routine FlyingRoutine();
    engine::Routine FinishFlyingRoutine();
    engine::Routine FlyingRoutineFollowPlayer();
    engine::Routine PoolWaterEnteredRoutine(bool isFinishedWithCollider);
    void AirRingTriggered(engine::Object& ring);
    engine::Routine AirRingsBoost();
    void ApplyGliderRotation();
    void SetPitch(float pitch);
    void DispatchContactBegin(TrackContact contact, engine::Object& other);
    void CharactersTouched(engine::Object& other);
    // The bonus modes' props (char_rigid_controller_bonus.cpp).
    void TargetTriggered(engine::Object& other);
    void CoinTargetTriggered(engine::Object& other);
    void BowledTriggered();

    CoordinatorView m_GameManager;
    PeerRef<RaceScore> m_Score;
    engine::RoutineHandle FlyingRoutineC;
    engine::RoutineHandle PoolWaterEnteredRoutineC;
    engine::RoutineHandle AirRingsBoostC;
    bool m_InPool = false;
};
