#pragma once
// One racer, the player's or a bot's: its statuses, its speed along the chain of tubes, its roll around the tube
// and the per-frame placement of its body on the tube wall. It rides its own PathFollower, which carries the
// follower object along the tube's centre line; the racer turns that pose by the roll `currRot` and puts the
// body where the ray down from there meets the tube. Its owner (the player controller or a bot controller) sets
// it up, steers it through ControlCharacter and hears from it only through the callbacks it installs.
//
// Split by concern: char_controller.cpp (set-up, start, stop, small operations), char_controller_speed.cpp (the
// speed sum), char_controller_speed_changes.cpp (boosts and braking), char_controller_bumps.cpp (side pushes,
// obstacles, pendulums and the steering holds), char_controller_steering.cpp (roll and steering),
// char_controller_glider.cpp (the glider), char_controller_follow.cpp (the follow steps),
// char_controller_jumps.cpp (take-off), char_controller_landing.cpp (landing and the land-ahead drop),
// char_controller_pool.cpp (the finish pool), char_controller_fever.cpp, char_controller_riding.cpp and
// char_controller_shark.cpp.

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/raycast_hit.h"
#include "engine/time/routine.h"
#include "flow/base/peer_ref.h"
#include "race/char_statuses.h"
#include "race/coordinator_view.h"
#include "race/race_score.h"
#include "race/skin_source.h"

namespace engine {
class AnimationCurve;
class Rigidbody;
}  // namespace engine
class BoosterController;
class BotController;
class CameraController;
class CharPositionIndicatorController;
class CharRigidController;
class CharUltrasonicController;
class CharVisualController;
class GliderController;
class PathFollower;
class TubeSceneController;

class CharController : public engine::Component {
public:
    enum class CharType { Player = 0, Bot = 1 };

    // What the racer tells its owner (the player controller or a bot controller). The owner installs every
    // callback right after InitCharacter; the disable, enable, impact, jumped and landed callbacks are called
    // unconditionally and are asserted when the racer starts, the others are skipped while empty.
    using ControlFeedbackCallback = std::function<void(float newAngle)>;  // a bump forced this roll on the racer
    using DisableControlCallback = std::function<void()>;  // steering must be ignored until the enable call
    using EnableControlCallback = std::function<void()>;  // steering may resume
    using EndlessRunOverCallback = std::function<void()>;  // endless mode: the run is over
    using FinishJumpCallback = std::function<void()>;  // the finish jump off the last tube begins
    using ImpactCallback = std::function<void()>;  // another racer hit this one
    using JumpAnimationsFinishedCallback = std::function<void()>;  // the take-off pose has settled
    using JumpedCallback =
        std::function<void(bool isSuicide, CharController* killerChar, bool playerBumpedBot, bool isTrampJump)>;
    using KilledCallback = std::function<void(CharController* killedChar)>;  // this racer knocked one off
    using LandedCallback = std::function<void()>;  // back on a tube after a flight
    using GoodLandCallback = std::function<void()>;  // the player only: the landing's bounce put it on the tube
    using ReachedLastTubeEndCallback = std::function<void()>;  // ran off the end of the slide: finished
    using NoTubesAtBottomCallback = std::function<void()>;  // the player came down where no tube is: out
    // The player's racer entered the finish pool's water; the owner answers whether that finished its race.
    using PoolWaterEnteredCallback = std::function<bool()>;
    using FeverFinishedCallback = std::function<void()>;  // the fever run starts to fade
    using CoinCollectedCallback = std::function<void()>;  // the player's racer took a coin
    // The end of the racer's own speed change, not an owner's callback.
    using AccelerationCallback = std::function<void()>;

    // Seconds the player may spend off the tubes in endless mode.
    static constexpr float EndlessModeOutOfTubeMaxTime = 6.0f;
    // Length of the ray that finds the tube wall below the control frame.
    static constexpr float kTubeRayLength = 10.0f;
    // Seconds after a start or landing before roll jumps are allowed.
    static constexpr float kEnableJumpDelay = 0.1f;
    // A stopped racer's distance lies in [kStoppedDistanceMin, kStoppedDistanceMax], behind every racer still in.
    static constexpr int kStoppedDistanceMin = -199;
    static constexpr int kStoppedDistanceMax = -100;
    static constexpr float kSpeedFloor = 5.0f;         // units per second; the sum never falls below it
    static constexpr float kBowlingPlayerBonus = 5.0f;  // units per second
    static constexpr int kEndlessLives = 3;
    static constexpr float kPendulumBumpForce = 20.0f;  // a pendulum's push, not scaled by the contacts' BumpForceK

