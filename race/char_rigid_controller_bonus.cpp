// The body's contacts with the bonus modes' props: the target, its coin pickups and the zone behind the pins; and
// a caught racer's ride on the bowling ball.

#include "engine/core/object.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/math/vector_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/spline/spline_follower.h"
#include "flow/data_manager.h"
#include "race/bowling_ball.h"
#include "race/char_controller.h"
#include "race/char_rigid_controller.h"
#include "race/char_visual_controller.h"
#include "race/coin_target.h"
#include "race/concentric_target.h"
#include "race/humanoid_controller.h"
#include "race/path_follower.h"
#include "race/player_controller.h"

// Only a running race's landing scores: the racer then stands up on the target and touches it again, which must
// not replace the score the result view pays out.
void CharRigidController::TargetTriggered(engine::Object& other) {
    const auto* target = other.GetComponentInParent<ConcentricTarget>();
    if (!target || !m_GameManager.IsGameStarted()) return;
    engine::Vector3 hitPosition{0.0f};
    const int score = target->CalculateScore(object(), hitPosition);
    if (RaceScore* scores = m_Score.get()) scores->SetTargetModeScore(score);
    if (PlayerController* player = PlayerController::Instance()) player->WinTarget(hitPosition);
}

void CharRigidController::CoinTargetTriggered(engine::Object& other) {
    auto* coin = other.GetComponentInParent<CoinTarget>();
    if (!coin || coin->Collected()) return;
    if (RaceScore* scores = m_Score.get()) scores->CollectTargetCoins(coin->Amount());
    coin->Collect();
}

void CharRigidController::BowledTriggered() {
    if (PlayerController* player = PlayerController::Instance()) player->WinBowling();
}

// The figure leaves the racer, which is switched off, and rides on the ball at a random point of its surface,
// facing outward. The contact point is not used: the figures spread over the ball.
engine::Object* CharRigidController::SetStuckToBall(BowlingBall& ball, engine::Vector3 /*point*/) {
    CharController& racer = *charController;
    if (engine::SplineFollower* follower = racer.pathFollower ? racer.pathFollower->splineFollower.get() : nullptr) {
        follower->SetEnabled(false);
    }
    rb->SetIsKinematic(true);
    HumanoidController* humanoid =
        racer.charVisualController ? racer.charVisualController->humanoidController.get() : nullptr;
    engine::Object* figure = humanoid ? &humanoid->object() : nullptr;
    if (figure) {
        const auto* ballCollider = ball.GetComponent<engine::SphereCollider>();
        const float radius = ballCollider ? ballCollider->radius() : 0.0f;
        figure->transform().SetParent(&ball.transform());
        figure->transform().SetLocalPosition(engine::Random::OnUnitSphere() * radius);
        if (engine::Animator* animator = humanoid->animator.get()) animator->SetTrigger("stuck");
        for (engine::Collider* collider : figure->GetComponentsInChildren<engine::Collider>(true)) {
            collider->SetEnabled(false);
        }
        const engine::Vector3 outward = figure->transform().position() - ball.transform().position();
        figure->transform().LookAt(figure->transform().position() + engine::Normalized(outward));
    }
    racer.object().SetActive(false);
    return figure;
}
