#pragma once
// The calendar's position and the date of the last claim. The dates come from the time service through the
// caller; nothing here reads the device clock.

#include <string>

#include "engine/platform/date_time.h"

namespace Pelmak::DailyReward {

class DailyRewardManager {
public:
    static constexpr const char* LastRewardDatePlayerPrefKey = "pelmak:dailyReward:lastRewardDate";
    static constexpr const char* LastRewardIndexPlayerPrefKey = "pelmak:dailyReward:index";

    static void SetLaunchDate(engine::DateTime date);
    static void SetLastRewardDate(engine::DateTime date);
    // Records a claim of the next day on the launch date.
    static void RewardDay();

    static int TotalDays() { return s_TotalDays; }
    static void SetTotalDays(int totalDays) { s_TotalDays = totalDays; }
    static engine::DateTime LastRewardDate();
    static engine::DateTime LastLaunchDate() { return s_LastLaunchDate; }
    static int LastRewardIndex();
    static int NextRewardIndex();

    // The stored date in the invariant round-trip form, so a change of the device's culture cannot lose it.
    static std::string DateText(engine::DateTime date) { return date.ToIso8601(); }

    // Forgets what was loaded, so the next use reads the store again, as a new process would.
    static void ResetForTests();

private:
    static void Load();
    static void StoreDate();

    static inline bool s_Loaded = false;
    static inline engine::DateTime s_LastRewardDate;
    static inline engine::DateTime s_LastLaunchDate;
    static inline int s_TotalDays = 0;
    static inline int s_LastRewardIndex = -1;
};

}  // namespace Pelmak::DailyReward