    // State and identity.
    CharacterStatus characterStatus = CharacterStatus::OnTube;
    CharIteractionStatus characterIteractionStatus = CharIteractionStatus::Normal;
    CharRidingStatus charRidingStatus = CharRidingStatus::Normal;
    int KilledAmount = 0;  // racers this one knocked off the slide this race
    bool CharacterAlive = true;
    bool ActiveCharacter = true;  // takes part in contacts and pickups
    CharType charType = CharType::Bot;
    bool characterStarted = false;
    bool isEndless = false;
    int lives = 0;  // endless mode: the player's lives
    int CurrentRacePos = 0;  // 0 = leading
    bool isDoingFever = false;
    bool isGliderOpened = false;
    bool activeGliderForJump = false;  // open the glider at the first gameplay jump
    bool activeBoostAtStart = false;
    bool isDoingSelfJump = false;  // a bot's own jump is pending
    bool JumpingEnabled = false;
    bool lockSpeed = false;  // on a booster or brake tube
    engine::Ref<CharController> BumperChar;  // the racer that last bumped this one
    float lastBumpedTime = 0.0f;  // game seconds
    engine::Ref<CharController> m_RodeCharacter;
    std::vector<engine::Ref<engine::Object>> TubesThatCharacterIsOn;  // tube colliders the body touches
    bool TubeCollisionCheckingEnabled = true;
    bool TubeAtBottomExists = false;  // the last tube ray hit something
    float outOfTubeTime = 0.0f;  // game seconds of the last check that found the player on a tube
    int skinIndex = 0;  // shop item the visuals dress the racer in
    float m_MaxGliderRotation = 45.0f;  // largest glider pitch, degrees
    float m_MaxGliderFallSpeed = 5.0f;  // glide-control gravity factor at the largest pitch
    float m_RidingBoostTime = 3.0f;  // seconds a ride lasts
    bool m_UseSurfAnimations = false;  // designer-set: a rider takes the surf pose
    float sharkTimeLimit = 99.0f;  // seconds a shark run lasts
    bool activateSharkAtStart = false;  // a reward: shark mode at the next race's start
    // Fever transitions: rising into the run and coming back down, each with its progress 0..1.
    bool transitionEnterFever = false;
    float transitionEnterFeverT = 0.0f;
    bool transitionExitFever = false;
    float transitionExitFeverT = 0.0f;
    engine::Vector3 newFeverPos{0.0f};  // where the fever run floats the body this step

    // Speed terms, world units per second along the chain.
    float FollowSpeed = 20.0f;  // designer-set base speed
    float DefaultSpeed = 0.0f;  // the owner's speed
    float raceSpeed = 0.0f;  // the race director's term
    float deltaIteractionSpeed = 0.0f;  // speed changes and fever
    float m_DifficultySpeed = 0.0f;  // a bot's difficulty term
    float CurrentControlWaterSpeed = 0.0f;  // the player's roll-dependent water term
    float minWaterSpeed = -2.0f;
    float maxWaterSpeed = 7.0f;

    // Steering and placement.
    float currRot = 0.0f;  // roll around the tube axis, degrees, in (-180, 180]; 0 is the bottom of the tube
    float MaxControlRotation = 90.0f;  // designer-set: roll at which the water term is down to minWaterSpeed
    float maxdeltaRotForJumping = 45.0f;  // designer-set: roll change per step above which a roll jump may start
    float ControlDelay = 10.0f;  // designer-set: rate (per second) at which the control frame's roll follows
    float CharNormalReaction = 15.0f;  // rate (per second) at which the body aligns to the tube surface
    float AirControlSensitivity = 1.0f;  // designer-set: air steering (read by the body)
    engine::LayerMask layerMask;  // designer-set: layers the tube rays hit
    engine::RaycastHit hit;  // the last tube ray
    engine::Vector3 CharVisualControlR{0.0f};  // visual root minus control frame; its length is the racer's radius
    float error = 0.0f;  // 360-degree tubes: angle between surface normal and control up, degrees
    float m = 1.0f;  // 360-degree tubes: side of that angle
    engine::Vector3 velocity{0.0f};  // of the visual root, units per second
    engine::Vector3 lastPos{0.0f};
    float lastTime = 0.0f;

