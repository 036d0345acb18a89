/*
 * Keeps the last claim's date and index in static fields backed by the preferences store. Load
 * reads the store once, on first use, and a claim is saved at once. The launch date and the day
 * count live only in memory, so the caller sets them before RewardDay uses them.
 */
#include "liveops/daily_reward/daily_reward_manager.h"

#include "engine/core/log.h"
#include "engine/platform/preferences.h"

namespace Pelmak::DailyReward {

using engine::Preferences;

void DailyRewardManager::Load() {
    if (s_Loaded) return;
    s_Loaded = true;
    s_LastRewardDate = engine::DateTime::Parse(Preferences::GetString(LastRewardDatePlayerPrefKey))
                           .value_or(engine::DateTime());
    s_LastRewardIndex = Preferences::GetInt(LastRewardIndexPlayerPrefKey, -1);
}

engine::DateTime DailyRewardManager::LastRewardDate() {
    Load();
    return s_LastRewardDate;
}

int DailyRewardManager::LastRewardIndex() {
    Load();
    return s_LastRewardIndex;
}

int DailyRewardManager::NextRewardIndex() {
    const int next = LastRewardIndex() + 1;
    // Past the last day the calendar wraps: with 7 days, index 5 leads to 6 and 6 to 0. The
    // default of -1 makes the first claim 0.
    return next < s_TotalDays ? next : 0;
}

void DailyRewardManager::SetLaunchDate(engine::DateTime date) { s_LastLaunchDate = date; }

void DailyRewardManager::SetLastRewardDate(engine::DateTime date) {
    Load();
    s_LastRewardDate = date;
    StoreDate();
    Preferences::Save();
}

void DailyRewardManager::RewardDay() {
    // This call also runs Load, which must come before the assignments below or it would overwrite
    // them.
    const int claimed = NextRewardIndex();
    s_LastRewardDate = s_LastLaunchDate;
    s_LastRewardIndex = claimed;
    StoreDate();
    Preferences::SetInt(LastRewardIndexPlayerPrefKey, claimed);
    Preferences::Save();
    engine::Log::Warning("RewardDay: {}, Date: {}, TotalDays: {}", claimed + 1, DateText(s_LastRewardDate),
                         s_TotalDays);
}

void DailyRewardManager::StoreDate() {
    Preferences::SetString(LastRewardDatePlayerPrefKey, DateText(s_LastRewardDate));
}

void DailyRewardManager::ResetForTests() {
    s_Loaded = false;
    s_LastRewardDate = s_LastLaunchDate = engine::DateTime();
    s_TotalDays = 0;
    s_LastRewardIndex = -1;
}

}  // namespace Pelmak::DailyReward
