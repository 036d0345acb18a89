// Riding on top of another racer: the rider's boost carries both, and the ride ends with the boost, when the
// ridden racer is thrown off with the rider credited.

#include "engine/core/object.h"
#include "engine/physics/box_collider.h"
#include "race/char_controller.h"
#include "race/char_rigid_controller.h"
#include "race/path_follower.h"

void CharController::StopRiding() {
    if (characterStatus != CharacterStatus::ControlJumped) charRidingStatus = CharRidingStatus::Normal;
    CharController* ridden = m_RodeCharacter.get();
    m_RodeCharacter = {};
    if (!ridden) return;
    ridden->charRidingStatus = CharRidingStatus::Normal;
    engine::Transform& body = ridden->charRigidContainer->transform();
    if (auto* box = body.object().GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
    body.SetParent(&ridden->transform(), true);
    ridden->SplineFollowerGO->transform().SetPosition(body.position());
    ridden->pathFollower->FindNearest();
    ridden->characterStatus = CharacterStatus::BumpedJump;
    ridden->BumperChar = this;
    ridden->Jump(false, false);
}
