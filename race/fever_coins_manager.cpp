#include "race/fever_coins_manager.h"

#include "engine/core/assert.h"
#include "engine/core/object.h"
#include "race/char_controller.h"
#include "race/path_follower.h"
#include "race/player_controller.h"

// Rows are counted whether filled or not, so the empty runs keep their length; a spacing of 0 or less would lay
// every row on the first.
void FeverCoinsManager::SpawnCoins() {
    KESTRUNE_ASSERT(CoinsDistance.y > 0.0f, "fever coin rows need a spacing above 0");
    if (!m_PlayerController) m_PlayerController = PlayerController::Instance();
    const PlayerController* player = m_PlayerController.get();
    const CharController* racer = player ? player->characterController.get() : nullptr;
    if (!racer || !racer->pathFollower) return;
    currentPos = racer->pathFollower->FollowerDistancePassed + kFirstRowAhead;
    if (!SetFollowOffset(currentPos)) return;
    for (int row = 0; static_cast<float>(row) < CoinsAmount; ++row) {
        if (IsFilledRow(row)) SpawnRow();
        currentPos += CoinsDistance.y;
        if (!SetFollowOffset(currentPos)) return;
    }
}

void FeverCoinsManager::SpawnRow() {
    const engine::Vector3 centre = probe.position() + probe.up() * kRowHeight;
    for (const float side : {0.0f, coinMaxX, -coinMaxX}) {
        engine::Instantiate(CoinPrefab, centre + probe.right() * side, probe.rotation());
    }
}