    // References, designer-set on the racer template.
    engine::Ref<PathFollower> pathFollower;
    engine::Ref<engine::Object> SplineFollowerGO;
    engine::Ref<engine::Object> CharControlGO;
    engine::Ref<engine::Object> charRigidContainer;
    engine::Ref<CharRigidController> charRigidController;
    engine::Ref<engine::Object> CharVisualContainer;
    engine::Ref<CharVisualController> charVisualController;  // may be empty: a racer without a figure
    engine::Ref<GliderController> gliderController;  // may be empty
    engine::Ref<CharPositionIndicatorController> charPositionIndicatorController;  // bots only
    engine::Ref<engine::Object> flightUltraSonicContainer;
    engine::Ref<engine::Object> charWaterJetVisual;
    engine::Ref<engine::Object> FeverTrail;
    engine::Ref<engine::Object> EnterFeverParticles;
    engine::Ref<engine::Object> MyBowler;
    engine::Ref<engine::Object> boosterTrails;
    engine::Ref<engine::Object> CollectGliderEffects;
    engine::Ref<engine::Object> m_RidingRootPosition;  // the seat a ridden racer's body is carried on
    engine::Ref<BotController> botController;  // empty on the player
    engine::Ref<CharUltrasonicController> charUltrasonicController;  // a bot's sensor set; empty on the player
    engine::Ref<engine::Rigidbody> rb;  // taken from the body at set-up

    // Set-up and life (char_controller.cpp).
    void InitCharacter(CharType type);
    void SetFollowOffset(float distance);
    void StartCharacter();
    void ReviveCharacter(float distance);
    void StopCharacter();
    void RacePositionUpdated(int newPos);
    void startDoingSelfJump() { isDoingSelfJump = true; }
    void SetBowler(bool isBowling);
    void ActivateGliderForTheFirstJump() { activeGliderForJump = true; }
    void ActivateBoostAtStart() { activeBoostAtStart = true; }
    void KilledSomeone(CharController& deadChar);
    void BowlingModeKill();
    void Impact();
    // Only the player's racer is handed coins; it takes the coin and tells its owner.
    void CoinTriggered(engine::Object& coin);
    void CheckOutOfTubeTimer();
    void ControlCharacterByPosition(engine::Vector3 position);
    void Kill();
    bool IsPlayer() const { return charType == CharType::Player; }

    // Speed (char_controller_speed.cpp).
    void SetDefaultSpeed(float s);
    void SetSpeed(float deltaSpeed);
    void SetRaceSpeed(float s);
    void SetDifficultySpeed(float s) { m_DifficultySpeed = s; }
    void CopySpeed(const CharController& source);
    float GetCurrentTotalSpeed() const;

    // Steering (char_controller_steering.cpp).
    void ControlCharacter(float rot, float totalDeltaTouch, bool selfJump);
    void SetCurrentRot(float rot, bool selfJump);
    float GetCurrentRot() const { return currRot; }
    // A roll in degrees brought into (-180, 180].
    static float FoldRoll(float degrees);

    // The follow steps (char_controller_follow.cpp).
    void checkFollowing360Tube();
    void FollowStep();
    void FollowStep360();

    // Take-off (char_controller_jumps.cpp): the racer leaves the slide.
    void Jump(bool isSuicide, bool jetstreamJump);
    void JetstreamTriggered();
    void RoofTriggered();
    void JumpFromCutTube();
    // Off the tube's edge; also a "tubeExit" trigger left.
    void CharacterExitedTube_();

    // Landing (char_controller_landing.cpp).
    void ReachedLastTube();
    void NearestPositionFound();
    void NearestPositionNotFound();
    // Moves the control frame onto the follower's pose, keeping its roll.
    void CharControlUpdatePos();
    // Tube contacts of the body.
    void CharacterEnteredTube(engine::Object& tube);
    void CharacterExitedTube(engine::Object& tube);
    // A bot dropped onto the tube `pos` units along the chain, ahead of the player.
    void SetLandAheadPosition(float pos);
    void ForceLand();
    void NoTubesAtBottom();
    void LogPlayer(std::string_view text) const;

    // Speed changes (char_controller_speed_changes.cpp): one at a time drives deltaIteractionSpeed. A negative
    // duration is the track's boost duration.
    void Boost(BoosterController* booster, float duration);
    void Accelerate(CharController& bumper);
    void Brake(bool realBrake, float brakeMultiply, float durMultiply);
    void Slow(float brakeMultiply, float durMultiply = 1.0f);
    void ForceStopSlow();
    void ForceStopBoosting();
    void BoosterTriggered(engine::Object& booster);

