#pragma once
// One milestone widget of the bonus-points track: its requirement, its reward and the look of its state.

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "uikit/pon_pulse.h"

namespace UI::Totalizer {

struct MilestoneRewardData {
    std::string Id;    // the row id
    int Type = 0;      // 0 coins, 1 skin
    int RawData = 0;   // the coin amount or the shop item index
    std::string Icon;  // icon name
};

class Milestone : public engine::Component {
public:
    enum class MilestoneStatus { Locked = 0, Unlocked = 1, Collected = 2 };

    engine::Event<void(Milestone& milestone)> MilestoneClickOnEvent;

    // Designer-set.
    engine::Ref<engine::Image> bigIcon;
    engine::Ref<engine::Image> smallIcon;
    engine::Ref<engine::Text> text;  // the requirement
    engine::Ref<engine::Object> locked;
    engine::Ref<engine::Object> unlocked;
    engine::Ref<engine::Object> collected;

    std::string MilestoneId;
    bool Collected = false;
    MilestoneStatus Status = MilestoneStatus::Locked;
    int Requirement = 0;  // bonus points
    MilestoneRewardData Data;

    void Init(bool isCollected, int requirement, std::string milestoneId, MilestoneRewardData data,
              engine::SpritePtr sprite);
    // The widget's control.
    void DidPressMe();
    // Status and look from the saved bonus points.
    void UpdateForBonusPoints();
    void DoCollect();

private:
    void StopPulse();

    engine::Ref<Pelmak::UI::PonPulse> m_Pulse;
};

}  // namespace UI::Totalizer
