// Take-off: every way off the slide goes through Jump (the finish jump straight to DoJump), which launches the
// body, tells the owner and credits a knock-off to the racer that bumped this one. One take-off per flight: a
// racer already in the air is not launched again.

#include "engine/core/object.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/time/time.h"
#include "race/camera_controller.h"
#include "race/char_controller.h"
#include "race/char_rigid_controller.h"
#include "race/char_visual_controller.h"
#include "race/path_follower.h"

namespace {

constexpr float kGameplayJumpBase = 31.0f;  // units per second: the base of a gameplay jump's forward speed
constexpr float kFinishJumpBase = 25.0f;
constexpr float kBoostingJumpBase = 31.0f;
constexpr float kSelfJumpBase = 80.0f;
constexpr float kPlayerBumpWindow = 1.0f;  // seconds: a bot falls within this of the player's bump follows it
constexpr float kFollowPlayerSpeedK = 1.2f;
constexpr float kFollowPlayerUp = 4.0f;
constexpr float kJetstreamUp = 12.0f;
constexpr float kGameplayUp = 7.0f;
constexpr float kFinishUp = 10.0f;
constexpr float kLevellingSeconds = 0.4f;
constexpr float kFollowPlayerLevellingSeconds = 1.0f;
constexpr float kFinishDiveSeconds = 2.0f;
constexpr float kFinishDivePitch = 80.0f;  // degrees

// The take-off's levelling, eased: 3v^2 - 2v^3.
float Eased(float elapsed, float seconds) { return engine::Mathf::SmoothStep(0.0f, 1.0f, elapsed / seconds); }

}  // namespace

void CharController::Jump(bool isSuicide, bool jetstreamJump) {
    CharController* bumper = BumperChar.get();
    const bool playerIsBumper = bumper && bumper->IsPlayer();
    const bool playerBumpedBot = playerIsBumper && engine::Time::time() - lastBumpedTime < kPlayerBumpWindow;
    DoJump(true, playerBumpedBot, jetstreamJump);
    jumpedCallback(isSuicide, bumper, playerIsBumper, false);
    if (!isSuicide && bumper && !m_IsBowling) bumper->KilledSomeone(*this);
}

void CharController::JetstreamTriggered() {
    if (m_IsBowling || characterStatus != CharacterStatus::OnTube) return;
    characterStatus = CharacterStatus::ControlJumped;
    Show(charWaterJetVisual, false);
    Jump(true, true);
}

void CharController::RoofTriggered() {
    if (m_IsBowling || characterStatus != CharacterStatus::OnTube) return;
    characterStatus = CharacterStatus::ControlJumped;
    Jump(true, false);
}

void CharController::JumpFromCutTube() {
    characterStatus = CharacterStatus::CutTubeJumped;
    Jump(true, false);
}

// Off the tube's edge: a racer bumped sideways jumps as the bump's victim, any other falls by itself.
void CharController::CharacterExitedTube_() {
    if (characterStatus != CharacterStatus::OnTube) return;
    switch (characterIteractionStatus) {
        case CharIteractionStatus::BumpedToLeft:
        case CharIteractionStatus::BumpedToRight:
            characterStatus = IsPlayer() ? CharacterStatus::ControlJumped : CharacterStatus::BumpedJump;
            Jump(!BumperChar, false);
            return;
        default:
            characterStatus = CharacterStatus::ControlJumped;
            Jump(true, false);
            return;
    }
}

void CharController::DoJump(bool isGamePlayJump, bool playerBumpedBot, bool jetstreamJump) {
    HoldControl(ControlHold::TakeOff);
    StopBump();
    StopCoroutine(LandCamFixRoutineC);
    float base = isGamePlayJump ? kGameplayJumpBase : kFinishJumpBase;
    if (characterIteractionStatus == CharIteractionStatus::Boosting) {
        ForceStopBoosting();
        base = kBoostingJumpBase;
    }
    if (isDoingSelfJump) base = kSelfJumpBase;
    isDoingSelfJump = false;
    pathFollower->StopFollow();
    TubeCollisionCheckingEnabled = false;
    if (charVisualController) charVisualController->CharacterAnimationFall();

    const engine::Transform& body = charRigidContainer->transform();
    const engine::Vector3 along = body.TransformDirection({0.0f, -2.0f, JumpForwardSpeed(base, isGamePlayJump, playerBumpedBot)});
    StopCoroutine(JumpAnimationsC);
    if (playerBumpedBot) {
        charRigidController->JumpFollowPlayer({along.x, kFollowPlayerUp, along.z});
        JumpAnimationsC = StartCoroutine(JumpFollowPlayerAnimations());
        return;
    }
    if (m_IsBowling && m_IsSpecialEndJump) {
        charRigidController->BowlingJump(SplineFollowerGO->transform().forward(), IsPlayer());
        m_IsSpecialEndJump = false;
    } else {
        const float up = jetstreamJump ? kJetstreamUp : isGamePlayJump ? kGameplayUp : kFinishUp;
        charRigidController->Jump({along.x, up, along.z});
    }
    JumpAnimationsC = StartCoroutine(JumpAnimations(isGamePlayJump));
}

