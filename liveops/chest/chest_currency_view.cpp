/*
 * Shows one currency's icon and amount, skipping a widget that is not set; Init starts the amount
 * at zero.
 */
#include "liveops/chest/chest_currency_view.h"

#include <string>

namespace Pelmak::Chest {

void ChestCurrencyView::Init(engine::SpritePtr sprite) {
    if (iconImage) iconImage->SetSprite(std::move(sprite));
    SetAmount(0);
}

void ChestCurrencyView::SetAmount(int amount) {
    if (amountText) amountText->SetText(std::to_string(amount));
}

}  // namespace Pelmak::Chest
