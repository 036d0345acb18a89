/*
 * Builds the calendar popup and turns a button press into an OnCollect event. Init marks each
 * reward against the manager's next index, creates the cells and shows the popup; for a coin day
 * WaitForVideo then enables the video button once a video is ready. Both click handlers lock the
 * buttons and lead to Collect, which raises the event and hides the popup.
 */
#include "liveops/daily_reward/daily_reward_popup_view.h"

#include <algorithm>

#include "edition/ad_names.h"
#include "edition/halvex.h"
#include "edition/my_ad.h"
#include "engine/core/object.h"
#include "flow/translated_format.h"
#include "liveops/daily_reward/daily_reward_manager.h"

namespace Pelmak::DailyReward {

void DailyRewardPopupView::Awake() {
    // A second popup (a scene loaded again) leaves the first in place.
    DailyRewardPopupView* existing = Instance();
    if (existing && existing != this) engine::Destroy(&object());
}

void DailyRewardPopupView::Init(RewardList rewards, int rvMultiplier) {
    m_Rewards = std::move(rewards);
    m_RvMultiplier = rvMultiplier;
    m_RewardViews.clear();
    const int next = DailyRewardManager::NextRewardIndex();
    if (m_Rewards) {
        for (int i = 0; i < static_cast<int>(m_Rewards->size()); ++i) {
            Reward& reward = (*m_Rewards)[i];
            // The flags are written into the list shared with the caller. With next at 2, days 1
            // and 2 are collected and day 3 is selected; after a wrap to 0 none are collected.
            reward.IsCollected = i < next;
            reward.IsSelected = i == next;
            AddCell(reward, i + 1);
        }
    }
    if (collectRVText) {
        collectRVText->SetText(PelmakPackages::Tool::TranslatedFormat(kCollectRVKey, "Collect X{0}", m_RvMultiplier));
    }
    if (collectRVButton) collectRVButton->object().SetActive(true);
    SetButtonsClickable(true, false);
    Show();
    const Reward* selected = SelectedReward();
    if (selected && selected->Currency.IsConsumable) {
        StartCoroutine(WaitForVideo());
    } else if (collectRVButton) {
        collectRVButton->object().SetActive(false);
    }
}

const Reward* DailyRewardPopupView::SelectedReward() const {
    if (!m_Rewards) return nullptr;
    // The result points into m_Rewards, so it must not be kept past Clear; it is null when the
    // next index lies beyond the list.
    const auto selected = std::ranges::find_if(*m_Rewards, &Reward::IsSelected);
    return selected == m_Rewards->end() ? nullptr : &*selected;
}

void DailyRewardPopupView::AddCell(const Reward& reward, int day) {
    engine::Transform* parent = rewardItemViewport ? &rewardItemViewport->transform() : &transform();
    engine::Object* cell = engine::Instantiate(rewardItemTemplate, parent);
    auto* view = cell ? cell->GetComponent<DailyRewardItemView>() : nullptr;
    if (!view) return;
    view->Init(reward, day);
    m_RewardViews.push_back(view);
}

void DailyRewardPopupView::Clear() {
    // This empties the vector itself, so the caller's shared list becomes empty too.
    if (m_Rewards) m_Rewards->clear();
    m_Rewards.reset();
    for (const auto& view : m_RewardViews) {
        if (view) engine::Destroy(&view->object());
    }
    m_RewardViews.clear();
}

void DailyRewardPopupView::SetButtonsClickable(bool collect, bool rv) {
    if (collectButton) collectButton->SetInteractable(collect);
    if (collectRVButton) collectRVButton->SetInteractable(rv);
}

engine::Routine DailyRewardPopupView::WaitForVideo() {
    while (!MyAD::IsVideoReady(AdNames::Video_DialyReward, false)) co_await engine::WaitSeconds(1.0);
    if (collectRVButton) collectRVButton->SetInteractable(true);
}

void DailyRewardPopupView::OnCollectButtonClicked() {
    SetButtonsClickable(false, false);
    Collect(false);
}

void DailyRewardPopupView::OnCollectRVButtonClicked() {
    SetButtonsClickable(false, false);
    engine::Ref<DailyRewardPopupView> self = this;
    Halvex::ShowRewardedVideo(AdNames::Video_DialyReward, [self](bool watched) {
        // The popup may be gone when the video ends, hence the Ref check. An unwatched video still
        // collects, as a plain claim.
        if (self) self->Collect(watched);
    });
}

void DailyRewardPopupView::Collect(bool rv) {
    // A handler may call Clear, which resets m_Rewards; the copy keeps the pointer it was given
    // valid.
    const RewardList rewards = m_Rewards;
    OnCollect.Invoke(rewards, rv);
    Hide();
}

}  // namespace Pelmak::DailyReward
