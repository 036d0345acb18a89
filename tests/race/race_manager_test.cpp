#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/testing/test_world.h"
#include "flow/data_manager.h"
#include "race/race_manager.h"
#include "tests/param_name.h"

namespace {

class Coordinator : public engine::Component, public TrackCoordinator {
public:
    GameMode CurrentGameMode() const override { return mode; }
    bool IsGameStarted() const override { return false; }
    GameMode mode = GameMode::Normal;
};

struct SettingsCase {
    const char* name;
    int raceNum;
    GameMode mode;
    int bots;
    float length;
    bool obstacles;
    bool boosters;
    friend void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.name; }
};

class RaceSettingsTest : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(RaceSettingsTest, RaceNumberAndModeSetBotsLengthAndFurniture) {
    const SettingsCase& c = GetParam();
    engine::testing::TestWorld world;
    DataManager::ResetState();
    engine::Object::Create("GameManager")->AddComponent<Coordinator>()->mode = c.mode;
    auto* race = engine::Object::Create("RaceManager")->AddComponent<RaceManager>();
    DataManager::GetRaceSettings().RaceNum = c.raceNum;
    race->GetRaceSettings();
    race->CalculateRaceHardness();
    EXPECT_EQ(race->BotsAmount, c.bots);
    EXPECT_EQ(race->SceneLength, c.length);
    EXPECT_EQ(race->ObstaclesEnabled, c.obstacles);
    EXPECT_EQ(race->BoostersEnabled, c.boosters);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RaceSettingsTest,
    ::testing::Values(SettingsCase{"race0", 0, GameMode::Normal, 3, 400.0f, false, false},
                      SettingsCase{"race1", 1, GameMode::Normal, 3, 1200.0f, false, false},
                      SettingsCase{"race2", 2, GameMode::Normal, 10, 1000.0f, true, true},
                      SettingsCase{"race57", 57, GameMode::Normal, 20, 2000.0f, true, true},
                      SettingsCase{"bowlingRace1", 1, GameMode::BowlingMode, 20, 1200.0f, false, true}),
    test_names::ByName());

TEST(RaceSettingsTest, OverwriteReplacesLengthAndBotsAndNewLayoutFollowsTheLastGeneratedRace) {
    engine::testing::TestWorld world;
    DataManager::ResetState();
    auto* race = engine::Object::Create("RaceManager")->AddComponent<RaceManager>();
    RaceSettings& record = DataManager::GetRaceSettings();
    record.RaceNum = 7;
    record.LastGeneratedRaceNum = 7;
    race->m_OverwriteHardness = true;
    race->m_SceneLengthOverwrite = 650.0f;
    race->m_BotsAmountOverwrite = 4;
    race->GetRaceSettings();
    race->CalculateRaceHardness();
    EXPECT_EQ(race->SceneLength, 650.0f);
    EXPECT_EQ(race->BotsAmount, 4);
    EXPECT_FALSE(race->m_GenerateNewScene);
    record.LastGeneratedRaceNum = 6;
    race->GetRaceSettings();
    EXPECT_TRUE(race->m_GenerateNewScene);
}

}  // namespace
