#pragma once
// One day of the daily-reward calendar: coins (counted, multiplied by a video) or a skin.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/sprite.h"

namespace Pelmak::DailyReward {

struct RewardCurrency {
    RewardCurrency(bool isConsumable, engine::SpritePtr sprite, engine::SpritePtr collectSprite)
        : IsConsumable(isConsumable), Sprite(std::move(sprite)), CollectSprite(std::move(collectSprite)) {}

    bool IsConsumable;
    engine::SpritePtr Sprite;
    engine::SpritePtr CollectSprite;
    bool SpriteOnly = false;
};

struct Reward {
    Reward(RewardCurrency currency, int value, std::string valueId, bool isCollected, bool isSelected)
        : Currency(std::move(currency)), Value(value), ValueId(std::move(valueId)), IsCollected(isCollected),
          IsSelected(isSelected) {}

    RewardCurrency Currency;
    int Value;  // coins, or the skin id
    std::string ValueId;
    bool IsCollected;
    bool IsSelected;
};

// Shared with the caller, who reads the claimed day from it in the collect handler.
using RewardList = std::shared_ptr<std::vector<Reward>>;

}  // namespace Pelmak::DailyReward
