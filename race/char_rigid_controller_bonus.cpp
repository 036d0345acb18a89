// The body's contacts with the bonus modes' props: the target, its coin pickups and the zone behind the pins.

#include "engine/core/object.h"
#include "engine/math/mathf.h"
#include "flow/data_manager.h"
#include "race/char_rigid_controller.h"
#include "race/coin_target.h"
#include "race/concentric_target.h"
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
