#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bot_fixture.h"
#include "engine/math/random.h"
#include "engine/math/random_source.h"
#include "flow/data_manager.h"
#include "race/char_position_indicator_controller.h"
#include "race/race_result_board.h"

namespace race_test {
namespace {

// Every draw gives the same word: 0 takes the low end of a range, UINT32_MAX the high end.
class FixedSource final : public engine::RandomSource {
public:
    explicit FixedSource(std::uint32_t word) : m_Word(word) {}
    std::uint32_t NextUInt() override { return m_Word; }

private:
    std::uint32_t m_Word;
};

// The race-won view's rows as the finish fills them.
class RecordingBoard : public engine::Component, public RaceResultBoard {
public:
    struct Row {
        bool shown = false;
        bool isPlayer = false;
        std::string nickname;
        int coins = 0;
        int kills = 0;
        bool mostKills = false;
    };
    std::vector<Row> rows = std::vector<Row>(5);

    int ResultRowCount() override { return static_cast<int>(rows.size()); }
    void ShowResultRow(int row, bool isPlayer, const std::string& nickname, int coins, int kills) override {
        rows[static_cast<std::size_t>(row)] = {true, isPlayer, nickname, coins, kills, false};
    }
    void HideResultRow(int row) override { rows[static_cast<std::size_t>(row)].shown = false; }
    void MarkMostKills(int row) override { rows[static_cast<std::size_t>(row)].mostKills = true; }
    void PlayRaceFinishedPanel(bool /*success*/) override {}
    engine::RectTransform* ResultRowCoinImage(int /*row*/) override { return nullptr; }
    engine::RectTransform* ResultRowContainer(int /*row*/) override { return nullptr; }
    engine::RectTransform* OffBoardCoinSource() override { return nullptr; }
};

// The player and bots of race 3, standing still at the distances a test gives, with the director running; every
// random draw takes the top of its range, so no land-ahead is drawn.
class DirectorBotsTest : public BotTest {
protected:
    DirectorBotsTest() {
        DataManager::ResetState();
        DataManager::GetRaceSettings().RaceNum = 3;
        engine::Random::SetSource(std::make_unique<FixedSource>(UINT32_MAX));
    }
    ~DirectorBotsTest() override { engine::Random::ResetSource(); }

    // A racer that does not follow keeps the distance it is given; the director reads it and moves it.
    static void Stand(CharController& racer, float distance) {
        racer.SetFollowOffset(distance);
        racer.pathFollower->FollowerDistancePassed = distance;
    }

    void Place(float playerDistance, const std::vector<float>& botDistances, int raceNum = 3) {
        DataManager::GetRaceSettings().RaceNum = raceNum;
        SpawnBots(static_cast<int>(botDistances.size()), raceNum);
        CharController& me = MakeRacer();
        player->InitPlayer();
        Stand(me, playerDistance);
        for (std::size_t i = 0; i < botDistances.size(); ++i) Stand(Racer(static_cast<int>(i)), botDistances[i]);
    }

    // Where the bot's follower stands on the chain, which a move changes before the follower measures it.
    float Distance(int bot) {
        const PathFollower& follower = *Racer(bot).pathFollower;
        return follower.TotalPassedTubesLength + static_cast<float>(follower.percent()) * follower.currentSplineLength();
    }

