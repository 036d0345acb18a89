// Landing: what the path follower and the body's tube contacts report (the end of the chain, the outcome of the
// landing search, tubes touched and left), and the land-ahead drop of a bot in front of the player.

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/math/random.h"
#include "engine/time/time.h"
#include "flow/tube_scene_controller.h"
#include "engine/math/vector_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "flow/base/tags.h"
#include "race/camera_controller.h"
#include "race/bowler.h"
#include "race/char_controller.h"
#include "race/char_rigid_controller.h"
#include "race/char_visual_controller.h"
#include "race/path_follower.h"

namespace {

// Rolls a landing racer may come down at: (-kLandingRollRange, kLandingRollRange], one degree apart.
constexpr int kLandingRollRange = 75;
constexpr float kNoTubeDistance = 99999.0f;
constexpr float kLandCamFixSeconds = 0.7f;
constexpr engine::Vector3 kLandAheadDrop{0.0f, 10.0f, 0.0f};  // a bot dropped ahead falls from this above
constexpr float kLandAheadSide = 20.0f;                        // and this far to either side

}  // namespace

// The end of the slide: a target-mode racer stays where it is, a bowling racer is launched at the pins, any
// other dives off the last tube.
void CharController::ReachedLastTube() {
    const GameMode mode = m_GameManager.CurrentGameMode();
    if (mode == GameMode::TargetMode) return;
    if (mode == GameMode::BowlingMode) {
        if (IsPlayer()) {
            Show(MyBowler, true);
            if (Bowler* bowler = MyBowler ? MyBowler->GetComponent<Bowler>() : nullptr) bowler->SetActive();
        }
        m_IsSpecialEndJump = true;
        characterStatus = CharacterStatus::ControlJumped;
        Jump(true, false);
        return;
    }
    isDoingFever = false;
    StopCoroutine(FeverTimerRoutineC);
    Show(FeverTrail, false);
    Show(charWaterJetVisual, false);
    FinishJump();
    if (reachedLastTubeEndCallback) reachedLastTubeEndCallback();
}

// Puts the racer back on the tube at the roll nearest to where its body came down. When no tube lies under that
// roll the racer is not left hanging: the player is out, a bot falls on.
void CharController::NearestPositionFound() {
    if (CameraController* camera = PlayerCamera()) camera->CharacterLanded();
    CharControlUpdatePos();
    SetCurrentRot(NearestTubeRoll(), false);
    if (!CastTubeRayUnlimited()) {
        FallOn();
        return;
    }
    BounceToNearestSpline();
}

// A search that found no place on the chain is the end of the slide.
void CharController::NearestPositionNotFound() { ReachedLastTube(); }

void CharController::CharControlUpdatePos() {
    const engine::Transform& follower = SplineFollowerGO->transform();
    engine::Transform& control = CharControlGO->transform();
    const engine::Vector3 angles = follower.eulerAngles();
    control.SetPositionAndRotation(follower.position(),
                                   engine::Euler(angles.x, angles.y, control.eulerAngles().z));
}

// A flying racer lands when it first touches a tube again; booster and brake tubes take hold on entering.
void CharController::CharacterEnteredTube(engine::Object& tube) {
    if (TubesThatCharacterIsOn.empty() && TubeCollisionCheckingEnabled && characterStatus != CharacterStatus::OnTube) {
        CharacterLanded();
    }
    if (const TubeSceneController* piece = tube.GetComponentInParent<TubeSceneController>()) {
        if (piece->IsBooster()) {
            lockSpeed = true;
            Boost(nullptr, std::numeric_limits<float>::max());
        } else if (piece->IsBrake()) {
            lockSpeed = true;
            Slow(1.0f);
        }
    }
    const engine::Ref<engine::Object> entered(&tube);
    if (std::find(TubesThatCharacterIsOn.begin(), TubesThatCharacterIsOn.end(), entered) ==
        TubesThatCharacterIsOn.end()) {
        TubesThatCharacterIsOn.push_back(entered);
    }
}

