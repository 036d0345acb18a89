/*
 * Switches a chest button between its closed look and one of two prize looks. Init closes it and
 * Open fills in the prize, both through ShowPrize, while a click is only passed on to the
 * listeners of OnClick.
 */
#include "liveops/chest/chest_item_view.h"

#include <string>

#include "engine/core/object.h"

namespace Pelmak::Chest {

engine::RectTransform* ChestItemView::RewardIconImageRectTransform() const {
    return rewardIconImage ? &rewardIconImage->rectTransform() : nullptr;
}

void ChestItemView::ShowPrize(bool small, bool big) {
    if (rewardIconImage) rewardIconImage->object().SetActive(small);
    if (rewardText) rewardText->object().SetActive(small);
    if (rewardIconBigImage) rewardIconBigImage->object().SetActive(big);
    // The closed chest shows exactly when neither prize look does, so Init's two false values
    // bring it back.
    if (closedChest) closedChest->SetActive(!small && !big);
}

void ChestItemView::Init(int /*index*/) {
    m_Opened = false;
    ShowPrize(false, false);
}

void ChestItemView::Open(const Chest& chest) {
    m_Opened = true;
    // Stops further clicks on an opened chest; Init does not undo this, so the owner must call
    // Enable for a new opening.
    Disable();
    const bool consumable = chest.Currency()->IsConsumable();
    if (consumable) {
        if (rewardIconImage) rewardIconImage->SetSprite(chest.Currency()->ChestSprite());
        if (rewardText) rewardText->SetText(std::to_string(chest.Value));
    } else if (rewardIconBigImage) {
        rewardIconBigImage->SetSprite(chest.Currency()->ChestSprite());
    }
    ShowPrize(consumable, !consumable);
}

void ChestItemView::Enable() {
    if (button) button->SetInteractable(true);
}

void ChestItemView::Disable() {
    if (button) button->SetInteractable(false);
}

void ChestItemView::OnButtonClick() { OnClick.Invoke(*this); }

}  // namespace Pelmak::Chest
