#include "screens/achievements_manager.h"

#include <chrono>

#include "engine/math/mathf.h"
#include "engine/platform/clock.h"
#include "engine/platform/date_time.h"
#include "flow/data_manager.h"

void AchievementsManager::RecJump() { Count(DataManager::GetAchievementSettings().totalJumps, AchievementTypes::JumpXTimes); }

void AchievementsManager::RecKill() { Count(DataManager::GetAchievementSettings().totalKills, AchievementTypes::DoXKills); }

void AchievementsManager::RecFinishedFirst() {
    Count(DataManager::GetAchievementSettings().totalFinishFirst, AchievementTypes::FinishFirstXTimes);
}

void AchievementsManager::RecRevived() {
    Count(DataManager::GetAchievementSettings().totalRevives, AchievementTypes::ReviveXTimes);
}

void AchievementsManager::RecGamePlayed() {
    Count(DataManager::GetAchievementSettings().totalGames, AchievementTypes::PlayXGames);
}

void AchievementsManager::RecPlayConsecutiveDay() {
    AchievementSettings& record = DataManager::GetAchievementSettings();
    const engine::DateTime now = engine::Clock::LocalNow();
    const std::optional<engine::DateTime> last =
        record.lastPlayTime ? engine::DateTime::Parse(*record.lastPlayTime) : std::nullopt;
    // A missing, empty or unreadable date starts the streak afresh rather than failing the race start.
    if (!last) {
        record.lastPlayTime = now.ToIso8601();
        DataManager::SetAchievementSettings(record);
        return;
    }
    const auto days = std::chrono::duration_cast<std::chrono::days>(now - *last).count();
    if (days == 1) {
        record.totalConsecutive = engine::Mathf::SaturatingAdd(record.totalConsecutive, 1);
        record.lastPlayTime = now.ToIso8601();
    } else if (days > 1) {
        record.totalConsecutive = 0;
        record.lastPlayTime = now.ToIso8601();
    }
    DataManager::SetAchievementSettings(record);
    for (AchievementTypes type :
         {AchievementTypes::Play2Consecutive, AchievementTypes::Play3Consecutive, AchievementTypes::Play7Consecutive}) {
        onCounterChanged(type, engine::Mathf::SaturatingAdd(record.totalConsecutive, 1));
    }
}

const AchievementItem* AchievementsManager::Achievement(int index) const {
    if (index < 0 || index >= static_cast<int>(achievements.size())) return nullptr;
    return &achievements[static_cast<std::size_t>(index)];
}

void AchievementsManager::Count(int& counter, AchievementTypes type) {
    counter = engine::Mathf::SaturatingAdd(counter, 1);
    DataManager::SetAchievementSettings(DataManager::GetAchievementSettings());
    onCounterChanged(type, counter);
}
