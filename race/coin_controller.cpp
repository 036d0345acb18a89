/*
 * Runs the coin as one routine at a time: an endless spin, then on collect a flight that ends by
 * destroying the coin. CoinRoutine holds the current one, and it is stopped before the next
 * starts.
 */
#include "race/coin_controller.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/math/vector_math.h"
#include "engine/physics/box_collider.h"
#include "engine/time/time.h"
#include "race/char_controller.h"
#include "race/player_controller.h"

void CoinController::Awake() { m_PlayerController = PlayerController::Instance(); }

void CoinController::Start() {
    StopCoroutine(CoinRoutine);
    CoinRoutine = StartCoroutine(SpinRoutine());
}

void CoinController::collect() {
    // Switched off first, so the coin makes no further contact while it flies.
    if (boxCollider) boxCollider->SetEnabled(false);
    StopCoroutine(CoinRoutine);
    CoinRoutine = StartCoroutine(CollectRoutine());
}

engine::Routine CoinController::SpinRoutine() {
    while (true) {
        co_await engine::EndOfFrame();
        if (visualContainer) {
            visualContainer->transform().Rotate(engine::Vectors::up, rotationSpeed * engine::Time::deltaTime());
        }
    }
}

// The coin closes a share of the remaining gap that grows to all of it at the flight's end, and goes at the
// frame end after the one it arrived in.
engine::Routine CoinController::CollectRoutine() {
    const float start = engine::Time::time();
    bool arrived = false;
    while (true) {
        co_await engine::EndOfFrame();
        if (arrived) {
            engine::Destroy(&object());
            co_return;
        }
        // At 0.05 s t is 0.25 and the coin covers a quarter of the gap left; at 0.2 s t is 1 and
        // it lands on the racer.
        const float t = engine::Mathf::Clamp01((engine::Time::time() - start) / kFlightSeconds);
        const PlayerController* player = m_PlayerController.get();
        const CharController* racer = player ? player->characterController.get() : nullptr;
        if (racer && racer->charRigidContainer) {
            // The racer's position is read anew each frame, so the coin follows a moving target.
            transform().SetPosition(engine::Lerp(transform().position(), racer->charRigidContainer->transform().position(), t));
        }
        arrived = t >= 1.0f;
    }
}