// A bot the player knocked off follows the player's own speed; the player's finish jump is longest in the lead.
float CharController::JumpForwardSpeed(float base, bool isGamePlayJump, bool playerBumpedBot) const {
    if (playerBumpedBot) {
        const CharController& player = *BumperChar;
        return player.charRigidContainer->transform().InverseTransformDirection(player.velocity).z * kFollowPlayerSpeedK;
    }
    if (!IsPlayer()) return isGamePlayJump ? base / 3.0f : engine::Random::Range(base / 3.0f, base / 2.05f);
    if (isGamePlayJump) return base * 0.5f;
    return CurrentRacePos == 0 ? base / 1.95f : engine::Random::Range(base / 2.5f, base / 2.05f);
}

void CharController::FinishJump() {
    if (finishJumpCallback) finishJumpCallback();
    DoJump(false, false, false);
}

// The body turns level and onto the slide's heading at the take-off point, then flies under control; the
// finish jump dives instead and keeps its own gravity.
engine::Routine CharController::JumpAnimations(bool isGameplayJump) {
    if (CameraController* camera = PlayerCamera(); camera && isGameplayJump) camera->StartCameraAirFollow();
    co_await Level(kLevellingSeconds);
    if (isGameplayJump) {
        ReleaseControl(ControlHold::TakeOff);
        charRigidController->StartFlightControl();
        if (jumpAnimationsFinishedCallback) jumpAnimationsFinishedCallback();
        TubeCollisionCheckingEnabled = true;
    } else {
        co_await FinishDive();
        TubeCollisionCheckingEnabled = true;
    }
    co_await engine::NextFrame();
    if (charRidingStatus == CharRidingStatus::Riding) {
        charRidingStatus = CharRidingStatus::Normal;
        OpenGlider();
    }
    if (activeGliderForJump && isGameplayJump) {
        OpenGlider();
        activeGliderForJump = false;
    }
}

// The bot's controller starts its flight once it has followed the player's launch for a while.
engine::Routine CharController::JumpFollowPlayerAnimations() {
    co_await Level(kFollowPlayerLevellingSeconds);
    ReleaseControl(ControlHold::TakeOff);
    TubeCollisionCheckingEnabled = true;
}

engine::Routine CharController::Level(float seconds) {
    engine::Transform& body = charRigidContainer->transform();
    engine::Transform& figure = CharVisualContainer->transform();
    const float start = engine::Time::time();
    const engine::Vector3 from = body.localEulerAngles();
    const float headingYaw = SplineFollowerGO->transform().localEulerAngles().y;
    for (;;) {
        const float u = Eased(engine::Time::time() - start, seconds);
        body.SetLocalEulerAngles({engine::Mathf::LerpAngle(from.x, 0.0f, u),
                                  engine::Mathf::LerpAngle(from.y, headingYaw, u),
                                  engine::Mathf::LerpAngle(from.z, 0.0f, u)});
        const engine::Vector3 pose = figure.localEulerAngles();
        figure.SetLocalEulerAngles({pose.x, engine::Mathf::LerpAngle(pose.y, 0.0f, u), pose.z});
        if (u >= 1.0f) co_return;
        co_await engine::NextFixedStep();
    }
}

engine::Routine CharController::FinishDive() {
    engine::Transform& body = charRigidContainer->transform();
    const float start = engine::Time::time();
    const engine::Vector3 from = body.localEulerAngles();
    for (;;) {
        const float u = Eased(engine::Time::time() - start, kFinishDiveSeconds);
        body.SetLocalEulerAngles({engine::Mathf::LerpAngle(from.x, kFinishDivePitch, u), from.y, from.z});
        if (u >= 1.0f) co_return;
        co_await engine::NextFixedStep();
    }
}
