/*
 * Checks how RaceManager turns the saved race record, the game mode and its overwrite fields into
 * bot count, track length and furniture, and how its running routines sort racers, restore a jump
 * and stop. The settings tests use a bare world and keep one order: reset DataManager, write the
 * record, call GetRaceSettings, then CalculateRaceHardness, then read the results. The director
 * tests put a real player on a track and step the world. DataManager is reached through static
 * calls, so its reset keeps one test's record out of the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/object.h"
#include "engine/platform/app_folders.h"
#include "engine/platform/preferences.h"
#include "engine/testing/test_world.h"
#include "flow/data_manager.h"
#include "race/race_manager.h"
#include "race_fixture.h"
#include "tests/param_name.h"

namespace {

class Coordinator : public engine::Component, public TrackCoordinator {
public:
    GameMode CurrentGameMode() const override { return mode; }
    bool IsGameStarted() const override { return false; }
    GameMode mode = GameMode::Normal;
};

// One row of the table: raceNum and mode go in, the four fields after them are the expected
// results. GoogleTest finds PrintTo by argument lookup and prints the row's name in a failure.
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
    // GetRaceSettings returns a reference, so this changes the live record; it has to happen
    // before the race reads it.
    DataManager::GetRaceSettings().RaceNum = c.raceNum;
    race->GetRaceSettings();
    race->CalculateRaceHardness();
    EXPECT_EQ(race->BotsAmount, c.bots);
    EXPECT_EQ(race->SceneLength, c.length);
    EXPECT_EQ(race->ObstaclesEnabled, c.obstacles);
    EXPECT_EQ(race->BoostersEnabled, c.boosters);
}

// The two race 1 rows differ only in mode: bowling raises the bots from 3 to 20 and turns boosters
// on, while the length stays 1200 and obstacles stay off.
INSTANTIATE_TEST_SUITE_P(
    Table, RaceSettingsTest,
    ::testing::Values(SettingsCase{"race0", 0, GameMode::Normal, 3, 400.0f, false, false},
                      SettingsCase{"race1", 1, GameMode::Normal, 3, 1200.0f, false, false},
                      SettingsCase{"race2", 2, GameMode::Normal, 10, 1000.0f, true, true},
                      SettingsCase{"race57", 57, GameMode::Normal, 20, 2000.0f, true, true},
                      SettingsCase{"bowlingRace1", 1, GameMode::BowlingMode, 20, 1200.0f, false, true}),
    test_names::ByName());

// TEST derives from the plain GoogleTest base, not from the parameterised class of this name; the
// table's suite runs as Table/RaceSettingsTest, so the two don't clash.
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
    // Race 7 with a last generated race of 6 needs a new layout, while 7 with 7 did not.
    // GetRaceSettings alone updates this flag.
    record.LastGeneratedRaceNum = 6;
    race->GetRaceSettings();
    EXPECT_TRUE(race->m_GenerateNewScene);
}

// A race holds at most 20 bots, whatever a hand-edited record asks; outside a capture build race 57 has its own 20.
TEST(RaceSettingsTest, AMarketingBuildTakesItsBotCountFromTheMarketingRecord) {
    struct Case {
        bool marketing;
        int saved;
        int bots;
    };
    // A saved 25 is cut to 20 and a saved -3 is raised to 0. The length expected below is 2000 in
    // every case, so the marketing record moves the bots alone.
    for (const Case& c : {Case{true, 6, 6}, Case{true, 25, 20}, Case{true, -3, 0}, Case{false, 6, 20}}) {
        engine::testing::TestWorld world;
        DataManager::ResetState();
        engine::Object::Create("GameManager")->AddComponent<race_test::TestCoordinator>()->marketing = c.marketing;
        auto* race = engine::Object::Create("RaceManager")->AddComponent<RaceManager>();
        DataManager::GetMarketingSettings().botsAmount = c.saved;
        DataManager::GetRaceSettings().RaceNum = 57;
        race->GetRaceSettings();
        race->CalculateRaceHardness();
        EXPECT_EQ(race->BotsAmount, c.bots) << c.saved << (c.marketing ? " saved in a capture build" : " saved");
        EXPECT_EQ(race->SceneLength, 2000.0f);
    }
}

TEST(RaceHardnessTest, RecentWinsAndTheGapToTheLeaderSetTheHardness) {
    // The points lie on 0.6 plus 0.04 per win: 7 wins give 0.6 + 0.28 = 0.88.
    for (const auto& [wins, hardness] : {std::pair{0, 0.6f}, std::pair{7, 0.88f}, std::pair{10, 1.0f}}) {
        EXPECT_NEAR(RaceManager::DefaultHardnessOf(wins), hardness, 1e-6f) << wins << " wins";
    }
    // Hardness falls in a straight line from 1 at no gap to 0 at 0.15, so 0.075 gives 0.5; a gap
    // of 0.4 stays at 0 instead of going negative.
    for (const auto& [gap, hardness] :
         {std::pair{0.0f, 1.0f}, std::pair{0.075f, 0.5f}, std::pair{0.15f, 0.0f}, std::pair{0.4f, 0.0f}}) {
        EXPECT_NEAR(RaceManager::LeaderDistanceHardnessOf(gap), hardness, 1e-6f) << "a gap of " << gap;
    }
}

// The player alone on a 600-unit chain with the director of the race.
class RaceDirectorTest : public race_test::RaceTest {
protected:
    RaceDirectorTest() {
        DataManager::ResetState();
        BuildChain({{300.0f}, {300.0f}});
        racer = &MakeRacer();
        player->InitPlayer();
        player->StartPlayer();
        director = engine::Object::Create("RaceManager")->AddComponent<RaceManager>();
    }

    // The sort's broadcast puts a misplaced player back at its place within 0.1 s.
    bool SortRuns() {
        // A lone racer can't be fifth, so the 4 survives unless a sort corrects it. Seven frames
        // of 1/60 s last about 0.117 s, just past the 0.1 s limit.
        player->SetRacePosition(4);
        world().Step(7);
        return player->currentRacePos == 0;
    }

    CharController* racer = nullptr;
    RaceManager* director = nullptr;
};

TEST_F(RaceDirectorTest, InitTakesEachRoutinesFirstStepAtOnce) {
    // Seven wins in eight results. The two padded entries must count as losses: as wins they would
    // make nine and a hardness of 0.96.
    DataManager::GetRaceSettings().last10Plays = std::vector<bool>{true, true, false, true, true, true, true, true};
    director->Init();
    EXPECT_EQ(director->CharactersPositions, std::vector<int>{RaceManager::kPlayerId});
    EXPECT_EQ(player->currentRacePos, 0) << "sorted and told";
    EXPECT_NEAR(director->RaceDefaultHardness, 0.88f, 1e-6f) << "7 wins, padded to ten results";
    EXPECT_EQ(DataManager::GetRaceSettings().last10Plays->size(), 10u);
    EXPECT_TRUE(SortRuns());
    director->StopRaceManager();
    EXPECT_FALSE(SortRuns());
}

// A revive takes the player back to its last jump and its place there, and the routines the knock-out stopped
// run again; a player never placed when it jumped keeps the order.
TEST_F(RaceDirectorTest, AReviveReturnsToTheJumpAndRestartsTheRoutines) {
    director->Init();
    world().StepSeconds(1.0);
    const float atJump = racer->pathFollower->FollowerDistancePassed;
    // The racer must have moved well away from the start, or a return to the jump would look the
    // same as a return to the beginning.
    ASSERT_GT(atJump, 10.0f);
    director->RecordGameStatus();
    EXPECT_EQ(director->PlayerRacePosBeforeJump, 0);
    // Another second of riding takes the player past the recorded distance, so the match after the
    // revive shows a real move back.
    world().StepSeconds(1.0);
    racer->StopCharacter();
    director->StopRaceManager();
    director->ReviveScene();
    EXPECT_NEAR(racer->pathFollower->FollowerDistancePassed, atJump, 1e-3f);
    EXPECT_EQ(director->CharactersPositions, std::vector<int>{RaceManager::kPlayerId});
    EXPECT_TRUE(SortRuns());

    director->PlayerRacePosBeforeJump = -1;
    // The routines are running again after the first revive, so they are stopped once more;
    // otherwise the last SortRuns would pass even if this revive restarted nothing.
    director->StopRaceManager();
    director->ReviveScene();
    EXPECT_EQ(director->CharactersPositions, std::vector<int>{RaceManager::kPlayerId});
    EXPECT_TRUE(SortRuns());
}

// The saved race record is forgotten, so the next start makes a new one with its defaults, and the game quits.
TEST_F(RaceDirectorTest, ResetDataForgetsTheRaceRecordAndQuits) {
    // This is a copy, unlike the references used above, so the change reaches the stored record
    // only through SetRaceSettings.
    RaceSettings record = DataManager::GetRaceSettings();
    record.RaceNum = 6;
    DataManager::SetRaceSettings(record);
    // Without a saved key here, its absence after ResetData would prove nothing.
    ASSERT_TRUE(engine::Preferences::HasKey("RaceSettings"));
    director->ResetData();
    EXPECT_FALSE(engine::Preferences::HasKey("RaceSettings"));
    EXPECT_TRUE(engine::AppFolders::QuitRequested());
    // Dropping the state in memory and adding a new DataManager plays the next start; race 0 then
    // shows that the saved 6 is gone.
    DataManager::ResetState();
    engine::Object::Create("Data")->AddComponent<DataManager>();
    EXPECT_EQ(DataManager::GetRaceSettings().RaceNum, 0);
}

}  // namespace