// Leaving the last tube touched while the ray below finds nothing is leaving the slide. Leaving a booster or
// brake tube ends its effect unless the racer is already on the next such piece.
void CharController::CharacterExitedTube(engine::Object& tube) {
    const engine::Ref<engine::Object> left(&tube);
    std::erase_if(TubesThatCharacterIsOn,
                  [&](const engine::Ref<engine::Object>& touched) { return !touched || touched == left; });
    if (TubesThatCharacterIsOn.empty() && !TubeAtBottomExists && TubeCollisionCheckingEnabled) CharacterExitedTube_();
    const TubeSceneController* piece = tube.GetComponentInParent<TubeSceneController>();
    if (!piece) return;
    if (piece->IsBooster() && !OnTubeWhere(&TubeSceneController::IsBooster)) {
        lockSpeed = false;
        ForceStopBoosting();
    } else if (piece->IsBrake() && !OnTubeWhere(&TubeSceneController::IsBrake)) {
        lockSpeed = false;
        ForceStopSlow();
    }
}

bool CharController::OnTubeWhere(bool (TubeSceneController::*flag)() const) const {
    return std::any_of(TubesThatCharacterIsOn.begin(), TubesThatCharacterIsOn.end(),
                       [&](const engine::Ref<engine::Object>& touched) {
                           const auto* piece = touched ? touched->GetComponentInParent<TubeSceneController>() : nullptr;
                           return piece && (piece->*flag)();
                       });
}

// One landing per descent: a land-ahead move in progress gives way to the tube the racer touched.
void CharController::CharacterLanded() {
    StopCoroutine(LandAheadMovementC);
    characterIteractionStatus = CharIteractionStatus::Normal;
    charRigidController->StickToTube();
    HoldControl(ControlHold::Landing);
    pathFollower->FindNearest();
    landedCallback();
    isDoingSelfJump = false;
    JumpingEnabled = false;
    EnableJumpTimer();
    isGliderOpened = false;
    CloseGlider();
    if (charVisualController) charVisualController->IdleAnimation();
}

void CharController::BounceToNearestSpline() {
    TubeCollisionCheckingEnabled = false;
    characterStatus = CharacterStatus::OnTube;
    SetSpeed(0.0f);
    pathFollower->StartFollow();
    StopCoroutine(LandCamFixRoutineC);
    LandCamFixRoutineC = StartCoroutine(LandingFixes());
    if (goodLandCallback) goodLandCallback();
    ReleaseControl(ControlHold::Landing);
    TubeCollisionCheckingEnabled = true;
}

// The player's camera eases from the flight back onto the follower, then follows the tube again; a bot's fix only
// takes the same time.
engine::Routine CharController::LandingFixes() {
    const float start = engine::Time::time();
    for (float t = 0.0f; t < 1.0f;) {
        t = (engine::Time::time() - start) / kLandCamFixSeconds;
        if (CameraController* camera = PlayerCamera()) camera->SmoothRepositionCamera(t);
        co_await engine::NextFixedStep();
    }
    if (CameraController* camera = PlayerCamera()) camera->CharacterLandedStartFollow();
}

// Off the slide after all: the body flies on, so it lands on a tube further down or meets the knock-out below.
void CharController::FallOn() {
    characterStatus = CharacterStatus::ControlJumped;
    charRigidController->Jump(engine::Vectors::zero);
    charRigidController->StartFlightControl();
    if (IsPlayer()) NoTubesAtBottom();
}

void CharController::NoTubesAtBottom() {
    if (IsPlayer() && m_GameManager.IsGameStarted() && noTubesAtBottomCallback) noTubesAtBottomCallback();
}

