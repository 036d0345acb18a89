/*
 * Tests the daily reward from the stored progress up to the calendar popup. DailyRewardManager
 * keeps the last claimed index and its date in the preferences and works out the next day from
 * them. The popup builds one cell for each reward, marks the days from the manager's state and
 * reports a claim through OnCollect, with a flag that tells whether the video multiplier applies.
 * EditionFixture supplies the world and the ad channel, through which the tests decide when a
 * video is ready and how it ends.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/platform/culture.h"
#include "engine/platform/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "liveops/daily_reward/daily_reward_item_view.h"
#include "liveops/daily_reward/daily_reward_manager.h"
#include "liveops/daily_reward/daily_reward_popup_view.h"
#include "tests/edition/edition_fixture.h"

namespace {

using engine::DateTime;
using engine::Preferences;
using namespace Pelmak::DailyReward;

// The keys are spelled out here so that renaming one in the manager fails a test; stored progress
// could no longer be found under a new name.
constexpr const char* kDateKey = "pelmak:dailyReward:lastRewardDate";
constexpr const char* kIndexKey = "pelmak:dailyReward:index";

class DailyRewardTest : public ::testing::Test, public EditionFixture {
protected:
    DailyRewardTest() { DailyRewardManager::ResetForTests(); }
    // This body runs before the fixture base is destroyed, so the manager is reset while the world
    // still exists. The culture is process-wide and has to be put back for later tests.
    ~DailyRewardTest() override {
        DailyRewardManager::ResetForTests();
        engine::Culture::Use(nullptr);
    }
};

TEST_F(DailyRewardTest, TheNextDayWrapsAtTheCalendarsEnd) {
    struct Case {
        int storedIndex;  // -2: nothing stored
        int totalDays;
        int next;
    };
    // The next index is the stored one plus 1, back to 0 at the end: with 7 days, 2 gives 3 and 6
    // gives 0. With nothing stored it is 0, and a total of 0 days must also give 0.
    for (const Case c : {Case{-2, 7, 0}, Case{6, 7, 0}, Case{2, 7, 3}, Case{2, 0, 0}, Case{-2, 0, 0}}) {
        SCOPED_TRACE(c.storedIndex);
        DailyRewardManager::ResetForTests();
        Preferences::DeleteAll();
        if (c.storedIndex != -2) Preferences::SetInt(kIndexKey, c.storedIndex);
        DailyRewardManager::SetTotalDays(c.totalDays);
        EXPECT_EQ(DailyRewardManager::NextRewardIndex(), c.next);
    }
}

// A culture that writes dates its own way, as a device set to another language would.
class DayFirstCulture final : public engine::Culture {
public:
    std::string Name() const override { return "de-DE"; }
    // Ignores the requested pattern, so a stored date that went through the culture would come out
    // in a form the next reader cannot parse.
    std::string FormatDate(DateTime value, std::string_view) const override { return value.Format("%d.%m.%Y"); }
};

TEST_F(DailyRewardTest, AClaimIsStoredFlushedAndReadBackUnderAnotherCulture) {
    EXPECT_EQ(DailyRewardManager::LastRewardIndex(), -1);
    EXPECT_EQ(DailyRewardManager::LastRewardDate(), DateTime());
    engine::Culture::Use(std::make_shared<DayFirstCulture>());
    const DateTime today(2026, 3, 14, 9, 30, 5);
    DailyRewardManager::SetLaunchDate(today);
    DailyRewardManager::SetTotalDays(7);
    DailyRewardManager::RewardDay();
    // The log counts days from 1, while the index stored for the same claim is 0.
    EXPECT_TRUE(world.log().Contains("RewardDay: 1, Date: "));
    EXPECT_TRUE(world.log().Contains(", TotalDays: 7"));

    // Reopening reads the preferences from storage again, so a claim that was not flushed would be
    // missing. The reset below makes the manager read them again too.
    world.ReopenPreferences();
    engine::Culture::Use(nullptr);
    DailyRewardManager::ResetForTests();
    EXPECT_EQ(DailyRewardManager::LastRewardIndex(), 0);
    EXPECT_EQ(DailyRewardManager::LastRewardDate(), today);
}

// A date in another layout reads as the default date, the same result as when nothing is stored.
TEST_F(DailyRewardTest, AnUnreadableDateIsTheZeroDate) {
    Preferences::SetString(kDateKey, "14/03/2026 09:30");
    EXPECT_EQ(DailyRewardManager::LastRewardDate(), DateTime());
}

// A popup with the two buttons and a cell template that carries every mark of a day.
struct Calendar {
    engine::Object& root = *engine::Object::Create("DailyRewardPopupView");
    engine::Button& collect = *engine::Object::Create("Collect")->AddComponent<engine::Button>();
    engine::Button& video = *engine::Object::Create("CollectRV")->AddComponent<engine::Button>();
    engine::Text& videoText = *engine::Object::Create("CollectRVText")->AddComponent<engine::Text>();
    // Members are initialised in the order they are declared, so root has to stay above the popup
    // that is added to it.
    DailyRewardPopupView& popup = *root.AddComponent<DailyRewardPopupView>();
    std::vector<bool> collects;

    Calendar() {
        popup.collectButton = &collect;
        popup.collectRVButton = &video;
        popup.collectRVText = &videoText;
        // The function builds a new cell on each call. Its parts must be children of that cell, so
        // that they go away together with it.
        popup.rewardItemTemplate = engine::Prefab("Day", [] {
            engine::Object* cell = engine::Object::Create("Day");
            auto* view = cell->AddComponent<DailyRewardItemView>();
            auto part = [cell](const char* name) {
                engine::Object* child = engine::Object::Create(name);
                child->transform().SetParent(&cell->transform(), false);
                return child;
            };
            view->dayText = part("DayText")->AddComponent<engine::Text>();
            view->consumableOption = part("Coins");
            view->consumableAmountText = part("Amount")->AddComponent<engine::Text>();
            view->noConsumableOption = part("Skin");
            view->collectedOverlay = part("Collected");
            view->selectedFrame = part("Selected");
            return cell;
        });
        // The handler keeps a pointer to this Calendar, so the Calendar must stay in place for as
        // long as the popup can raise the event.
        popup.OnCollect.Add([this](const RewardList&, bool rv) { collects.push_back(rv); });
    }
};

// Amounts run 100, 200, 300 and so on. The default skinDay of -1 matches no index, so each day is
// then a currency reward.
RewardList Days(int count, int skinDay = -1) {
    auto rewards = std::make_shared<std::vector<Reward>>();
    for (int i = 0; i < count; ++i) {
        rewards->emplace_back(RewardCurrency(i != skinDay, nullptr, nullptr), 100 * (i + 1),
                              std::to_string(100 * (i + 1)), false, false);
    }
    return rewards;
}

TEST_F(DailyRewardTest, TheCalendarMarksClaimedDaysSelectsTheNextAndWaitsForAVideo) {
    // Index 2 counts from 0, so days 1 to 3 are claimed and day 4 is next.
    Preferences::SetInt(kIndexKey, 2);
    DailyRewardManager::SetTotalDays(7);
    Calendar calendar;
    calendar.popup.Init(Days(7), 2);

    ASSERT_EQ(calendar.popup.RewardViews().size(), 7u);
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        const DailyRewardItemView& cell = *calendar.popup.RewardViews()[day - 1];
        EXPECT_EQ(cell.dayText->text(), std::to_string(day));
        EXPECT_EQ(cell.collectedOverlay->activeSelf(), day <= 3);
        EXPECT_EQ(cell.selectedFrame->activeSelf(), day == 4);
        EXPECT_EQ(cell.consumableAmountText->text(), std::to_string(100 * day));
        EXPECT_TRUE(cell.consumableOption->activeSelf());
        EXPECT_FALSE(cell.noConsumableOption->activeSelf());
    }
    EXPECT_EQ(calendar.videoText.text(), "Collect X2");
    EXPECT_TRUE(calendar.collect.interactable());
    EXPECT_FALSE(calendar.video.interactable());
    world.StepSeconds(2.0);
    EXPECT_FALSE(calendar.video.interactable());
    // The popup keeps asking the channel while it is open: a video that becomes ready after two
    // seconds enables the button within about one more. The placement name has to match the
    // popup's spelling exactly.
    channel->readyAds.insert("DialyReward");
    world.StepSeconds(1.1);
    EXPECT_TRUE(calendar.video.interactable());

    calendar.popup.OnCollectRVButtonClicked();
    // The plain button is locked while the video runs, so the same day cannot be claimed a second
    // time.
    EXPECT_FALSE(calendar.collect.interactable());
    ASSERT_TRUE(channel->AnswerVideo(false));
    EXPECT_EQ(calendar.collects, std::vector<bool>{false});  // collected all the same, without the multiplier
    EXPECT_FALSE(calendar.root.activeSelf());
}

TEST_F(DailyRewardTest, ASkinDayHidesTheVideoAndClearEmptiesTheCallersList) {
    DailyRewardManager::SetTotalDays(3);
    Calendar calendar;
    // Nothing is stored, so the next day is index 0, which is the skin. With no amount to
    // multiply, the video button is hidden and the channel is not asked for an ad.
    const RewardList days = Days(3, 0);
    calendar.popup.Init(days, 2);
    EXPECT_FALSE(calendar.video.object().activeSelf());
    EXPECT_TRUE(calendar.popup.RewardViews()[0]->noConsumableOption->activeSelf());
    EXPECT_TRUE(channel->CallsTo("IsAdReady").empty());
    calendar.popup.OnCollectButtonClicked();
    EXPECT_EQ(calendar.collects, std::vector<bool>{false});

    calendar.popup.Clear();
    // The popup shares the caller's list and does not copy it, so Clear empties it for the caller
    // as well.
    EXPECT_TRUE(days->empty());
    EXPECT_TRUE(calendar.popup.RewardViews().empty());
    // Destroyed cells leave the world with the next step, so the count is taken after it.
    world.Step();
    EXPECT_EQ(engine::FindObjectsOfType<DailyRewardItemView>().size(), 0u);
    calendar.popup.Clear();  // nothing built: nothing to do
}

}  // namespace
