#pragma once
// A prize of the chest panel and the kind of prize it is. Both are compared by identity: a currency is the key of
// the panel's counters, and a prize leaves the opener's pool once drawn.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/sprite.h"

namespace Pelmak::Chest {

class ChestCurrency {
public:
    ChestCurrency(bool isConsumable, engine::SpritePtr chestSprite, engine::SpritePtr collectSprite)
        : m_IsConsumable(isConsumable), m_ChestSprite(std::move(chestSprite)),
          m_CollectSprite(std::move(collectSprite)) {}

    // An amount that is summed and flown to a counter (coins), else one item shown big (a skin).
    bool IsConsumable() const { return m_IsConsumable; }
    const engine::SpritePtr& ChestSprite() const { return m_ChestSprite; }
    const engine::SpritePtr& CollectSprite() const { return m_CollectSprite; }

private:
    bool m_IsConsumable;
    engine::SpritePtr m_ChestSprite;
    engine::SpritePtr m_CollectSprite;
};

using ChestCurrencyPtr = std::shared_ptr<const ChestCurrency>;

class Chest {
public:
    Chest(ChestCurrencyPtr currency, int value, std::string valueId, float weight)
        : Value(value), ValueId(std::move(valueId)), Weight(weight), m_Currency(std::move(currency)) {}

    const ChestCurrencyPtr& Currency() const { return m_Currency; }

    int Value;  // an amount, or an item number for a non-consumable currency
    std::string ValueId;
    float Weight;

private:
    ChestCurrencyPtr m_Currency;
};

using ChestPtr = std::shared_ptr<Chest>;
// The opener's pool, shared with the panel, which removes every prize it opens or reveals.
using ChestList = std::shared_ptr<std::vector<ChestPtr>>;

}  // namespace Pelmak::Chest
