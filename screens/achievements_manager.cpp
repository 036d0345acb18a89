/*
 * Counts what the player does, works out progress toward the skins' achievements and shows the
 * message for an unlocked skin. The recording methods change the achievement record that
 * DataManager holds, hand it back to DataManager and then raise an event, so listeners run after
 * the record is up to date. The reading methods take their numbers from that same record and set
 * them against an achievement's goal. The unlock message fills the view first and then animates it
 * in a coroutine, which copes with a view that is absent.
 */
#include "screens/achievements_manager.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "engine/math/mathf.h"
#include "engine/platform/clock.h"
#include "engine/platform/date_time.h"
#include "engine/time/time.h"
#include "flow/data_manager.h"
#include "flow/localization.h"
#include "screens/achievement_view.h"
#include "screens/optional_text.h"
#include "screens/shop_item_controller.h"

namespace {

// The name keys' placeholder for the goal; only the capital letter stands for it.
constexpr char kGoalPlaceholder = 'X';

// The search resumes behind the inserted goal, so text just put in is not searched again: "X
// kills" with goal 10 becomes "10 kills".
std::string ReplaceGoal(std::string text, const std::string& goal) {
    for (std::size_t at = text.find(kGoalPlaceholder); at != std::string::npos;
         at = text.find(kGoalPlaceholder, at + goal.size())) {
        text.replace(at, 1, goal);
    }
    return text;
}

// Null sends GetAchievementName on to the consecutive-days kinds, and for Free to an empty name.
const char* NameKey(AchievementTypes type) {
    switch (type) {
        case AchievementTypes::DoXKills: return "doxkills";
        case AchievementTypes::JumpXTimes: return "doxjumps";
        case AchievementTypes::FinishFirstXTimes: return "finishfirstxtimes";
        case AchievementTypes::PlayXGames: return "playxgames";
        case AchievementTypes::ReviveXTimes: return "revivextimes";
        case AchievementTypes::WatchXRewarded: return "watchxrewardedvideos";
        default: return nullptr;
    }
}

// The consecutive-days achievements name their own number of days, whatever their goal.
const char* ConsecutiveDays(AchievementTypes type) {
    switch (type) {
        case AchievementTypes::Play2Consecutive: return "2";
        case AchievementTypes::Play3Consecutive: return "3";
        case AchievementTypes::Play7Consecutive: return "7";
        default: return nullptr;
    }
}

// The item a video was watched for, by its tile; an item without a tile has no index to count under.
std::optional<int> TileIndex(const ShopItemSettings& item) {
    const ShopItemController* tile = item.shopItemController.get();
    return tile ? std::optional<int>(tile->ItemIndex) : std::nullopt;
}

}  // namespace

void AchievementsManager::Awake() {
    m_AchievementView = AchievementView::Instance();
    m_Localization = PelmakPackages::Tool::Localization::Instance();
}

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

// The date moves forward only when the streak grows or breaks. Refreshing it at every race would
// keep the gap below a day for someone who plays every few hours, and the streak could not grow.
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
    // The gap is cut to whole 24-hour spans, not calendar days: 30 hours give 1 and extend the
    // streak, 20 hours give 0 and change nothing, 48 hours give 2 and reset it. A clock set back
    // gives zero or less, which also changes nothing.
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
        // The record counts the days after the first, so one is added to report days played: a
        // three-day streak is stored as 2. All three kinds share this counter, so each is
        // reported.
        onCounterChanged(type, engine::Mathf::SaturatingAdd(record.totalConsecutive, 1));
    }
}

void AchievementsManager::RecRewardedVideo(const ShopItemSettings& shopItemSettings) {
    const std::optional<int> itemIndex = TileIndex(shopItemSettings);
    // Without an index the video could not be counted for the item later, so neither the record
    // nor the listeners see it.
    if (!itemIndex) return;
    AchievementSettings& record = DataManager::GetAchievementSettings();
    if (!record.watchedRewardedVideos) record.watchedRewardedVideos.emplace();
    // One entry per video, repeats included, because GetRewardedVideos counts them: a list of 4,
    // 7, 4 means two videos for item 4.
    record.watchedRewardedVideos->push_back(*itemIndex);
    DataManager::SetAchievementSettings(record);
    onRewardedVideoRecorded(shopItemSettings);
}

int AchievementsManager::GetRewardedVideos(const ShopItemSettings& _ShopItemSettings) const {
    const std::optional<int> itemIndex = TileIndex(_ShopItemSettings);
    const auto& watched = DataManager::GetAchievementSettings().watchedRewardedVideos;
    if (!itemIndex || !watched) return 0;
    return static_cast<int>(std::count(watched->begin(), watched->end(), *itemIndex));
}

int AchievementsManager::GetAchievementCurentValue(const AchievementItem& _Achievement,
                                                   const ShopItemSettings& _ShopItemSettings) const {
    const AchievementSettings& record = DataManager::GetAchievementSettings();
    switch (_Achievement.Type) {
        case AchievementTypes::DoXKills: return record.totalKills;
        case AchievementTypes::JumpXTimes: return record.totalJumps;
        case AchievementTypes::FinishFirstXTimes: return record.totalFinishFirst;
        case AchievementTypes::PlayXGames: return record.totalGames;
        case AchievementTypes::ReviveXTimes: return record.totalRevives;
        case AchievementTypes::Play2Consecutive:
        case AchievementTypes::Play3Consecutive:
        // Uses the same offset as RecPlayConsecutiveDay, so that progress and the reported event
        // agree; change both together.
        case AchievementTypes::Play7Consecutive: return engine::Mathf::SaturatingAdd(record.totalConsecutive, 1);
        // Takes in WatchXRewarded and also Free, which has no counter of its own.
        default: return GetRewardedVideos(_ShopItemSettings);
    }
}

