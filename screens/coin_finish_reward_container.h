#pragma once
// The coin burst of a result view: the kit's currency explosion on the same object, and one event when the
// burst has landed.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "uikit/pon_currency_explosion.h"

class CoinFinishRewardContainer : public engine::Component {
public:
    engine::Event<void()> OnEveryCoinCollected;
    engine::Ref<Pelmak::UI::PonCurrencyExplosion> ponCurrencyExplosion;

    // `count` coins from `from` to the explosion's own target.
    void AnimateCoins(int count, engine::RectTransform& from);
    void AnimateCoins(int count, engine::RectTransform& from, engine::RectTransform& to);

protected:
    void Awake() override;
};
