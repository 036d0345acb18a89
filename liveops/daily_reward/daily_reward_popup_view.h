#pragma once
// The daily-reward calendar popup: one cell a day, the claimed days marked, the next one selected; it raises
// OnCollect and leaves granting to the caller. A coin day can be collected multiplied after a rewarded video.

#include <vector>

#include "engine/core/event.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "flow/base/singleton_mb.h"
#include "liveops/daily_reward/daily_reward_item_view.h"
#include "liveops/daily_reward/reward.h"

namespace Pelmak::DailyReward {

class DailyRewardPopupView : public SingletonMB<DailyRewardPopupView> {
public:
    using OnCollectEventHandler = void(const RewardList& rewards, bool rv);
    engine::Event<OnCollectEventHandler> OnCollect;

    static constexpr const char* kCollectRVKey = "collect_multiplied";  // the video label, "Collect X{0}"

    engine::Ref<engine::Object> popupCanvas;
    engine::Ref<engine::RectTransform> rewardItemViewport;
    // Builds one day cell carrying a DailyRewardItemView.
    engine::Prefab rewardItemTemplate;
    engine::Ref<engine::Button> collectButton;
    engine::Ref<engine::Text> collectText;
    engine::Ref<engine::Button> collectRVButton;
    engine::Ref<engine::Text> collectRVText;
    engine::SpritePtr currencySprite;

    const engine::SpritePtr& CurrencySprite() const { return currencySprite; }
    const std::vector<engine::Ref<DailyRewardItemView>>& RewardViews() const { return m_RewardViews; }

    void Init(RewardList rewards, int rvMultiplier);
    void Clear();
    void Show() { object().SetActive(true); }
    void Hide() { object().SetActive(false); }
    void OnCollectButtonClicked();
    void OnCollectRVButtonClicked();

protected:
    void Awake() override;

private:
    void AddCell(const Reward& reward, int day);
    const Reward* SelectedReward() const;
    void SetButtonsClickable(bool collect, bool rv);
    void Collect(bool rv);
    engine::Routine WaitForVideo();

    RewardList m_Rewards;
    std::vector<engine::Ref<DailyRewardItemView>> m_RewardViews;
    int m_RvMultiplier = 0;
};

}  // namespace Pelmak::DailyReward