    // A player leading by `gap` for more than a second, more than 6 s after the race start.
    void ExpectPullUp(float gap, const std::vector<float>& expected) {
        Place(100.0f, {100.0f - gap, 100.0f - gap - 5.0f, 100.0f - gap - 10.0f});
        director->Init();
        EXPECT_EQ(director->CharactersPositions, (std::vector<int>{RaceManager::kPlayerId, 0, 1, 2}));
        world().StepSeconds(5.9);
        EXPECT_NEAR(Distance(0), 100.0f - gap, 1e-3f) << "not before 6 s";
        world().StepSeconds(0.4);
        for (int bot = 0; bot < 3; ++bot) {
            EXPECT_NEAR(Distance(bot), expected[static_cast<std::size_t>(bot)], 1e-3f) << "bot " << bot;
            EXPECT_FLOAT_EQ(Racer(bot).raceSpeed, player->characterController->raceSpeed + 10.0f);
        }
    }
};

// The nearest pursuer 20 behind: the second, third and fourth places go to 13, 19.5 and 26 behind the player.
TEST_F(DirectorBotsTest, ALeadingPlayerFarAheadPullsTheFieldUp) { ExpectPullUp(20.0f, {87.0f, 80.5f, 74.0f}); }

// 10 behind: nobody moves, but every bot gets the player's race speed + 10.
TEST_F(DirectorBotsTest, ALeadingPlayerCloseAheadOnlySpeedsTheFieldUp) { ExpectPullUp(10.0f, {90.0f, 85.0f, 80.0f}); }

// Past the opening races the player behind a leading bot gets its catch-up speed, and its follower the new
// total at every director step: steering into the water changes the speed it rides at.
TEST_F(DirectorBotsTest, SpeedControlPushesThePlayersSpeedWhileABotLeads) {
    Place(100.0f, {300.0f});
    CharController& me = *player->characterController;
    me.pathFollower->StartFollow();
    director->Init();
    world().StepSeconds(0.3);
    EXPECT_LT(director->PlayerLeaderDistanceHardness, 1.0f);
    EXPECT_FLOAT_EQ(me.raceSpeed, (1.0f - director->PlayerLeaderDistanceHardness) * director->m_MaxRaceDifferenceSpeed);
    const float atTheBottom = me.pathFollower->splineFollower->followSpeed;
    me.ControlCharacter(60.0f, 0.0f, false);
    world().StepSeconds(0.3);
    EXPECT_NE(me.pathFollower->splineFollower->followSpeed, atTheBottom);
    EXPECT_FLOAT_EQ(me.pathFollower->splineFollower->followSpeed, me.GetCurrentTotalSpeed());
}

// In race 0 the player rides at no race speed and the field at the player's pace until the jumper is done; then the
// player catches up, a bot past the first 50 units rides 1.5 under its own pace, and one within them keeps up with
// the player, or rides 1 over its own pace behind a player slower than 10.
TEST_F(DirectorBotsTest, TheOpeningHoldsThePlayerUntilTheJumperIsDone) {
    Place(40.0f, {300.0f, 30.0f}, 0);
    CharController& me = *player->characterController;
    me.FollowSpeed = 0.0f;
    me.DefaultSpeed = 20.0f;
    const auto followSpeed = [](const CharController& racer) {
        return racer.pathFollower->splineFollower->followSpeed;
    };
    director->m_MaxRaceDifferenceSpeed = 4.0f;
    director->Init();
    world().StepSeconds(0.3);
    EXPECT_FLOAT_EQ(me.raceSpeed, 0.0f) << "far behind the leader, still held";
    EXPECT_FLOAT_EQ(followSpeed(Racer(0)), 20.0f);
    EXPECT_FLOAT_EQ(followSpeed(Racer(1)), 20.0f);

    director->JumperBotJumped();
    world().StepSeconds(0.3);
    EXPECT_FLOAT_EQ(me.raceSpeed, 4.0f) << "the full catch-up a third of the track behind";
    EXPECT_FLOAT_EQ(Racer(0).raceSpeed, -1.5f);
    EXPECT_FLOAT_EQ(followSpeed(Racer(1)), 24.0f);
    me.DefaultSpeed = 2.0f;
    world().StepSeconds(0.3);
    EXPECT_FLOAT_EQ(Racer(1).raceSpeed, 1.0f) << "behind a player at 6";
}

// Every bot wears its name and flag; its label shows within two places of the player when the countdown ends and
// whenever the player's place changes.
TEST_F(DirectorBotsTest, BotLabelsShowNearThePlayer) {
    Place(100.0f, {200.0f, 150.0f, 120.0f, 90.0f, 80.0f, 60.0f, 50.0f});
    const auto shown = [this] {
        std::vector<bool> labels;
        for (int bot = 0; bot < 7; ++bot) {
            labels.push_back(Racer(bot).charPositionIndicatorController->Container->activeSelf());
        }
        return labels;
    };
    director->Init();
    ASSERT_EQ(player->currentRacePos, 3);
    director->CheckBotsNameVisibility();
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, true, true, true, false, false})) << "places 1 to 5 of 0 to 7";
    Stand(*player->characterController, 175.0f);
    world().StepSeconds(0.15);
    ASSERT_EQ(player->currentRacePos, 1);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, false, false, false, false}));

    const CharPositionIndicatorController& label = *Racer(4).charPositionIndicatorController;
    EXPECT_FALSE(Bot(4).nickname.empty());
    EXPECT_EQ(label.nickname->text, Bot(4).nickname);
    EXPECT_EQ(label.nickname2->text, Bot(4).nickname);
    EXPECT_EQ(label.flag->sharedMaterial()->mainTexture(), Bot(4).flag->texture);
}

