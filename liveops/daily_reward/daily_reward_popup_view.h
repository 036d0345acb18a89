#pragma once
// The daily-reward calendar popup. Its reward items come with the calendar's own work; it starts hidden.

#include "engine/core/object.h"
#include "flow/base/singleton_mb.h"

namespace Pelmak::DailyReward {

class DailyRewardPopupView : public SingletonMB<DailyRewardPopupView> {
public:
    void Hide() { object().SetActive(false); }
};

}  // namespace Pelmak::DailyReward