std::string AchievementsManager::GetAchievementName(const AchievementItem& achievement) {
    if (const char* key = NameKey(achievement.Type)) {
        return ReplaceGoal(Translation(key), std::to_string(achievement.XValue));
    }
    if (const char* days = ConsecutiveDays(achievement.Type)) return ReplaceGoal(Translation("playconsecutive"), days);
    return "";
}

float AchievementsManager::Progress(const AchievementItem& achievement, const ShopItemSettings& shopItem) const {
    // A goal of zero or less counts as reached, which also keeps the division below from dividing
    // by zero. The result is not capped: 15 kills toward a goal of 10 give 1.5.
    if (achievement.XValue <= 0) return 1.0f;
    return static_cast<float>(GetAchievementCurentValue(achievement, shopItem)) /
           static_cast<float>(achievement.XValue);
}

void AchievementsManager::ItemUnlockedMessage(const ShopItemSettings& _UnlockedShopItemSettings) {
    AchievementView* view = m_AchievementView.get();
    // Tries again in case the view did not exist yet at Awake. If there is still none, the routine
    // below runs its full time and shows nothing.
    if (!view) view = (m_AchievementView = AchievementView::Instance()).get();
    if (view) {
        const AchievementItem* achievement = Achievement(_UnlockedShopItemSettings.achievementIndex);
        SetTextIfPresent(view->m_UnlockedAchievementName, achievement ? GetAchievementName(*achievement) : "");
        if (const ShopItemController* tile = _UnlockedShopItemSettings.shopItemController.get()) {
            const std::string name = Translation(tile->name);
            // Translation returns an empty string when there is no localization, and the tile's
            // own name is shown then.
            SetTextIfPresent(view->m_UnlockedSkinName, name.empty() ? tile->name : name);
            if (engine::Image* image = view->m_UnlockedSkinImage.get()) image->SetSprite(tile->Image);
        }
    }
    // Two routines would pull the same panel to different widths, and the older one would hide the
    // view too early. A second unlock therefore replaces the texts and starts the growth again.
    StopCoroutine(achievementsUnlockedRoutineC);
    achievementsUnlockedRoutineC = StartCoroutine(UnlockedMessageRoutine());
}

// The view is fetched afresh after the waits instead of being held across them, since it may be
// gone by the time the coroutine resumes.
engine::Routine AchievementsManager::UnlockedMessageRoutine() {
    if (AchievementView* view = m_AchievementView.get()) view->Show();
    co_await ScaleMessage(kMessageGrowSeconds, true);
    co_await engine::WaitSeconds(kMessageHoldSeconds);
    co_await ScaleMessage(kMessageShrinkSeconds, false);
    if (AchievementView* view = m_AchievementView.get()) view->Hide();
}

// The width follows elapsed time, not the number of frames, so duration must be above zero.
// Halfway through, both directions show 0.5; a quarter of the way, growing shows 0.25 and
// shrinking 0.75.
engine::Routine AchievementsManager::ScaleMessage(float duration, bool growing) {
    const float start = engine::Time::time();
    for (float t = 0.0f; t < 1.0f;) {
        t = (engine::Time::time() - start) / duration;
        // The last step usually overshoots, say t = 1.04, and the clamp turns it into exactly full
        // or zero width before the loop ends.
        const float shown = engine::Mathf::Clamp01(growing ? t : 1.0f - t);
        AchievementView* view = m_AchievementView.get();
        if (engine::RectTransform* panel = view ? view->m_UnlockedMessageContainer.get() : nullptr) {
            panel->object().transform().SetLocalScale({shown, 1.0f, 1.0f});
        }
        co_await engine::EndOfFrame();
    }
}

std::string AchievementsManager::Translation(const std::string& key) {
    PelmakPackages::Tool::Localization* localization = m_Localization.get();
    if (!localization) localization = (m_Localization = PelmakPackages::Tool::Localization::Instance()).get();
    if (!localization) {
        engine::Log::Warning("Localization : Null : ");
        return "";
    }
    return localization->GetTranslation(key);
}

// Null for an index outside the list, which the unlock message shows as an empty name. The pointer
// refers into the list and must not be kept across a change to it.
const AchievementItem* AchievementsManager::Achievement(int index) const {
    if (index < 0 || index >= static_cast<int>(achievements.size())) return nullptr;
    return &achievements[static_cast<std::size_t>(index)];
}

// The counter has to be a reference into DataManager's own record: raising it changes the very
// record handed back on the next line, whereas a copy's increase would be lost. The addition
// saturates, so a counter at its maximum stays there instead of overflowing.
void AchievementsManager::Count(int& counter, AchievementTypes type) {
    counter = engine::Mathf::SaturatingAdd(counter, 1);
    DataManager::SetAchievementSettings(DataManager::GetAchievementSettings());
    onCounterChanged(type, counter);
}
