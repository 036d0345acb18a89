#pragma once
// One coin of a reward that flies out from where it stands and then home into a destination, calling back as it
// lands. Each leg lasts its duration times the time scale, so the flight looks the same at any game speed.

#include <functional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/animation_curve.h"
#include "engine/time/routine.h"
#include "engine/ui/rect_transform.h"
#include "race/coordinator_view.h"

class ScoreManager;

class CoinFinishReward : public engine::Component {
public:
    using ArrivalCallback = std::function<void(int coinsInFlight)>;

    engine::Event<void(CoinFinishReward&)> OnCoinCollected;

    // Designer values.
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Vector2 maxMinExplodeDistance{80.0f, 160.0f};  // x: shortest outward flight, y: longest
    engine::AnimationCurve ExplodeSpeedCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float ExplodeDuration = 0.4f;  // seconds, before the random spread of -0.1 to 0.3
    float CollectDuration = 0.5f;  // seconds
    engine::Ref<engine::RectTransform> TotalCoins;  // the destination when none is given
    engine::AnimationCurve FinalCollectCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    // Flies out at `angle` degrees, then home into `destination` (or TotalCoins); on landing `onArrived` (or the
    // score keeper's roll-up) gets `coinsInFlight`.
    void Animate(float angle, engine::RectTransform* destination, ArrivalCallback onArrived, int coinsInFlight);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Routine Flight(engine::Vector2 direction, engine::Ref<engine::RectTransform> destination,
                           ArrivalCallback onArrived, int coinsInFlight);
    // Eases the coin from its place to `to` along `curve` over `seconds` of game time.
    engine::Routine Leg(engine::Vector2 to, const engine::AnimationCurve& curve, float seconds);
    void Arrive(const ArrivalCallback& onArrived, int coinsInFlight);

    engine::Ref<ScoreManager> m_ScoreManager;
    engine::RoutineHandle CoinAnimC;
    CoordinatorView m_Coordinator;
};
