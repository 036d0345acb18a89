// What the path follower and the body's tube contacts report: a seam at the end of a cut tube, the end of the
// chain, the outcome of the landing search, tubes touched and left.

#include <algorithm>

#include "engine/core/object.h"
#include "engine/math/vector_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "flow/base/tags.h"
#include "race/char_controller.h"
#include "race/char_rigid_controller.h"
#include "race/path_follower.h"

namespace {

// Rolls a landing racer may come down at: (-kLandingRollRange, kLandingRollRange], one degree apart.
constexpr int kLandingRollRange = 75;
constexpr float kNoTubeDistance = 99999.0f;

}  // namespace

void CharController::JumpFromCutTube() { characterStatus = CharacterStatus::CutTubeJumped; }

void CharController::ReachedLastTube() {
    const GameMode mode = m_GameManager.CurrentGameMode();
    if (mode == GameMode::TargetMode || mode == GameMode::BowlingMode) return;
    isDoingFever = false;
    Show(FeverTrail, false);
    Show(charWaterJetVisual, false);
    if (finishJumpCallback) finishJumpCallback();
    if (reachedLastTubeEndCallback) reachedLastTubeEndCallback();
}

// Puts the racer back on the tube at the roll nearest to where its body came down.
void CharController::NearestPositionFound() {
    CharControlUpdatePos();
    SetCurrentRot(NearestTubeRoll(), false);
    if (!CastTubeRayUnlimited()) return;
    characterStatus = CharacterStatus::OnTube;
    SetSpeed(0.0f);
    pathFollower->StartFollow();
    enableControlCallback();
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

void CharController::CharacterEnteredTube(engine::Object& tube) {
    const engine::Ref<engine::Object> entered(&tube);
    if (std::find(TubesThatCharacterIsOn.begin(), TubesThatCharacterIsOn.end(), entered) ==
        TubesThatCharacterIsOn.end()) {
        TubesThatCharacterIsOn.push_back(entered);
    }
}

void CharController::CharacterExitedTube(engine::Object& tube) {
    const engine::Ref<engine::Object> left(&tube);
    std::erase_if(TubesThatCharacterIsOn,
                  [&](const engine::Ref<engine::Object>& touched) { return !touched || touched == left; });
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
