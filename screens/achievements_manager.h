#pragma once
// The player's career counters (jumps, knock-outs, first places, revives, races, days in a row, videos watched for
// a skin), saved at every increment and announced to whoever listens: the shop, which unlocks the skins whose goal
// the new value reaches. It also names the achievements and shows the message that a skin was unlocked.

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "flow/base/singleton_mb.h"
#include "screens/achievement_types.h"
#include "screens/shop_item_settings.h"

class AchievementView;
namespace PelmakPackages::Tool {
class Localization;
}

struct AchievementItem {
    AchievementTypes Type = AchievementTypes::Free;
    int XValue = 0;  // the goal
};

class AchievementsManager : public SingletonMB<AchievementsManager> {
public:
    std::vector<AchievementItem> achievements;  // designer-set; shop items refer to them by index

    // After a counter is saved: the achievement type it counts for and the value its goals are compared with.
    engine::Event<void(AchievementTypes achievementType, int xValue)> onCounterChanged;
    // After a video watched for a skin is saved.
    engine::Event<void(const ShopItemSettings& shopItem)> onRewardedVideoRecorded;

    void RecJump();
    void RecKill();
    void RecFinishedFirst();
    void RecRevived();
    void RecGamePlayed();
    // The daily streak, from the local date of the last play.
    void RecPlayConsecutiveDay();
    void RecRewardedVideo(const ShopItemSettings& shopItemSettings);

    int GetRewardedVideos(const ShopItemSettings& _ShopItemSettings) const;
    int GetAchievementCurentValue(const AchievementItem& _Achievement, const ShopItemSettings& _ShopItemSettings) const;
    std::string GetAchievementName(const AchievementItem& achievement);
    // The share of the goal reached, for a progress bar; a goal of 0 or less reads as reached.
    float Progress(const AchievementItem& achievement, const ShopItemSettings& shopItem) const;
    // Fills the unlock message for the item and runs it again from the start.
    void ItemUnlockedMessage(const ShopItemSettings& _UnlockedShopItemSettings);

    // Nothing for an index outside the list.
    const AchievementItem* Achievement(int index) const;

    static constexpr float kMessageGrowSeconds = 0.4f;
    static constexpr float kMessageHoldSeconds = 3.0f;
    static constexpr float kMessageShrinkSeconds = 0.1f;

protected:
    void Awake() override;

private:
    void Count(int& counter, AchievementTypes type);
    std::string Translation(const std::string& key);
    engine::Routine UnlockedMessageRoutine();
    engine::Routine ScaleMessage(float duration, bool growing);

    engine::Ref<AchievementView> m_AchievementView;
    engine::Ref<PelmakPackages::Tool::Localization> m_Localization;
    engine::RoutineHandle achievementsUnlockedRoutineC;
};
