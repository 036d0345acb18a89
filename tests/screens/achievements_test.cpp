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

namespace {

using namespace std::chrono_literals;

class AchievementsTest : public ::testing::Test {
protected:
    AchievementsTest() {
        GameTest::isEnabled = false;
        DataManager::ResetState();
        DataManager::GetShopSettings().purchasedSkins = std::vector<int>{};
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
    engine::Destroy(&shop->object());
    world.Step();
    achievements->RecGamePlayed();
    achievements->RecGamePlayed();
    EXPECT_EQ(record().totalGames, 2);
    EXPECT_EQ(*DataManager::GetShopSettings().purchasedSkins, std::vector<int>{}) << "nothing unlocked";
}

struct StreakCase {
    const char* name;
    std::chrono::hours sinceLastPlay;
    int consecutiveBefore;
    int consecutiveAfter;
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
    EXPECT_EQ(shop->IsOwned(3), GetParam().consecutiveAfter + 1 >= 3);
}

INSTANTIATE_TEST_SUITE_P(Table, StreakTest,
                         ::testing::Values(StreakCase{"nextDay", 30h, 1, 2, true},
                                           StreakCase{"dayMissed", 50h, 4, 0, true},
                                           StreakCase{"sameDay", 20h, 1, 1, false},
                                           StreakCase{"clockSetBack", -5h, 1, 1, false}),
                         test_names::ByName());

TEST_F(AchievementsTest, AFirstPlayOnlyStoresTheTime) {
    achievements->RecPlayConsecutiveDay();
    EXPECT_EQ(*record().lastPlayTime, engine::Clock::LocalNow().ToIso8601());
    EXPECT_EQ(record().totalConsecutive, 0);
}

TEST_F(AchievementsTest, CountersAtTheirMaximumStayThere) {
    const std::pair<int AchievementSettings::*, std::function<void()>> counters[] = {
        {&AchievementSettings::totalJumps, [this] { achievements->RecJump(); }},
        {&AchievementSettings::totalKills, [this] { achievements->RecKill(); }},
        {&AchievementSettings::totalFinishFirst, [this] { achievements->RecFinishedFirst(); }},
        {&AchievementSettings::totalRevives, [this] { achievements->RecRevived(); }},
        {&AchievementSettings::totalGames, [this] { achievements->RecGamePlayed(); }},
        {&AchievementSettings::totalConsecutive, [this] { achievements->RecPlayConsecutiveDay(); }},
    };
    record().lastPlayTime = engine::Clock::LocalNow().AddSeconds(-30.0 * 3600.0).ToIso8601();
    for (const auto& [counter, count] : counters) {
        record().*counter = INT_MAX;
        count();
        EXPECT_EQ(record().*counter, INT_MAX);
    }
}

}  // namespace
