/*
 * Checks how the bot manager turns a name list, a game mode and its tuning values into a field of
 * bots, and how it removes them again. Tuning is changed before SpawnBots, since names, flags,
 * offsets and speeds are dealt there; StartBots then puts the racers on the track. The name parser
 * is tested apart from any race, on literal text and on the packaged list.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "bot_fixture.h"
#include "engine/platform/resources.h"
#include "flow/data_manager.h"
#include "race/path_follower.h"

namespace race_test {
namespace {

// Blank lines are dropped and both line endings accepted, but a repeated name is kept: Mako
// appears twice in the result.
TEST(BotNames, TrimmedNonBlankLinesInFileOrder) {
    const std::vector<std::string> names = BotManager::ParseNames("  Mako\r\n\r\n   \t\r\n小龙 \nMako\r\nlast");
    EXPECT_EQ(names, (std::vector<std::string>{"Mako", "小龙", "Mako", "last"}));
    EXPECT_TRUE(BotManager::ParseNames("").empty());
    EXPECT_TRUE(BotManager::ParseNames("\n\r\n  \n").empty());
}

TEST(BotNames, PackagedListHoldsSixtyDistinctNames) {
    // A plain TEST has no fixture, so it makes its own world before loading the resource.
    engine::testing::TestWorld world;
    const auto text = engine::Resources::LoadText("names");
    ASSERT_TRUE(text);
    const std::vector<std::string> names = BotManager::ParseNames(*text);
    EXPECT_GE(std::set<std::string>(names.begin(), names.end()).size(), 60u);
}

using BotManagerTest = BotTest;

TEST_F(BotManagerTest, BotsOnlyInNormalAndBowlingRaces) {
    for (const auto& [mode, bots] : {std::pair{GameMode::Normal, 5}, std::pair{GameMode::BowlingMode, 5},
                                     std::pair{GameMode::TargetMode, 0}, std::pair{GameMode::Endless, 0}}) {
        coordinator->mode = mode;
        SpawnBots(5);
        // Also called in the modes that spawn no bots, so starting an empty field has to work.
        manager->StartBots();
        EXPECT_EQ(manager->BotsCount(), bots) << static_cast<int>(mode);
        manager->DeleteBots();
        world().Step(1);
    }
    EXPECT_TRUE(engine::FindObjectsOfType<BotController>().empty());
}

TEST_F(BotManagerTest, NamesAreUniqueWithinARace) {
    SpawnBots(20);
    std::set<std::string> names;
    for (int i = 0; i < 20; ++i) names.insert(Bot(i).nickname);
    EXPECT_EQ(names.size(), 20u);
    EXPECT_FALSE(names.contains(""));
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(Bot(i).flag) << i;
}

// Three names for seven bots: every name is dealt before any comes again, and no flags leaves bots flagless.
TEST_F(BotManagerTest, ShortNameListAndNoFlagsAreReused) {
    manager->cnNickNames = {"a", "b", "c"};
    manager->Flags.clear();
    SpawnBots(7);
    std::vector<std::string> first;
    for (int i = 0; i < 3; ++i) first.push_back(Bot(i).nickname);
    // Sorted because the dealing order is left open; only the first three bots together must cover
    // the whole list.
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, (std::vector<std::string>{"a", "b", "c"}));
    for (int i = 0; i < 7; ++i) {
        EXPECT_FALSE(Bot(i).nickname.empty()) << i;
        EXPECT_FALSE(Bot(i).flag) << i;
    }
}

TEST_F(BotManagerTest, BotsStartFromFourteenOneSpacingApart) {
    // Equal ends make the random spacing exactly 3, so the bots stand at 14, 17, 20 and 23.
    manager->BotsSpawnOffset = {3.0f, 3.0f};
    SpawnBots(4);
    manager->StartBots();
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(Bot(i).spawnOffset, 14.0f + 3.0f * static_cast<float>(i));
        EXPECT_NEAR(Racer(i).pathFollower->FollowerDistancePassed, 14.0f + 3.0f * static_cast<float>(i), 1e-3f);
        EXPECT_EQ(Bot(i).botIndex, i);
        EXPECT_TRUE(Bot(i).ControlEnabled);
        EXPECT_TRUE(Racer(i).characterStarted);
    }
}

// The density replaces the random spacing as a fixed gap: 14 + 15 = 29 for bot 1 and 14 + 30 = 44
// for bot 2.
TEST_F(BotManagerTest, MarketingBuildSpacesBotsByItsDensity) {
    coordinator->marketing = true;
    MarketingSettings settings = DataManager::GetMarketingSettings();
    settings.botsDensity = 15;
    DataManager::SetMarketingSettings(settings);
    SpawnBots(3);
    EXPECT_FLOAT_EQ(Bot(1).spawnOffset, 29.0f);
    EXPECT_FLOAT_EQ(Bot(2).spawnOffset, 44.0f);
}

TEST_F(BotManagerTest, SpeedsComeFromTheManagersRange) {
    manager->MinMaxSpeed = {2.0f, 4.0f};
    SpawnBots(10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_GE(Racer(i).DefaultSpeed, 2.0f) << i;
        EXPECT_LE(Racer(i).DefaultSpeed, 4.0f) << i;
        EXPECT_EQ(Racer(i).m_DifficultySpeed, 0.0f) << i;
    }
}

TEST_F(BotManagerTest, DeleteBotsTakesTheirFollowersOffTheTrack) {
    SpawnBots(3);
    manager->StartBots();
    world().Step(2);
    // Counted just before the deletion, so followers that belong to no bot cancel out and the
    // difference is exactly the three bots.
    const std::size_t riding = track->pathFollowers().size();
    manager->DeleteBots();
    world().Step(1);
    EXPECT_EQ(manager->BotsCount(), 0);
    EXPECT_EQ(track->pathFollowers().size(), riding - 3);
    EXPECT_TRUE(engine::FindObjectsOfType<BotController>().empty());
}

}  // namespace
}  // namespace race_test
