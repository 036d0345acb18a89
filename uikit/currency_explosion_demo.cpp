/*
 * Passes a fixed burst size to the referenced explosion, if there is one.
 */
#include "uikit/currency_explosion_demo.h"

namespace Pelmak {

void CurrencyExplosionDemo::Explode() {
    if (UI::PonCurrencyExplosion* explosion = currencyExplosion.get()) explosion->Trigger(10);
}

}  // namespace Pelmak
