#pragma once
// One day cell of the calendar: the day number, coins with their amount or a skin's icon, and the collected and
// selected marks.

#include <optional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "liveops/daily_reward/reward.h"

namespace Pelmak::DailyReward {

class DailyRewardItemView final : public engine::Component {
public:
    engine::Ref<engine::Text> dayText;
    engine::Ref<engine::Text> dayCaptionText;
    engine::Ref<engine::Object> consumableOption;
    engine::Ref<engine::Text> consumableAmountText;
    engine::Ref<engine::Image> consumableSprite;
    engine::Ref<engine::Object> noConsumableOption;
    engine::Ref<engine::Image> noConsumableSprite;
    engine::Ref<engine::Object> collectedOverlay;
    engine::Ref<engine::Object> selectedFrame;

    void Init(const Reward& reward, int day);
    const Reward* reward() const { return m_Reward ? &*m_Reward : nullptr; }

private:
    std::optional<Reward> m_Reward;
};

}  // namespace Pelmak::DailyReward
