// The fever run: four seconds in which the racer floats above the tube on a line beside the follower instead of
// sliding in it, at a fixed extra speed that no speed change or bump touches; one second to rise into it and one
// to come back down.

#include "engine/core/object.h"
#include "engine/math/mathf.h"
#include "engine/math/vector_math.h"
#include "engine/physics/physics.h"
#include "engine/time/time.h"
#include "race/char_controller.h"
#include "race/path_follower.h"

namespace {

constexpr float kFeverSpeed = 12.0f;        // units per second in the interaction term
constexpr float kFeverSeconds = 4.0f;
constexpr float kFeverEnterSeconds = 1.0f;
constexpr float kFeverExitStart = 3.0f;     // seconds into the run
constexpr float kFeverExitSeconds = 1.0f;
constexpr float kFeverRollShare = 80.0f;    // degrees of roll per kFeverSide units to the follower's right
constexpr float kFeverSide = 3.0f;
constexpr float kFeverHeight = 4.0f;        // units above the tube's centre line

}  // namespace

void CharController::DoFever() {
    Show(EnterFeverParticles, true);
    Show(FeverTrail, true);
    isDoingFever = true;
    StopCoroutine(SpeedChangingRoutineC);
    if (characterIteractionStatus == CharIteractionStatus::Boosting) BoostingFinished();
    SetSpeed(kFeverSpeed);
    transitionEnterFever = false;
    transitionExitFever = false;
    transitionEnterFeverT = 0.0f;
    transitionExitFeverT = 0.0f;
    pathFollower->SetFollowerUpdateCallback([this] { FollowSplineFeverUpdate(); });
    StopCoroutine(FeverTimerRoutineC);
    FeverTimerRoutineC = StartCoroutine(FeverTimerRoutine());
}

void CharController::FeverFinished() {
    isDoingFever = false;
    SetSpeed(0.0f);
    checkFollowing360Tube();
}

// One step at the end of every frame. The run ends one frame after the first frame past its four seconds.
engine::Routine CharController::FeverTimerRoutine() {
    const float start = engine::Time::time();
    float t = 0.0f;
    bool fading = false;
    for (;;) {
        const float e = engine::Time::time() - start;
        if (t > 1.0f) {
            FeverFinished();
            co_return;
        }
        if (e < kFeverEnterSeconds) {
            transitionEnterFever = true;
            transitionEnterFeverT = e / kFeverEnterSeconds;
        } else if (e < kFeverExitStart) {
            transitionEnterFever = false;
        } else {
            if (!fading) {
                fading = true;
                Show(FeverTrail, false);
                Show(EnterFeverParticles, false);
                if (feverFinishedCallback) feverFinishedCallback();
            }
            transitionExitFever = true;
            transitionExitFeverT = (e - kFeverExitStart) / kFeverExitSeconds;
        }
        t = e / kFeverSeconds;
        co_await engine::EndOfFrame();
    }
}

// The body floats at newFeverPos, eased in from and out to the ground the ray of this step found; a step whose
// ray finds nothing keeps the body where it is.
void CharController::FollowSplineFeverUpdate() {
    const engine::Transform& follower = SplineFollowerGO->transform();
    engine::Transform& control = CharControlGO->transform();
    const engine::Vector3 angles = follower.localEulerAngles();
    control.SetPosition(follower.position());
    control.SetLocalRotation(engine::Euler(angles.x, angles.y, control.localEulerAngles().z));
    TubeAtBottomExists = engine::Physics::Raycast(control.position(), -control.up(), hit, kTubeRayLength, layerMask);
    MeasureVelocity();
    ReportProgress();
    if (!TubeAtBottomExists) return;
    newFeverPos = follower.position() + follower.right() * (currRot / kFeverRollShare * kFeverSide) +
                  follower.up() * kFeverHeight;
    engine::Vector3 at = newFeverPos;
    if (transitionEnterFever) {
        at = engine::Lerp(hit.point, newFeverPos, engine::Mathf::Clamp01(transitionEnterFeverT));
    } else if (transitionExitFever) {
        at = engine::Lerp(newFeverPos, hit.point, engine::Mathf::Clamp01(transitionExitFeverT));
    }
    engine::Transform& body = charRigidContainer->transform();
    body.SetPosition(at);
    body.SetLocalRotation(follower.localRotation());
}
