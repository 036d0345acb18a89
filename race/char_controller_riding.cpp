// Riding on top of another racer: the rider's boost carries both, and the ride ends with the boost, when the
// ridden racer is thrown off with the rider credited.

#include <cassert>

#include "engine/core/object.h"
#include "engine/physics/box_collider.h"
#include "race/char_controller.h"
#include "race/char_rigid_controller.h"
#include "race/char_visual_controller.h"
#include "race/path_follower.h"

namespace {

// Starting a ride hangs the ridden racer's body under the rider's seat and boosts the rider, so
// one follower moves both. The boost's end calls back into the stop, which gives the body back to
// its owner and launches it as the rider's victim.
constexpr float kRiderLift = 0.5f;  // the rider's figure sits this much higher

}  // namespace

void CharController::RideCharacter(CharController& character) {
    assert(m_RidingRootPosition && "a racer rides only with a seat for the one it rides");
    charRidingStatus = CharRidingStatus::Riding;
    character.charRidingStatus = CharRidingStatus::Rode;
    if (IsPlayer()) m_GameManager.PlayHaptic(engine::HapticKind::LightImpact);
    if (RaceScore* score = m_Score.get()) score->BonusRideCoin();
    if (m_UseSurfAnimations && charVisualController) charVisualController->CharacterAnimationSurf();
    engine::Transform& ridden = character.charRigidContainer->transform();
    if (auto* box = ridden.object().GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    // The box is off by now; the ridden body takes the seat's place exactly, dropping its own
    // offset.
    ridden.SetParent(&m_RidingRootPosition->transform(), false);
    ridden.SetLocalPosition(engine::Vectors::zero);
    CharVisualContainer->transform().SetLocalPosition(m_VisualRestPosition + engine::Vector3(0.0f, kRiderLift, 0.0f));
    Boost(nullptr, m_RidingBoostTime);
    m_RodeCharacter = &character;
}

void CharController::StopRiding() {
    // A rider that jumps off the slide keeps the Riding status, because its jump animation reads
    // it to open the glider and only then resets it.
    if (characterStatus != CharacterStatus::ControlJumped) charRidingStatus = CharRidingStatus::Normal;
    CharVisualContainer->transform().SetLocalPosition(m_VisualRestPosition);
    CharController* ridden = m_RodeCharacter.get();
    // Cleared before the launch, so a second stop finds nobody to throw.
    m_RodeCharacter = {};
    if (!ridden) return;
    ridden->charRidingStatus = CharRidingStatus::Normal;
    engine::Transform& body = ridden->charRigidContainer->transform();
    if (auto* box = body.object().GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
    body.SetParent(&ridden->transform(), true);
    // The nearest-place search follows this move, since the follower did not travel with the
    // carried body.
    ridden->SplineFollowerGO->transform().SetPosition(body.position());
    ridden->pathFollower->FindNearest();
    ridden->characterStatus = CharacterStatus::BumpedJump;
    // Jump reads the bumper to credit the knock-off, so it must be set first.
    ridden->BumperChar = this;
    ridden->Jump(false, false);
}
