/*
 * Moves one coin along two eased legs, outward by a random distance and then home, and reports the
 * landing. Animate starts Flight, which awaits Leg twice and ends in Arrive; a new Animate
 * replaces a flight still in progress.
 */
#include "screens/coin_finish_reward.h"

#include <cmath>
#include <numbers>

#include "engine/core/object.h"
#include "engine/math/random.h"
#include "engine/time/time.h"
#include "screens/score_manager.h"

namespace {

constexpr float kDisabledScale = 1.5f;
constexpr float kExplodeSpreadMin = -0.1f;  // seconds added to the outward flight, at random
constexpr float kExplodeSpreadMax = 0.3f;

// Unit vector for an angle in degrees from the positive x axis: 0 gives (1, 0) and 90 gives about
// (0, 1).
engine::Vector2 Direction(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace

void CoinFinishReward::Awake() { m_ScoreManager = ScoreManager::Instance(); }

void CoinFinishReward::OnDisable() {
    object().SetActive(false);
    object().transform().SetLocalScale(engine::Vector3(kDisabledScale));
}

void CoinFinishReward::Animate(float angle, engine::RectTransform* destination, ArrivalCallback onArrived,
                               int coinsInFlight) {
    StopCoroutine(CoinAnimC);
    if (!destination) destination = TotalCoins.get();
    if (!onArrived) {
        // Holds a reference to the score keeper and resolves it at landing, so a keeper that has
        // gone by then is skipped.
        onArrived = [score = m_ScoreManager](int inFlight) {
            if (ScoreManager* keeper = score.get()) keeper->FinishCollectAnimationCallBack(inFlight);
        };
    }
    object().SetActive(true);
    CoinAnimC = StartCoroutine(Flight(Direction(angle), destination, std::move(onArrived), coinsInFlight));
}

engine::Routine CoinFinishReward::Flight(engine::Vector2 direction, engine::Ref<engine::RectTransform> destination,
                                         ArrivalCallback onArrived, int coinsInFlight) {
    engine::RectTransform* coin = rectTransform.get();
    if (!coin) co_return;
    const float distance = engine::Random::Range(maxMinExplodeDistance.x, maxMinExplodeDistance.y);
    // Leg counts game time, so the length is scaled to match: at time scale 2, 0.4 s becomes 0.8 s
    // of game time, still 0.4 s of real time. The scale is read once as each leg starts; a change
    // during a leg does alter its real length.
    const float outward =
        (ExplodeDuration + engine::Random::Range(kExplodeSpreadMin, kExplodeSpreadMax)) * engine::Time::timeScale();
    co_await Leg(coin->anchoredPosition() + direction * distance, ExplodeSpeedCurve, outward);
    // As a child of the destination, the coin can aim its second leg at (0, 0) to land there. If
    // the destination has gone, it keeps its parent and flies to the zero position under that one.
    if (engine::RectTransform* home = destination.get(); home && rectTransform) {
        rectTransform->object().transform().SetParent(&home->object().transform(), true);
    }
    co_await Leg(engine::Vector2(0.0f), FinalCollectCurve, CollectDuration * engine::Time::timeScale());
    Arrive(onArrived, coinsInFlight);
}

// A leg of no length (a time scale of 0) ends at once, at its end point.
engine::Routine CoinFinishReward::Leg(engine::Vector2 to, const engine::AnimationCurve& curve, float seconds) {
    engine::RectTransform* coin = rectTransform.get();
    if (!coin) co_return;
    const engine::Vector2 from = coin->anchoredPosition();
    float elapsed = 0.0f;
    for (float t = seconds > 0.0f ? 0.0f : 1.0f; t < 1.0f; t = elapsed / seconds) {
        coin->SetAnchoredPosition(from + (to - from) * curve.Evaluate(t));
        co_await engine::NextFrame();
        // The coin may be destroyed during the wait, so this check comes before the raw pointer is
        // used again.
        if (!rectTransform) co_return;
        elapsed += engine::Time::deltaTime();
    }
    // Set outright because the last step can jump past the end: 0.4 s in frames of 0.15 s gives t
    // = 0, 0.375, 0.75 and then 1.125, which leaves the loop undrawn.
    coin->SetAnchoredPosition(to);
}

void CoinFinishReward::Arrive(const ArrivalCallback& onArrived, int coinsInFlight) {
    m_Coordinator.PlayHaptic(engine::HapticKind::LightImpact);
    object().SetActive(false);
    onArrived(coinsInFlight);
    OnCoinCollected(*this);
}