// A pool finish ranks the player after the bots that finished by its time, one of the same time first.
TEST_F(DirectorBotsTest, APoolFinishRanksThePlayerAfterTheBotsAlreadyFinished) {
    Place(420.0f, {400.0f, 399.0f, 50.0f});
    director->Init();
    ASSERT_EQ(director->CharactersPositions.front(), RaceManager::kPlayerId) << "ahead by distance";
    player->RaceFinishTime = 30.0f;
    Bot(0).FinishedRace = true;
    Bot(0).RaceFinishTime = 29.0f;
    Bot(1).FinishedRace = true;
    Bot(1).RaceFinishTime = 30.0f;
    director->RaceFinished(true);
    EXPECT_EQ(director->CharactersPositions, (std::vector<int>{0, 1, RaceManager::kPlayerId, 2}));
    EXPECT_FALSE(director->IsFirst);
}

// A revive puts the bots that rode the tube at the player's jump back where they were; a bot in the air then
// stays where it is, and a snapshot bot beyond the race's bots is skipped.
TEST_F(DirectorBotsTest, AReviveRestoresTheBotsThatRodeTheTube) {
    Place(100.0f, {120.0f, 80.0f});
    director->Init();
    Racer(1).characterStatus = CharacterStatus::BumpedJump;
    director->RecordGameStatus();
    director->BotsStatusesAtJump.push_back({60.0f, CharacterStatus::OnTube, 3});
    ASSERT_EQ(director->BotsStatusesAtJump.size(), 3u);
    Stand(Racer(0), 300.0f);
    Stand(Racer(1), 90.0f);
    director->ReviveScene();
    EXPECT_NEAR(Distance(0), 120.0f, 1e-3f);
    EXPECT_NEAR(Distance(1), 90.0f, 1e-3f);
    EXPECT_EQ(director->CharactersPositions, (std::vector<int>{0, RaceManager::kPlayerId, 1}));
    EXPECT_EQ(Bot(0).currentRacePos, 0);
    EXPECT_EQ(player->currentRacePos, 1);
}

// Bot rows invent kills around the player's count (8 allows up to 6, 7 up to 4) and coins from them; the badge
// goes to the row with the most kills, the earlier one of equal counts.
TEST_F(DirectorBotsTest, TheFinishFillsARowPerRacerWithMadeUpBotKills) {
    auto* board = engine::Object::Create("Board")->AddComponent<RecordingBoard>();
    Place(100.0f, {400.0f, 399.0f, 50.0f});
    Bot(0).nickname = "Nico";
    director->Init();
    ASSERT_EQ(director->CharactersPositions, (std::vector<int>{0, 1, RaceManager::kPlayerId, 2}));
    struct Case {
        int playerKills;
        int botKills;
        int badgeRow;
    };
    for (const Case c : {Case{8, 6, 2}, Case{7, 4, 2}, Case{4, 4, 0}}) {
        board->rows.assign(5, {});
        player->characterController->KilledAmount = c.playerKills;
        director->RaceFinished(false);
        for (const int row : {0, 1, 3}) EXPECT_EQ(board->rows[static_cast<std::size_t>(row)].kills, c.botKills) << row;
        EXPECT_TRUE(board->rows[2].isPlayer);
        EXPECT_EQ(board->rows[2].kills, c.playerKills);
        EXPECT_EQ(board->rows[0].nickname, "Nico");
        EXPECT_FALSE(board->rows[4].shown) << "no fifth racer";
        for (int row = 0; row < 4; ++row) {
            EXPECT_EQ(board->rows[static_cast<std::size_t>(row)].mostKills, row == c.badgeRow) << "row " << row;
        }
    }
}

}  // namespace
}  // namespace race_test