// A bot dropped from above onto the tube ahead of the player: it falls for a second onto the place the race
// director chose.
void CharController::SetLandAheadPosition(float pos) {
    TubeCollisionCheckingEnabled = true;
    SetFollowOffset(pos);
    HoldControl(ControlHold::TakeOff);
    StopBump();
    if (characterIteractionStatus == CharIteractionStatus::Boosting) ForceStopBoosting();
    pathFollower->StopFollow();
    const engine::Transform& follower = SplineFollowerGO->transform();
    const float side = engine::Random::Range(0, 2) == 0 ? 1.0f : -1.0f;
    charRigidContainer->transform().SetPosition(follower.position() + kLandAheadDrop + engine::Vector3(side * kLandAheadSide, 0.0f, 0.0f));
    characterStatus = CharacterStatus::ControlJumped;
    if (charVisualController) charVisualController->CharacterAnimationFall();
    charRigidContainer->transform().SetLocalEulerAngles({0.0f, follower.localEulerAngles().y, 0.0f});
    engine::Transform& figure = CharVisualContainer->transform();
    const engine::Vector3 pose = figure.localEulerAngles();
    figure.SetLocalEulerAngles({pose.x, 0.0f, pose.z});
    jumpedCallback(true, BumperChar.get(), false, false);
    if (!SettleOnLandingRoll()) {
        FallOn();
        return;
    }
    StopCoroutine(LandAheadMovementC);
    LandAheadMovementC = StartCoroutine(LandAheadMovement(hit.point));
}

void CharController::ForceLand() {
    if (characterStatus == CharacterStatus::OnTube) return;
    characterStatus = CharacterStatus::OnTube;
    characterIteractionStatus = CharIteractionStatus::Normal;
    landedCallback();
    if (!SettleOnLandingRoll()) {
        FallOn();
        return;
    }
    charRigidController->StickToTube();
    SetSpeed(0.0f);
    pathFollower->StartFollow();
    ReleaseControl(ControlHold::TakeOff);
    TubeCollisionCheckingEnabled = true;
}

void CharController::LogPlayer(std::string_view text) const {
    if (IsPlayer()) engine::Log::Info(std::string(text));
}

// The control frame on the follower at roll 0, and whether a tube lies below it.
bool CharController::SettleOnLandingRoll() {
    CharControlUpdatePos();
    SetCurrentRot(0.0f, false);
    engine::Transform& control = CharControlGO->transform();
    const engine::Vector3 angles = control.localEulerAngles();
    control.SetLocalRotation(engine::Euler(angles.x, angles.y, currRot));
    return CastTubeRayUnlimited();
}

engine::Routine CharController::LandAheadMovement(engine::Vector3 end) {
    engine::Transform& body = charRigidContainer->transform();
    const engine::Vector3 start = body.position();
    for (float t = 0.0f; t < 1.0f;) {
        t += engine::Time::fixedDeltaTime();
        body.SetPosition(engine::Lerp(start, end, t));
        co_await engine::NextFixedStep();
    }
    ForceLand();
}

float CharController::NearestTubeRoll() {
    engine::Transform& control = CharControlGO->transform();
    const engine::Vector3 angles = control.localEulerAngles();
    const engine::Vector3 body = charRigidContainer->transform().position();
    float bestDistance = kNoTubeDistance;
    float bestRoll = 0.0f;
    for (int roll = -kLandingRollRange + 1; roll <= kLandingRollRange; ++roll) {
        control.SetLocalRotation(engine::Euler(angles.x, angles.y, static_cast<float>(roll)));
        if (!CastTubeRayUnlimited()) continue;
        const float distance = engine::Distance(hit.point, body);
        if (distance < bestDistance) {
            bestDistance = distance;
            bestRoll = static_cast<float>(roll);
        }
    }
    control.SetLocalRotation(engine::Euler(angles.x, angles.y, bestRoll));
    return bestRoll;
}

bool CharController::CastTubeRayUnlimited() {
    const engine::Transform& control = CharControlGO->transform();
    return engine::Physics::Raycast(control.position(), -control.up(), hit, engine::Physics::kUnlimitedDistance,
                                    layerMask) &&
           hit.collider->CompareTag(Tags::kTube);
}