    // Side pushes, obstacles and pendulums (char_controller_bumps.cpp).
    void BumpToRight(float BumpForce, CharController& bumper);
    void BumpToLeft(float BumpForce, CharController& bumper);
    void BumpToRightByPendulum(float BumpForce);
    void BumpToLeftByPendulum(float BumpForce);
    void BumpStopControl(float BumpForce);
    void SetCollideablePosition(CharController& bumper);
    void ObstacleTriggered(engine::Object& obstacle);
    void PendulumTriggered(engine::Object& pendulum);
    void StopRiding();

    // Fever (char_controller_fever.cpp), riding (char_controller_riding.cpp), shark (char_controller_shark.cpp).
    void DoFever();
    void RideCharacter(CharController& character);
    void StartSharkMode();
    void StopSharkMode();
    void SharkKill(CharController& victim);
    void ActivateSharkModeAtStart() { activateSharkAtStart = true; }
    void SharkBoostAtStart();
    bool SharkModeEnabled() const { return m_SharkModeEnabled; }

    // The finish pool (char_controller_pool.cpp).
    void PoolWaterEntered();
    void PoolWaterExit();
    void StandUp(bool stars);
    // Upright on the target where the racer came down on it.
    void StandUpTarget(bool stars, engine::Vector3 hitPosition);

    // The glider, opened in flight, and its input while open (char_controller_glider.cpp).
    void OpenGlider();
    void ControlCharacterGlider(engine::Vector2 deltaFromStart);
    void RotateGlider(float xRot);
    void RotateGliderTargetMode(float xRot, engine::Vector2 deltaFromStart);

    // The owner's callbacks, one setter each (see the callback types above).
    void SetControlFeedback(ControlFeedbackCallback callback) { controlFeedbackCallback = std::move(callback); }
    void SetDisableControlCallback(DisableControlCallback callback) { disableControlCallback = std::move(callback); }
    void SetEnableControlCallback(EnableControlCallback callback) { enableControlCallback = std::move(callback); }
    void SetEndlessRunOverCallback(EndlessRunOverCallback callback) { endlessRunOverCallback = std::move(callback); }
    void SetFinishJumpCallback(FinishJumpCallback callback) { finishJumpCallback = std::move(callback); }
    void SetImpactCallback(ImpactCallback callback) { impactCallback = std::move(callback); }
    void SetJumpAnimationsFinishedCallback(JumpAnimationsFinishedCallback callback) {
        jumpAnimationsFinishedCallback = std::move(callback);
    }
    void SetJumpedCallback(JumpedCallback callback) { jumpedCallback = std::move(callback); }
    void SetKilledCallback(KilledCallback callback) { killedCallback = std::move(callback); }
    void SetLandedCallback(LandedCallback callback) { landedCallback = std::move(callback); }
    void SetGoodLandCallback(GoodLandCallback callback) { goodLandCallback = std::move(callback); }
    void SetReachedLastTubeEndCallback(ReachedLastTubeEndCallback callback) {
        reachedLastTubeEndCallback = std::move(callback);
    }
    void SetNoTubesAtBottomCallback(NoTubesAtBottomCallback callback) { noTubesAtBottomCallback = std::move(callback); }
    void SetPoolWaterEnteredCallback(PoolWaterEnteredCallback callback) {
        poolWaterEnteredCallback = std::move(callback);
    }
    void SetFeverFinishedCallback(FeverFinishedCallback callback) { feverFinishedCallback = std::move(callback); }
    void SetCoinCollectedCallback(CoinCollectedCallback callback) { coinCollectedCallback = std::move(callback); }

protected:
    void Awake() override;

private:
    void StandUpAt(bool stars, engine::Vector3 position);
    // Steering.
    void UpdateWaterSpeed();
    void AirControl(float totalDeltaTouch);

    // Follow steps.
    void PlaceControlFrame();
    void PlaceControlFrame360();
    bool CastTubeRay();
    void StickBodyToHit();
    void StickBodyToHit360();
    void HoldBodyAtRadius();
    void MeasureVelocity();
    void ReportProgress();
    void ReportBotStep();
    float NormalSide(engine::Vector3 right, engine::Vector3 normal) const;

    // The glider pitch asked for, brought into [0, m_MaxGliderRotation]; a pitch inside that range also sets the
    // glide-control gravity.
    float GliderPitch(float xRot);
    // The roll whose point on the tube wall lies nearest the body, from a sweep of the rolls a landing accepts.
    float NearestTubeRoll();
    bool CastTubeRayUnlimited();

