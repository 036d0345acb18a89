/*
 * Fills one calendar cell from a reward: texts, sprites, the two marks, and whichever of the two
 * option groups fits the currency, passing over widget references that are unset.
 */
#include "liveops/daily_reward/daily_reward_item_view.h"

#include <string>

#include "engine/core/object.h"

namespace Pelmak::DailyReward {

namespace {

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void DailyRewardItemView::Init(const Reward& reward, int day) {
    m_Reward = reward;
    if (dayText) dayText->SetText(std::to_string(day));
    SetShown(collectedOverlay, reward.IsCollected);
    SetShown(selectedFrame, reward.IsSelected);
    const bool coins = reward.Currency.IsConsumable;
    // The group not in use goes off first and the other comes on last, once its content is set, so
    // a reused cell ends with just one shown.
    SetShown(coins ? noConsumableOption : consumableOption, false);
    if (coins) {
        if (consumableAmountText) consumableAmountText->SetText(std::to_string(reward.Value));
        if (consumableSprite) consumableSprite->SetSprite(reward.Currency.Sprite);
    } else if (noConsumableSprite) {
        noConsumableSprite->SetSprite(reward.Currency.Sprite);
    }
    SetShown(coins ? consumableOption : noConsumableOption, true);
}

}  // namespace Pelmak::DailyReward
