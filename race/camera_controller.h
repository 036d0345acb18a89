#pragma once
// The race camera: a rig that follows the player's spline-follower node, with the camera node `cam` as its
// child. The rig's position and yaw follow the follower; the camera node's local position and pitch give the view
// its offset, its sideways drift with the racer's roll and its fixed pitches. The rig also follows the racer's body
// in the air, eases back to the tube after a landing, orbits the finish and lifts during fever. It holds the start
// lamps of the countdown, the water overlay of the finish pool and the finish particles the coordinator shows.
//
// Split by concern: camera_controller.cpp (poses, lights, particles, fever), camera_controller_follow.cpp (the
// follow routine and the two tube follow modes), camera_controller_air.cpp (air follow, landing blend, finish
// orbit).

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/time/routine.h"
#include "flow/base/singleton_mb.h"
#include "race/coordinator_view.h"

namespace engine {
class Camera;
class ParticleSystem;
}  // namespace engine
class CharController;
class PlayerController;
class RacingLightsController;

class CameraController : public SingletonMB<CameraController> {
public:
    using CameraFollowFunction = std::function<void()>;

    // Fixed poses, degrees.
    static constexpr engine::Vector3 kInitRigPosition{3.66f, 2.59f, -2.41f};
    static constexpr engine::Vector3 kInitRigAngles{-6.774f, -31.279f, 0.0f};
    static constexpr engine::Vector3 kRaceCamAngles{27.0f, 0.0f, 0.0f};
    static constexpr engine::Vector3 kGameOverCamAngles{38.79f, 0.0f, 0.0f};
    // Where the rig sits above the racer's body in the air.
    static constexpr engine::Vector3 kAirOffset{0.0f, 1.4251088f, 0.0f};
    // The racer's roll, degrees, that drifts the camera node one unit sideways.
    static constexpr float kRollPerDriftUnit = 75.0f;
    static constexpr float kSpeedParticleRate = 120.0f;  // speed lines per second

    // Designer-set.
    engine::Ref<engine::Object> m_RaceCompletedParticle;
    engine::Ref<engine::Object> m_WaterOverlay;
    engine::Ref<CharController> characterController;
    engine::Ref<engine::Object> cam;
    engine::Ref<engine::Object> PlayerSplineFollowerGO;
    engine::Ref<RacingLightsController> m_RacingLights;  // the countdown's start lights; may be empty
    float gliderCameraRotationDamping = 0.3f;  // rotation blend of the glider air follow, per step
    float gliderCameraLookAtDamping = 0.5f;  // position blend of the glider air follow, per step
    float gliderLookPositionOffsetMultiplier = 0.1f;  // sideways lead per degree of glider turn
    float CameraSmoothFollowRot = 0.0f;  // per second: how fast the rig turns after its target
    float camXFollowReaction = 0.0f;  // per second: how fast the camera node eases to its local target
    float camSmoothDeltaRotSpeed = 0.0f;  // per second: smoothing of the per-step change of the target
    float FeverCamDistance = 0.0f;  // height of the fever lift
    engine::Ref<engine::ParticleSystem> SpeedParticleSystem;  // speed lines in front of the camera

    // The camera node's local height and distance in bowling mode; the bowling ball and the player's bowling jump
    // move it.
    engine::Vector3 CameraBowlingPosition{0.0f, 3.0f, -6.0f};

    // Follow state.
    bool camEnabled = true;  // the tube follow modes act only while set
    engine::Vector3 _startCamPos{0.0f};  // the camera node's local position at the first follow step
    bool _hasCachedCameraPos = false;
    engine::Vector3 camPrevRot{0.0f};  // the follow target of the previous step, degrees
    engine::Vector3 camSmoothDeltaRot{0.0f};  // smoothed per-step change of the follow target, degrees
    float newY = 0.0f;  // yaw target of the 360-degree follow
    engine::Vector3 playerFeverOffset{0.0f};  // added to the followed position during fever

    // The divisor of the turn lead; it must be positive.
    void SetCamDriftK(float driftK);
    float camDriftK() const { return m_CamDriftK; }

    // The race flow (camera_controller.cpp).
    void InitCamera();
    void StartCamera();
    // Seconds left of the countdown: 3, 2, 1 light one more lamp each; 0 lights them all.
    void ShowSecLeft(int secLeft);
    void HideLights();
    // The water of the finish pool over the picture.
    void ShowWaterOverlay(bool shown);
    // Off and on again, so a burst that plays on activation starts over; a lost race leaves it off.
    void ReplayRaceCompletedParticle(bool shown);
    void GameOverCamera();
    void ResetRotation();
    void Reset();
    void ReviveCamera();
    void CamSpeedParticles();
    void StopCamSpeedParticles();
    void EnterFeverCam();
    void ExitFeverCam();

    // Follow mode of the tube the player's follower has taken (camera_controller_follow.cpp).
    void checkFollowing360Tube(bool is360Tube);

    // The player's flight, landing and finish (camera_controller_air.cpp).
    void StartCameraAirFollow();
    void CharacterLanded();
    void SmoothRepositionCamera(float t);
    void CharacterLandedStartFollow();
    void FinishJump();
    void ab_finishFollow() { FinishJump(); }

    bool IsAirFollowing() const { return CameraAirFollowRoutineC.IsRunning(); }

protected:
    void Awake() override;
    void OnDestroySpecific() override;

private:
    // Poses and background (camera_controller.cpp).
    void ApplyBackground();
    engine::Camera* ViewCamera() const;
    // The fever lift (0 to FeverCamDistance) or drop (back to 0) over `seconds`, stepped at the end of frames.
    engine::Routine FeverCamRoutine(float from, float to, float seconds);

    // Tube follow (camera_controller_follow.cpp).
    engine::Routine CameraFollowRoutine();
    // Puts the rig on the follower (fever lift added) when the follow acts, and gives the follower's angles.
    bool PlaceRigOnFollower(engine::Vector3& followerAngles);
    void CameraFollow();
    void CameraFollow360();
    void SmoothTargetChange(engine::Vector3 target);
    float TurnLead() const;
    void FollowCamX(float target, float rate);
    void CacheStartCamPos();

    // Air and finish (camera_controller_air.cpp).
    engine::Routine CameraAirFollowRoutine();
    engine::Routine FinishFollowRoutine();
    void StopAirFollow();
    void TurnRigYaw(float degrees);

    static bool IsFinite(engine::Vector3 v);
    // Rig pose writes that drop a non-finite angle rather than spoil the rig for good.
    void SetRigLocalAngles(engine::Vector3 degrees);
    void SetRigLocalRotation(engine::Quaternion rotation);

    engine::Transform& Rig() { return transform(); }
    engine::Transform& Cam() const { return cam->transform(); }
    engine::Transform& Follower() const { return PlayerSplineFollowerGO->transform(); }
    engine::Transform& Body() const;
    bool IsFollowerOn360Tube() const;

    float m_CamDriftK = 1.0f;
    CameraFollowFunction cameraFollowFunction;
    engine::RoutineHandle CameraFollowRoutineC;
    engine::RoutineHandle CameraAirFollowRoutineC;
    engine::RoutineHandle FinishFollowRoutineC;
    engine::RoutineHandle FeverCamRoutineC;
    bool m_ReportedBadBackground = false;

    engine::Ref<PlayerController> m_PlayerController;
    engine::EventHandlerId m_FinishJumpId = 0;
    engine::EventHandlerId m_RevivedId = 0;
    engine::EventHandlerId m_FeverStartedId = 0;
    engine::EventHandlerId m_FeverFinishedId = 0;
    CoordinatorView m_GameManager;
};
