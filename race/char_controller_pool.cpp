// The finish pool: a racer that flies into its water dives, rises and floats; the player's dive is where the
// coordinator shows the race's end. A track without a pool (the bonus modes', or one the reset tore down) gives
// nothing to dive into or stand up in.

#include "engine/core/object.h"
#include "race/char_controller.h"
#include "race/char_rigid_controller.h"
#include "race/char_visual_controller.h"
#include "race/pool_controller.h"

namespace {

constexpr float kStandUpBelowPool = 0.65f;  // the racer stands this far below the pool's origin

}  // namespace

// A racer dives in once: swimming about in the water is no new entry.
void CharController::PoolWaterEntered() {
    if (charRigidController->InPool()) return;
    bool finishedByThePool = false;
    if (IsPlayer()) {
        if (poolWaterEnteredCallback) finishedByThePool = poolWaterEnteredCallback();
        m_GameManager.EnteredPool();
        if (charVisualController) charVisualController->CharacterAnimationDiveJump(true);
        CloseGlider();
    }
    charRigidController->PoolWaterEntered(finishedByThePool);
}

void CharController::PoolWaterExit() {
    if (IsPlayer()) m_GameManager.ExitedPool();
    if (charVisualController) charVisualController->CharacterAnimationIdleSwim();
}

void CharController::StandUp(bool stars) {
    const PoolController* pool = PoolController::Find();
    if (!pool) return;
    const engine::Vector3 at = charRigidContainer->transform().position();
    StandUpAt(stars, {at.x, pool->transform().position().y - kStandUpBelowPool, at.z});
}

void CharController::StandUpTarget(bool stars, engine::Vector3 hitPosition) { StandUpAt(stars, hitPosition); }

void CharController::StandUpAt(bool stars, engine::Vector3 position) {
    if (charVisualController) charVisualController->CharacterAnimationStandUp(stars);
    CloseGlider();
    engine::Transform& body = charRigidContainer->transform();
    body.SetPosition(position);
    body.SetLocalEulerAngles({0.0f, body.localEulerAngles().y, 0.0f});
}
