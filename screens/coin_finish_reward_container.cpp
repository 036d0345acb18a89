/*
 * Forwards coin bursts to the currency explosion looked up in Awake and turns its completion into
 * an event without arguments; when the lookup finds none, both AnimateCoins forms do nothing.
 */
#include "screens/coin_finish_reward_container.h"

void CoinFinishRewardContainer::Awake() {
    ponCurrencyExplosion = GetComponent<Pelmak::UI::PonCurrencyExplosion>();
    if (Pelmak::UI::PonCurrencyExplosion* explosion = ponCurrencyExplosion.get()) {
        explosion->ExplosionComplete.Add([this](Pelmak::UI::PonCurrencyExplosion&) { OnEveryCoinCollected(); });
    }
}

void CoinFinishRewardContainer::AnimateCoins(int count, engine::RectTransform& from) {
    if (Pelmak::UI::PonCurrencyExplosion* explosion = ponCurrencyExplosion.get()) explosion->TriggerFrom(count, from);
}

void CoinFinishRewardContainer::AnimateCoins(int count, engine::RectTransform& from, engine::RectTransform& to) {
    if (Pelmak::UI::PonCurrencyExplosion* explosion = ponCurrencyExplosion.get()) explosion->Trigger(count, from, to);
}
