#include <climits>
#include <vector>

#include "race/race_manager.h"
#include "tests/flow/race_flow_fixture.h"

namespace {

constexpr std::size_t kLastTen = 10;  // results kept, the latest first
constexpr int kPlayer = -1;           // the player's id among the racers

class RaceResultsTest : public RaceFlowFixture {
protected:
    RaceResultsTest() { OpenMenu(); }

    RaceManager& race = *RaceManager::Instance();
    RaceSettings& record = DataManager::GetRaceSettings();
};

TEST_F(RaceResultsTest, TheStartFillsTheLastTenAndPutsThePlayerInTheField) {
    EXPECT_EQ(record.last10Plays->size(), kLastTen);
    // The first sort runs at the start: race 0's three bots stand ahead of the player, the last spawned furthest.
    EXPECT_EQ(race.CharactersPositions, (std::vector<int>{2, 1, 0, kPlayer}));
}

TEST_F(RaceResultsTest, AWonRaceAdvancesTheRaceAndTheEnvironment) {
    record.EnvironmentProgress = 4;
    DataManager::SetRaceSettings(record);
    race.UpdateLast10Plays(true, false);
    EXPECT_EQ(record.RaceNum, 1);
    EXPECT_EQ(record.EnvironmentProgress, 0);
    EXPECT_EQ(record.CurrentEnvironment, 1);
    EXPECT_EQ(record.CompletedEnvironment, 1);
    EXPECT_EQ(record.last10Plays->front(), true);
    EXPECT_EQ(record.last10Plays->size(), kLastTen);
    EXPECT_EQ(analytics->calls.back(), "Progression(complete, game:level:1, 0)");
}

TEST_F(RaceResultsTest, ARaceNumberAtItsMaximumStaysThere) {
    record.RaceNum = INT_MAX;
    record.EnvironmentProgress = INT_MAX;
    race.UpdateLast10Plays(true, false);
    EXPECT_EQ(record.RaceNum, INT_MAX);
    EXPECT_EQ(analytics->calls.back(), "Progression(complete, game:level:2147483647, 0)");
}

TEST_F(RaceResultsTest, TheLastEnvironmentWrapsAround) {
    record.EnvironmentProgress = 4;
    record.CurrentEnvironment = 14;
    record.CompletedEnvironment = 14;
    race.UpdateLast10Plays(true, false);
    EXPECT_EQ(record.CurrentEnvironment, 0);
    EXPECT_EQ(record.CompletedEnvironment, 15);
    EXPECT_TRUE(record.HasCompletedAllEnvironments);
}

TEST_F(RaceResultsTest, ALostRaceIsRecordedWithoutAdvancing) {
    race.GameOver();
    EXPECT_EQ(record.RaceNum, 0);
    EXPECT_EQ(record.EnvironmentProgress, 0);
    EXPECT_EQ(record.last10Plays->front(), false);
    EXPECT_EQ(record.last10Plays->size(), kLastTen);
}

TEST_F(RaceResultsTest, TheFinishPlaceComesFromTheRacerOrder) {
    race.CharactersPositions = {0, kPlayer, 1};
    race.RaceFinished(false);
    EXPECT_TRUE(race.IsRaceSuccess);
    EXPECT_FALSE(race.IsFirst);
    race.CharactersPositions = {kPlayer, 0};
    race.RaceFinished(false);
    EXPECT_TRUE(race.IsFirst);
}

}  // namespace
