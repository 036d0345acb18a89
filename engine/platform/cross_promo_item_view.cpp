/*
 * Keeps no state of its own: visibility is the object's active flag, and a tap goes straight to
 * the channel service.
 */
#include "engine/platform/cross_promo_item_view.h"

#include "engine/core/object.h"
#include "engine/platform/services.h"

namespace engine {

void CrossPromoItemView::SetVisible(bool isVisible) { object().SetActive(isVisible); }

bool CrossPromoItemView::IsVisible() const { return object().activeSelf(); }

void CrossPromoItemView::Open() { Services::Channel().OpenMoreGames(); }

}  // namespace engine
