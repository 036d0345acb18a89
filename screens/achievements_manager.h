#pragma once
// The player's career counters (jumps, knock-outs, first places, revives, races, days in a row), saved at every
// increment and announced to whoever listens: the shop, which unlocks the skins whose goal the new value reaches.

#include <vector>

#include "engine/core/event.h"
#include "flow/base/singleton_mb.h"
#include "screens/achievement_types.h"

struct AchievementItem {
    AchievementTypes Type = AchievementTypes::Free;
    int XValue = 0;  // the goal
};

class AchievementsManager : public SingletonMB<AchievementsManager> {
public:
    std::vector<AchievementItem> achievements;  // designer-set; shop items refer to them by index

    // After a counter is saved: the achievement type it counts for and the value its goals are compared with.
    engine::Event<void(AchievementTypes achievementType, int xValue)> onCounterChanged;

    void RecJump();
    void RecKill();
    void RecFinishedFirst();
    void RecRevived();
    void RecGamePlayed();
    // The daily streak, from the local date of the last play.
    void RecPlayConsecutiveDay();

    // Nothing for an index outside the list.
    const AchievementItem* Achievement(int index) const;

private:
    void Count(int& counter, AchievementTypes type);
};
