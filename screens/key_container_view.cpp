/*
 * Shows the collected keys while holding back one that was just rewarded. SetKeyVisibility draws
 * the others, AnimateKey sends a particle to the empty place, and the explosion's completion calls
 * AddKey to fill it. The key count and the pending flag live in ChestManager, not here.
 */
#include "screens/key_container_view.h"

#include "liveops/chest/chest_manager.h"

namespace Kestrune::UI::View {

using Pelmak::Chest::ChestManager;

void KeyContainerView::Awake() {
    if (Pelmak::UI::PonCurrencyExplosion* explosion = currencyExplosion.get()) {
        explosion->ExplosionComplete.Add([this](Pelmak::UI::PonCurrencyExplosion&) { AddKey(); });
    }
}

void KeyContainerView::SetKeyVisibility() {
    // With 3 keys held and one pending, shown is 2: images 0 and 1 are on and the third waits.
    const int shown = ChestManager::HasKeyBeenRewarded ? ChestManager::Keys() - 1 : ChestManager::Keys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (engine::Image* key = keys[i].get()) key->object().SetActive(static_cast<int>(i) < shown);
    }
}

void KeyContainerView::AnimateKey() {
    if (!ChestManager::HasKeyBeenRewarded) return;
    Pelmak::UI::PonCurrencyExplosion* explosion = currencyExplosion.get();
    // The newest key sits at the count less one. With no keys, or more keys than images, this is
    // null and no particle is sent.
    engine::RectTransform* place = GetKeyPosition(ChestManager::Keys() - 1);
    if (explosion && place) explosion->Trigger(1, *place);
}

void KeyContainerView::AddKey() {
    // Once cleared, the next SetKeyVisibility counts this key too.
    ChestManager::HasKeyBeenRewarded = false;
    if (engine::Image* key = Key(ChestManager::Keys() - 1)) key->object().SetActive(true);
}

engine::RectTransform* KeyContainerView::GetKeyPosition(int index) const {
    engine::Image* key = Key(index);
    return key ? &key->rectTransform() : nullptr;
}

engine::Image* KeyContainerView::Key(int index) const {
    // The sign is tested before the cast, since -1 as a size_t would be a huge index.
    return index >= 0 && index < static_cast<int>(keys.size()) ? keys[static_cast<std::size_t>(index)].get()
                                                                : nullptr;
}

}  // namespace Kestrune::UI::View