    void EnableJumpTimer();
    engine::Routine EnableJumpTimerR();
    void ResetPose();
    void HideEffects();
    static void Show(const engine::Ref<engine::Object>& object, bool visible);
    void CloseGlider() const;
    // The race camera, for the player's racer only; nothing for a bot or without a camera.
    CameraController* PlayerCamera() const;

    void AssertOwnerCallbacksInstalled() const;

    // Steering is off while any request holds it; each request releases only its own hold.
    enum class ControlHold : unsigned { Bump = 1, BumpStop = 2, Brake = 4, TakeOff = 8, Landing = 16 };
    void HoldControl(ControlHold hold);
    void ReleaseControl(ControlHold hold);
    engine::Routine ReleaseControlAfter(ControlHold hold, float seconds);

    // Speed changes.
    void StartSpeedChange(const engine::AnimationCurve& curve, float maximum, float duration, AccelerationCallback end);
    void StopSpeedChange();
    engine::Routine SpeedChangingRoutine(engine::AnimationCurve curve, float maximum, float duration,
                                         AccelerationCallback end);
    void BoostingFinished();
    void AccelerationFinished();
    void BrakeFinished();
    void EndBoostForBraking();

    // Bumps.
    void BumpBy(float direction, float force, CharController* bumper);
    void StopBump();
    engine::Routine BumpingRoutine(float direction, float force);
    void ObstacleHitPlayer();
    void StopInteractions();

    // Take-off and landing.
    void DoJump(bool isGamePlayJump, bool playerBumpedBot, bool jetstreamJump);
    float JumpForwardSpeed(float base, bool isGamePlayJump, bool playerBumpedBot) const;
    void FinishJump();
    engine::Routine JumpAnimations(bool isGameplayJump);
    engine::Routine JumpFollowPlayerAnimations();
    engine::Routine Level(float seconds);
    engine::Routine FinishDive();
    void CharacterLanded();
    void BounceToNearestSpline();
    engine::Routine LandingFixes();
    void FallOn();
    bool SettleOnLandingRoll();
    engine::Routine LandAheadMovement(engine::Vector3 end);
    bool OnTubeWhere(bool (TubeSceneController::*flag)() const) const;

    // Fever and shark.
    void FeverFinished();
    engine::Routine FeverTimerRoutine();
    void FollowSplineFeverUpdate();
    engine::Routine SharkTimer();

    ControlFeedbackCallback controlFeedbackCallback;
    DisableControlCallback disableControlCallback;
    EnableControlCallback enableControlCallback;
    EndlessRunOverCallback endlessRunOverCallback;
    FinishJumpCallback finishJumpCallback;
    ImpactCallback impactCallback;
    JumpAnimationsFinishedCallback jumpAnimationsFinishedCallback;
    JumpedCallback jumpedCallback;
    KilledCallback killedCallback;
    LandedCallback landedCallback;
    GoodLandCallback goodLandCallback;
    ReachedLastTubeEndCallback reachedLastTubeEndCallback;
    NoTubesAtBottomCallback noTubesAtBottomCallback;
    PoolWaterEnteredCallback poolWaterEnteredCallback;
    FeverFinishedCallback feverFinishedCallback;
    CoinCollectedCallback coinCollectedCallback;

    CoordinatorView m_GameManager;
    PeerRef<SkinSource> m_ShopManager;
    PeerRef<RaceScore> m_Score;
    engine::RoutineHandle EnableJumpTimerC;
    engine::RoutineHandle SpeedChangingRoutineC;
    engine::RoutineHandle BumpingRoutineC;
    engine::RoutineHandle BrakeControlRoutineC;
    engine::RoutineHandle BumpStopRoutineC;
    engine::RoutineHandle JumpAnimationsC;
    engine::RoutineHandle LandAheadMovementC;
    engine::RoutineHandle FeverTimerRoutineC;
    engine::RoutineHandle SharkTimerC;
    bool m_SharkModeEnabled = false;
    engine::Vector3 m_VisualRestPosition{0.0f};  // the figure's place on the body when not riding
    engine::RoutineHandle LandCamFixRoutineC;
    unsigned m_ControlHolds = 0;  // ControlHold bits
    bool m_IsBowling = false;  // the race is a bowling race (the mode is fixed for a race at set-up)
    // The bowling race's end: the next take-off launches the racer at the pins. Set and used by one end of the
    // slide, so each racer keeps its own.
    bool m_IsSpecialEndJump = false;
};
