#pragma once
// The bonus-points milestone track on the main menu: a bar filled by the saved bonus points, every milestone
// owning an equal share of it whatever the gaps between their costs, each collected once for its coins or skin.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "flow/base/peer_ref.h"
#include "liveops/Config/cm_reward.h"
#include "screens/milestone.h"
#include "screens/skin_rewarder.h"
#include "uikit/pon_currency_explosion.h"
#include "uikit/pon_slider.h"

namespace UI::Totalizer {

class Totalizer : public engine::Component {
public:
    using RewardRows = std::vector<std::shared_ptr<Pelmak::Config::Model::CMReward>>;
    static constexpr const char* kIconFolder = "EmbeddedIcons";

    // Designer-set.
    engine::Ref<Pelmak::UI::PonSlider> sliderFill;
    engine::Ref<engine::Object> milestoneContainer;
    engine::Prefab basicMilestonePrefab;  // rows whose prefabId is "Blue"
    engine::Prefab fancyMilestonePrefab;  // rows whose prefabId is "Gold"
    engine::Ref<engine::RectTransform> coinTarget;  // the coin counter the coins fly to

    engine::Event<void(Milestone::MilestoneStatus status)> MilestoneClick;

    // Builds the track from the model's reward table, replacing any earlier build, and shows it.
    void Init();
    void BuildTotalizer(const RewardRows& rewardModel);
    // The share of the bar `bonusPoints` fill: each milestone's section fills in proportion to the points between
    // its cost and the one before.
    float GetNormalizedFillAmount(int bonusPoints) const;
    void SetProgress(float target, bool animate);
    // Redraws from the saved points, at once.
    void SetProgress();
    void MilestoneOnMilestoneClickOnEvent(Milestone& milestone);
    void Collect(Milestone& milestone);

    std::vector<Milestone*> Milestones() const;

private:
    void RemoveMilestones();
    void SaveFirstIfUnsaved();
    void CollectCoins(Milestone& milestone);
    void CollectSkin(Milestone& milestone);

    std::vector<engine::Ref<Milestone>> milestones;
    float maxProgress = 0.0f;
    std::vector<int> sections;
    float normalizedSectionLength = 0.0f;
    PeerRef<SkinRewarder> m_SkinRewarder;
    bool m_FillReady = false;  // the bar has taken its full width
};

}  // namespace UI::Totalizer
