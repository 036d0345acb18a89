/*
 * Checks how RaceManager turns a finished race into saved progress and a ranking. The tests write
 * a starting state straight into the race record or the racer order, call UpdateLast10Plays,
 * RaceFinished or GameOver, and read the same objects back. The menu is opened in the fixture's
 * constructor, so the race state is already prepared when a test body begins. The last test
 * follows the ranking on to the success view's rows and the source of the coin burst.
 */
#include <climits>
#include <vector>

#include "race/race_manager.h"
#include "screens/score_manager.h"
#include "screens/success_view.h"
#include "tests/flow/race_flow_fixture.h"

namespace {

constexpr std::size_t kLastTen = 10;  // results kept, the latest first
constexpr int kPlayer = -1;           // the player's id among the racers

class RaceResultsTest : public RaceFlowFixture {
protected:
    RaceResultsTest() { OpenMenu(); }

    // Both references are bound after the base fixture is built but before OpenMenu runs in the
    // constructor body. They refer to the live objects, so a change made by the race shows up in
    // them without another read.
    RaceManager& race = *RaceManager::Instance();
    RaceSettings& record = DataManager::GetRaceSettings();
};

TEST_F(RaceResultsTest, TheStartFillsTheLastTenAndPutsThePlayerInTheField) {
    EXPECT_EQ(record.last10Plays->size(), kLastTen);
    // The first sort runs at the start: race 0's three bots stand ahead of the player, the last spawned furthest.
    EXPECT_EQ(race.CharactersPositions, (std::vector<int>{2, 1, 0, kPlayer}));
}

TEST_F(RaceResultsTest, AWonRaceAdvancesTheRaceAndTheEnvironment) {
    // Four is the last step of an environment: one more win resets the progress to 0 and moves the
    // environment from 0 to 1.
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
    // Adding one to INT_MAX would overflow a signed int, so both counters start at the limit and
    // the race number has to stay there.
    record.RaceNum = INT_MAX;
    record.EnvironmentProgress = INT_MAX;
    race.UpdateLast10Plays(true, false);
    EXPECT_EQ(record.RaceNum, INT_MAX);
    EXPECT_EQ(analytics->calls.back(), "Progression(complete, game:level:2147483647, 0)");
}

TEST_F(RaceResultsTest, TheLastEnvironmentWrapsAround) {
    // 14 is the last environment index, so the next one wraps to 0, while the completed count
    // keeps rising to 15.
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
    // The player's index in the order is the finishing place: index 1 is second, a success but not
    // a first place.
    race.CharactersPositions = {0, kPlayer, 1};
    race.RaceFinished(false);
    EXPECT_TRUE(race.IsRaceSuccess);
    EXPECT_FALSE(race.IsFirst);
    race.CharactersPositions = {kPlayer, 0};
    // RaceManager takes a second finish here; the once-per-race rule is tested on the coordinator.
    race.RaceFinished(false);
    EXPECT_TRUE(race.IsFirst);
}

// The reward's coins fly from the player's row's coin icon; with more racers than rows and the player beyond them,
// from the view's off-board source.
TEST_F(RaceResultsTest, TheRewardsCoinsFlyFromThePlayersRowOrFromOffTheBoard) {
    SuccessView& view = *SuccessView::Instance();
    ASSERT_EQ(view.m_LeaderBoardPosUIs.size(), 10u);
    const Pelmak::UI::PonCurrencyExplosion& burst = *view.m_CoinFinishRewardContainer->ponCurrencyExplosion;
    ScoreManager& score = *ScoreManager::Instance();

    race.CharactersPositions = {0, 1, kPlayer};
    race.RaceFinished(false);
    engine::RectTransform* rowCoin = view.m_LeaderBoardPosUIs[2]->CoinTransform();
    // Rules out a missing icon, as two null pointers would make the comparison below pass.
    ASSERT_NE(rowCoin, nullptr);
    EXPECT_EQ(race.PlayerLeaderboardCoinTransform.get(), rowCoin);
    EXPECT_EQ(race.PlayerLeaderboardContainer.get(), view.m_LeaderBoardDock.get());
    score.FinishCollectClicked(1);
    EXPECT_EQ(burst.source.get(), rowCoin);

    // Eleven racers for ten rows: the player's index 10 is the first one without a row, so the
    // fallback source has to be taken.
    race.CharactersPositions = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, kPlayer};
    race.RaceFinished(false);
    ASSERT_NE(view.OffLeaderboardCoinSource.get(), nullptr);
    EXPECT_EQ(race.PlayerLeaderboardCoinTransform.get(), view.OffLeaderboardCoinSource.get());
    EXPECT_EQ(race.PlayerLeaderboardContainer.get(), view.m_LeaderBoardDock.get()) << "row 0's block";
    score.FinishCollectClicked(1);
    EXPECT_EQ(burst.source.get(), view.OffLeaderboardCoinSource.get());
}

}  // namespace
