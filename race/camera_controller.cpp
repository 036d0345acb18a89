/*
 * Sets the camera's fixed poses and background, and switches its lamps, overlay and particles.
 * Poses are split over two nodes: the rig carries position and heading, while the camera node
 * below it carries the pitch. InitCamera poses both for the intro, and StartCamera then starts the
 * follow routine. Awake subscribes to the player's events, which drive the finish jump, the revive
 * and the fever lift; the lift reaches the picture through playerFeverOffset, which the follow
 * adds to the rig's position.
 */
#include "race/camera_controller.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/anim/particle_system.h"
#include "engine/core/log.h"
#include "engine/math/color_utility.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "flow/base/optional_object.h"
#include "flow/data_manager.h"
#include "flow/racing_lights_controller.h"
#include "race/char_controller.h"
#include "race/char_rigid_controller.h"
#include "race/path_follower.h"
#include "race/player_controller.h"

namespace {

constexpr float kFeverLiftSeconds = 1.0f;
constexpr float kFeverDropSeconds = 1.1f;

}  // namespace

void CameraController::SetCamDriftK(float driftK) {
    assert(driftK > 0.0f && "the drift divides the turn lead");
    // Written as a negated test so that NaN is refused too; driftK <= 0 would let it through.
    // Where asserts are compiled out, the previous drift stays in force.
    if (!(driftK > 0.0f)) {
        engine::Log::Error("Camera drift {} is not positive; the camera keeps {}", driftK, m_CamDriftK);
        return;
    }
    m_CamDriftK = driftK;
}

void CameraController::InitCamera() {
    // Both routines move the rig, so they are stopped before the intro pose is written; otherwise
    // they would pull it away again.
    StopAirFollow();
    StopCoroutine(FinishFollowRoutineC);
    Rig().SetPosition(kInitRigPosition);
    SetRigLocalAngles(kInitRigAngles);
    Cam().SetLocalEulerAngles(kRaceCamAngles);
    camEnabled = true;
    playerFeverOffset = engine::Vectors::zero;
    StopCamSpeedParticles();
    ApplyBackground();
    // A countdown cut short by a return to the menu leaves no lamps on the next race's intro.
    HideLights();
}

// The follow routine outlives the race: a later race's start keeps the one already running.
void CameraController::StartCamera() {
    if (RacingLightsController* lights = m_RacingLights.get()) lights->OnGameStarted();
    if (!CameraFollowRoutineC.IsRunning()) CameraFollowRoutineC = StartCoroutine(CameraFollowRoutine());
}

void CameraController::ShowSecLeft(int secLeft) {
    if (RacingLightsController* lights = m_RacingLights.get()) lights->ShowSecLeft(secLeft);
}

void CameraController::HideLights() {
    if (RacingLightsController* lights = m_RacingLights.get()) lights->Hide();
}

void CameraController::ShowWaterOverlay(bool shown) { SetActiveIfPresent(m_WaterOverlay, shown); }

void CameraController::ReplayRaceCompletedParticle(bool shown) {
    SetActiveIfPresent(m_RaceCompletedParticle, false);
    SetActiveIfPresent(m_RaceCompletedParticle, shown);
}

void CameraController::GameOverCamera() { Cam().SetLocalEulerAngles(kGameOverCamAngles); }

void CameraController::ResetRotation() { Cam().SetLocalEulerAngles(kRaceCamAngles); }

// Relies on the follow having run at least one step, as that is when the position is cached.
void CameraController::Reset() { Cam().SetLocalPosition(_startCamPos); }

void CameraController::ReviveCamera() {
    // The air follow has to end before the tube follow is enabled again, or both would place the
    // rig.
    StopAirFollow();
    camEnabled = true;
}

void CameraController::CamSpeedParticles() {
    if (engine::ParticleSystem* particles = SpeedParticleSystem.get()) particles->rateOverTime = kSpeedParticleRate;
}

void CameraController::StopCamSpeedParticles() {
    if (engine::ParticleSystem* particles = SpeedParticleSystem.get()) particles->rateOverTime = 0.0f;
}

void CameraController::EnterFeverCam() {
    // Two fever routines at once would both write playerFeverOffset, so the earlier one is stopped
    // first; ExitFeverCam does the same.
    StopCoroutine(FeverCamRoutineC);
    FeverCamRoutineC = StartCoroutine(FeverCamRoutine(0.0f, FeverCamDistance, kFeverLiftSeconds));
}

