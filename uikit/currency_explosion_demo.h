#pragma once
// A button's action for trying a currency explosion out: a burst of ten.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "uikit/pon_currency_explosion.h"

namespace Pelmak {

class CurrencyExplosionDemo : public engine::Component {
public:
    engine::Ref<UI::PonCurrencyExplosion> currencyExplosion;

    void Explode();
};

}  // namespace Pelmak
