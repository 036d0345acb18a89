/*
 * Checks how played games, days, jumps and watched videos are counted, and how reaching a goal
 * unlocks a skin and announces it. The first fixture builds a small achievements manager and shop
 * on a fixed clock. Its tests call the recording methods and then read the result from two sides:
 * the saved record in DataManager and the shop's ownership. The later fixtures build on
 * ShopFixture instead, to check the achievement names and the unlock message, which is followed
 * through its animation by stepping the world. DataManager's state is static, so the first fixture
 * resets it before each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/platform/clock.h"
#include "engine/testing/test_world.h"
#include "flow/data_manager.h"
#include "flow/game_test.h"
#include "screens/achievements_manager.h"
#include "screens/shop_manager.h"
#include "tests/param_name.h"
#include "tests/screens/shop_fixture.h"

namespace {

using namespace std::chrono_literals;

// The shop and the counters are joined by position. The second number of an Achievement item is an
// index into the achievements list, so item 2 needs achievements[1] (two games played) and item 3
// needs achievements[2] (three days in a row). Moving an entry in either list changes what the
// tests unlock.
class AchievementsTest : public ::testing::Test {
protected:
    AchievementsTest() {
        // The flag is static and outlives the test; the destructor sets it to true again.
        GameTest::isEnabled = false;
        DataManager::ResetState();
        // An empty list rather than an unset one: the tests dereference purchasedSkins, even where
        // nothing was ever bought.
        DataManager::GetShopSettings().purchasedSkins = std::vector<int>{};
        // Noon with no offset from UTC makes LocalNow the same on every machine, so times can be
        // compared as exact ISO strings.
        world.clock().Set(engine::DateTime(2026, 3, 10, 12, 0, 0));
        world.clock().SetUtcOffset(0s);
        engine::World::BuildScope build(world.world());
        achievements = engine::Object::Create("AchievementsManager")->AddComponent<AchievementsManager>();
        achievements->achievements = {{AchievementTypes::Free, 0},
                                      {AchievementTypes::PlayXGames, 2},
                                      {AchievementTypes::Play3Consecutive, 3}};
        shop = engine::Object::Create("ShopManager")->AddComponent<ShopManager>();
        shop->shopItemsSettings = {{ShopItemSellType::Coins, 0, 0},
                                   {ShopItemSellType::Coins, 0, 300},
                                   {ShopItemSellType::Achievement, 1, 0},
                                   {ShopItemSellType::Achievement, 2, 0}};
    }
    ~AchievementsTest() override { GameTest::isEnabled = true; }

    AchievementSettings& record() { return DataManager::GetAchievementSettings(); }

    engine::testing::TestWorld world;
    AchievementsManager* achievements = nullptr;
    ShopManager* shop = nullptr;
};

// Item 0 costs nothing and is owned once the shop is initialised. Item 2 follows with the second
// game, when totalGames reaches its goal of 2. The third game passes the goal again and must not
// add a second 2 to the list.
TEST_F(AchievementsTest, FreeItemsAreOwnedAndCountersUnlockTheirSkins) {
    shop->InitShop();
    EXPECT_TRUE(shop->IsOwned(0));
    EXPECT_FALSE(shop->IsOwned(1)) << "it costs coins";
    achievements->RecGamePlayed();
    EXPECT_FALSE(shop->IsOwned(2));
    achievements->RecGamePlayed();
    EXPECT_TRUE(shop->IsOwned(2));
    EXPECT_EQ(record().totalGames, 2);
    achievements->RecGamePlayed();
    EXPECT_EQ(*DataManager::GetShopSettings().purchasedSkins, (std::vector<int>{0, 2})) << "unlocked once";
}

// The counters know no shop: one that is gone no longer hears them, and counting goes on.
TEST_F(AchievementsTest, CountersGoOnWithoutTheShop) {
    // The shop pointer dangles from here on, so the rest of the test reads only the saved data.
    engine::Destroy(&shop->object());
    world.Step();
    achievements->RecGamePlayed();
    achievements->RecGamePlayed();
    EXPECT_EQ(record().totalGames, 2);
    EXPECT_EQ(*DataManager::GetShopSettings().purchasedSkins, std::vector<int>{}) << "nothing unlocked";
}

struct StreakCase {
    const char* name;
    // Negative when the last play lies in the future: -5h stores 17:00 for a present of 12:00.
    std::chrono::hours sinceLastPlay;
    int consecutiveBefore;
    // The counter holds the days after the first, so 2 stands for three days in a row.
    int consecutiveAfter;
    // True when the stored time becomes the present one; otherwise the old time must stay, so that
    // the hours already passed still count towards the next day.
    bool timeMoves;
};

class StreakTest : public AchievementsTest, public ::testing::WithParamInterface<StreakCase> {};

TEST_P(StreakTest, TheDailyStreakCountsWholeDaysSinceTheLastPlay) {
    const engine::DateTime last = engine::Clock::LocalNow().AddSeconds(
        -std::chrono::duration<double>(GetParam().sinceLastPlay).count());
    record().lastPlayTime = last.ToIso8601();
    record().totalConsecutive = GetParam().consecutiveBefore;
    achievements->RecPlayConsecutiveDay();
    EXPECT_EQ(record().totalConsecutive, GetParam().consecutiveAfter);
    EXPECT_EQ(*record().lastPlayTime, GetParam().timeMoves ? engine::Clock::LocalNow().ToIso8601() : last.ToIso8601());
    // The + 1 turns the counter into days: after "nextDay" it is 2, so 2 + 1 reaches the three
    // days of item 3, while a counter of 1 gives only two days.
    EXPECT_EQ(shop->IsOwned(3), GetParam().consecutiveAfter + 1 >= 3);
}

// Whole days are spans of 24 hours, not calendar dates. 30h is one day and extends the streak, 50h
// is two and resets it to 0. 20h is none, although from noon it reaches back to 16:00 on the day
// before.
INSTANTIATE_TEST_SUITE_P(Table, StreakTest,
                         ::testing::Values(StreakCase{"nextDay", 30h, 1, 2, true},
                                           StreakCase{"dayMissed", 50h, 4, 0, true},
                                           StreakCase{"sameDay", 20h, 1, 1, false},
                                           StreakCase{"clockSetBack", -5h, 1, 1, false}),
                         test_names::ByName());

// With no stored time there is nothing to measure from, so the counter stays at 0, which already
// stands for one day.
TEST_F(AchievementsTest, AFirstPlayOnlyStoresTheTime) {
    achievements->RecPlayConsecutiveDay();
    EXPECT_EQ(*record().lastPlayTime, engine::Clock::LocalNow().ToIso8601());
    EXPECT_EQ(record().totalConsecutive, 0);
}

TEST_F(AchievementsTest, CountersAtTheirMaximumStayThere) {
    // Each counter is paired with the call that raises it, as a pointer to member, so one loop can
    // fill, raise and read them all.
    const std::pair<int AchievementSettings::*, std::function<void()>> counters[] = {
        {&AchievementSettings::totalJumps, [this] { achievements->RecJump(); }},
        {&AchievementSettings::totalKills, [this] { achievements->RecKill(); }},
        {&AchievementSettings::totalFinishFirst, [this] { achievements->RecFinishedFirst(); }},
        {&AchievementSettings::totalRevives, [this] { achievements->RecRevived(); }},
        {&AchievementSettings::totalGames, [this] { achievements->RecGamePlayed(); }},
        {&AchievementSettings::totalConsecutive, [this] { achievements->RecPlayConsecutiveDay(); }},
    };
    // 30 hours make one whole day, so the streak call gets as far as raising its counter. Without
    // a stored time it would only save the time, and the maximum would not be put to the test.
    record().lastPlayTime = engine::Clock::LocalNow().AddSeconds(-30.0 * 3600.0).ToIso8601();
    for (const auto& [counter, count] : counters) {
        record().*counter = INT_MAX;
        count();
        EXPECT_EQ(record().*counter, INT_MAX);
    }
}

struct NameCase {
    const char* name;
    AchievementTypes type;
    int goal;
    std::string expected;
};

// ShopFixture is not a gtest class itself, so the test base is added beside it; StreakTest
// inherits one already and adds only the parameter interface.
class AchievementNameTest : public shop_testing::ShopFixture,
                            public ::testing::TestWithParam<NameCase> {};

TEST_P(AchievementNameTest, TheGoalOrTheDaysStandForTheCapitalX) {
    EXPECT_EQ(achievements->GetAchievementName({GetParam().type, GetParam().goal}), GetParam().expected);
}

// The day rows pass a goal of 9 to show that their number comes from the type and not from the
// goal. Free and a value outside the enum give an empty name.
INSTANTIATE_TEST_SUITE_P(
    Table, AchievementNameTest,
    ::testing::Values(NameCase{"kills", AchievementTypes::DoXKills, 10, "Knock out 10 racers"},
                      NameCase{"jumps", AchievementTypes::JumpXTimes, 7, "Jump 7 times"},
                      NameCase{"revives", AchievementTypes::ReviveXTimes, 2, "Revive 2 times"},
                      NameCase{"videos", AchievementTypes::WatchXRewarded, 3, "Watch 3 videos"},
                      NameCase{"twoDays", AchievementTypes::Play2Consecutive, 9, "Play 2 days in a row"},
                      NameCase{"threeDays", AchievementTypes::Play3Consecutive, 9, "Play 3 days in a row"},
                      NameCase{"sevenDays", AchievementTypes::Play7Consecutive, 9, "Play 7 days in a row"},
                      NameCase{"free", AchievementTypes::Free, 5, ""},
                      NameCase{"outOfRange", static_cast<AchievementTypes>(42), 5, ""}),
    test_names::ByName());

class AchievementMessageTest : public shop_testing::ShopFixture, public ::testing::Test {
protected:
    AchievementMessageTest() { world.Step(); }  // the shop binds its tiles
    const ShopItemSettings& item(int index) { return shop->shopItemsSettings[static_cast<std::size_t>(index)]; }
    float panelScale() { return message->m_UnlockedMessageContainer->object().transform().localScale().x; }
};

TEST_F(AchievementMessageTest, VideosAreCountedPerItem) {
    for (int index : {5, 5, 7}) achievements->RecRewardedVideo(item(index));
    EXPECT_EQ(achievements->GetRewardedVideos(item(5)), 2);
    EXPECT_EQ(achievements->GetRewardedVideos(item(7)), 1);
    EXPECT_EQ(achievements->GetRewardedVideos(item(3)), 0);
    // The current value of a video goal depends on the item: item 5 has two videos, though three
    // were watched in all.
    EXPECT_EQ(achievements->GetAchievementCurentValue({AchievementTypes::WatchXRewarded, 2}, item(5)), 2);
}

// After 0.3 s the first message is more than half grown. The second must start again from small,
// so 0.1 s later the scale is below one half. A further 0.5 s completes the growth, and 3.5 s more
// cover the hold and the shrinking.
TEST_F(AchievementMessageTest, ASecondUnlockRestartsTheMessageWithItsTexts) {
    achievements->ItemUnlockedMessage(item(3));
    world.Step(3, 0.1);
    EXPECT_GT(panelScale(), 0.5f);
    achievements->ItemUnlockedMessage(item(4));
    world.Step(1, 0.1);
    EXPECT_LT(panelScale(), 0.5f) << "growing again";
    EXPECT_EQ(message->m_UnlockedAchievementName->text(), "Knock out 4 racers");
    EXPECT_EQ(message->m_UnlockedSkinName->text(), "skin_4");
    world.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(panelScale(), 1.0f);
    EXPECT_TRUE(message->IsVisible());
    world.StepSeconds(3.5);
    EXPECT_FALSE(message->IsVisible()) << "shrunk and hidden after its 3 s hold";
    EXPECT_FLOAT_EQ(panelScale(), 0.0f);
}

// The name lookup must survive the loss of the localization object, giving an empty string and a
// log entry.
TEST_F(AchievementMessageTest, ANameWithoutLocalizationIsEmptyAndLogged) {
    engine::Destroy(&PelmakPackages::Tool::Localization::Instance()->object());
    world.Step();
    EXPECT_EQ(achievements->GetAchievementName({AchievementTypes::ReviveXTimes, 3}), "");
    EXPECT_TRUE(world.log().Contains("Localization : Null : "));
}

}  // namespace