// The drop always starts from the full height, also when the lift was cut short.
void CameraController::ExitFeverCam() {
    StopCoroutine(FeverCamRoutineC);
    FeverCamRoutineC = StartCoroutine(FeverCamRoutine(FeverCamDistance, 0.0f, kFeverDropSeconds));
}

void CameraController::Awake() {
    m_PlayerController = PlayerController::Instance();
    if (PlayerController* player = m_PlayerController.get()) {
        // The handlers capture this object, so their ids are kept for OnDestroySpecific to remove
        // them. Without a player nothing is subscribed.
        m_FinishJumpId = player->onFinishJump.Add([this] { FinishJump(); });
        m_RevivedId = player->onRevived.Add([this] { ReviveCamera(); });
        m_FeverStartedId = player->onFeverStarted.Add([this] { EnterFeverCam(); });
        m_FeverFinishedId = player->onFeverFinished.Add([this] { ExitFeverCam(); });
    }
    HideLights();
}

void CameraController::OnDestroySpecific() {
    PlayerController* player = m_PlayerController.get();
    // The player may be gone first at shutdown; then there is nothing left to unsubscribe from.
    if (!player) return;
    player->onFinishJump.Remove(m_FinishJumpId);
    player->onRevived.Remove(m_RevivedId);
    player->onFeverStarted.Remove(m_FeverStartedId);
    player->onFeverFinished.Remove(m_FeverFinishedId);
}

// Only a marketing capture build changes the background: a plain colour when the saved choice asks for one.
void CameraController::ApplyBackground() {
    engine::Camera* view = ViewCamera();
    if (!view || !m_GameManager.IsMarketingBuild()) return;
    const MarketingSettings& settings = DataManager::GetMarketingSettings();
    // Set ahead of the checks below, so a choice other than 1 or an unreadable colour shows the
    // sky even if an earlier race used a plain colour.
    view->clearFlags = engine::CameraClearFlags::Skybox;
    if (settings.isBackgroundColor != 1) return;
    engine::Color color;
    if (!engine::ColorUtility::TryParseHtmlString(settings.backgroundColorHex, color)) {
        if (!m_ReportedBadBackground) {
            engine::Log::Warning("Background colour \"{}\" is not a colour; the camera keeps the sky",
                                 settings.backgroundColorHex);
        }
        // InitCamera comes here for every race, so the flag keeps a bad setting from being logged
        // each time.
        m_ReportedBadBackground = true;
        return;
    }
    // Overrides any alpha in the saved colour, so the background is opaque.
    color.a = 1.0f;
    view->clearFlags = engine::CameraClearFlags::SolidColor;
    view->backgroundColor = color;
}

engine::Camera* CameraController::ViewCamera() const { return cam ? cam->GetComponent<engine::Camera>() : nullptr; }

engine::Routine CameraController::FeverCamRoutine(float from, float to, float seconds) {
    const float start = engine::Time::time();
    for (;;) {
        const float t = (engine::Time::time() - start) / seconds;
        // The rig's up is read anew at each step, so the lift follows its tilt. With a distance of
        // 2, the lift stands at 0.5 after 0.25 seconds, and the drop at 1 after 0.55. Writing
        // before the end test lets the last step set its offset too.
        playerFeverOffset = Rig().up() * engine::Mathf::Lerp(from, to, t);
        if (t >= 1.0f) co_return;
        co_await engine::EndOfFrame();
    }
}

bool CameraController::IsFinite(engine::Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

void CameraController::SetRigLocalAngles(engine::Vector3 degrees) {
    // A dropped write leaves the rig at its last finite angles, and the next finite target carries
    // on from there.
    if (IsFinite(degrees)) Rig().SetLocalEulerAngles(degrees);
}

void CameraController::SetRigLocalRotation(engine::Quaternion rotation) {
    if (std::isfinite(rotation.w) && IsFinite(engine::Vector3(rotation.x, rotation.y, rotation.z))) {
        Rig().SetLocalRotation(rotation);
    }
}

engine::Transform& CameraController::Body() const { return characterController->charRigidController->transform(); }

bool CameraController::IsFollowerOn360Tube() const {
    const PathFollower* follower = characterController->pathFollower.get();
    // A racer without a follower counts as being on an ordinary tube.
    return follower && follower->isFollowing360Tube;
}
