/*
 * Covers the stretch from the open menu to a running race: the intro hold, the nickname, the
 * countdown, the instruction box and what development mode leaves out. Tests open the menu, set up
 * the mode or flag under test, and tap start; the scripted player replaces the taps in two of
 * them. The parameterised suites run one body over several cases, whose structs carry both the
 * input and the expected result. Timing is checked in game time, so it has to scale with the time
 * scale.
 */
#include <algorithm>
#include <vector>

#include "content/autoplay_start.h"
#include "flow/racing_lights_controller.h"
#include "race/camera_controller.h"
#include "race/race_manager.h"
#include "screens/score_manager.h"
#include "tests/flow/race_flow_fixture.h"
#include "tests/param_name.h"

namespace {

class RaceStartTest : public RaceFlowFixture {};

TEST_F(RaceStartTest, TheIntroHoldsThePlayerUntilTheStart) {
    OpenMenu();
    // Thirty frames give the racer time to drift if the intro did not hold it.
    world.Step(30);
    EXPECT_FALSE(playerFollower().isFollowing());
    EXPECT_FALSE(player().ControlEnabled);
    // Touch is already active while the player's control is off, so the two flags are checked
    // apart.
    EXPECT_TRUE(touch().TouchActive);
    const engine::Transform& rig = CameraController::Instance()->transform();
    EXPECT_NEAR(glm::distance(rig.position(), engine::Vector3(3.66f, 2.59f, -2.41f)), 0.0f, 1e-4f)
        << "the camera holds the intro pose until the start";
}

TEST_F(RaceStartTest, TheStartControlSavesTheFilteredNickname) {
    OpenMenu();
    // Three characters go in and four asterisks come out, so the mask does not keep the length of
    // the name.
    menu().m_InputField->SetText("大笨蛋");
    TapStart();
    EXPECT_EQ(DataManager::GetNickName(), "****");
    // Compares the whole list, so a second pulse or one of another kind fails too.
    EXPECT_EQ(haptics->played, (std::vector<engine::HapticKind>{engine::HapticKind::LightImpact}));
}

TEST_F(RaceStartTest, TheScriptedPlayerStartsEveryRaceFromTheMenu) {
    // Called once for both races: the script has to start the second one by itself when the menu
    // returns.
    content::StartAutoplayRaces();
    ASSERT_TRUE(world.StepUntil([] { return GameManager::GameStarted; }, 300));
    coordinator().RaceFinished(false);
    coordinator().RestartContinueBtnClick();
    ASSERT_TRUE(world.StepUntil([] { return GameManager::GameStarted; }, 300));
    // Each start from the menu counts one session, so two starts make 2.
    EXPECT_EQ(DataManager::GetGameSettings().SessionCount, 2);
}

struct AutoplayCollectCase {
    const char* name;
    bool videoReady;
    int multiplier;  // of the race total the collect pays
    // GoogleTest finds this by argument lookup and prints the name in place of the raw bytes of
    // the struct.
    friend void PrintTo(const AutoplayCollectCase& c, std::ostream* os) { *os << c.name; }
};

class AutoplayRacesTest : public RaceFlowFixture, public ::testing::WithParamInterface<AutoplayCollectCase> {};

// Alone, as `--autoplay` runs it: the scripted player rides race 0 into the pool, takes the collect the won view
// offers (the doubling video, watched, when one is ready), waits for the coins to land and goes on to race 1.
TEST_P(AutoplayRacesTest, RidesARaceThroughTheWonViewIntoTheNext) {
    // Made ready before the script starts, so the video is there when the won view chooses its
    // offer.
    if (GetParam().videoReady) channel->readyAds.insert("double_mfzs");
    content::StartAutoplayRaces();
    ASSERT_TRUE(world.StepUntil([] { return GameManager::GameStarted; }, 300));
    const int before = DataManager::GetGems();
    // At 60 frames a second this allows two minutes for the ride.
    ASSERT_TRUE(world.StepUntil([] { return !GameManager::GameStarted; }, 60 * 120)) << "race 0 ends";
    ASSERT_TRUE(world.StepUntil([] { return Shown<SuccessView>(); }, 600)) << "race 0 is won";
    // Taken once the success view is shown, when the race is over, and before the script's collect
    // is checked against it.
    const int raceTotal = ScoreManager::Instance()->m_TotalCurrentSessionCollectedCoins;
    // The player's ranking row is at its place among race 0's four racers and shows the race total; no fifth row.
    const std::vector<int>& order = RaceManager::Instance()->CharactersPositions;
    ASSERT_EQ(order.size(), 4u);
    // The distance from the front is the place: in {2, -1, 1, 0} the player, -1, is at index 1 and
    // so in the second row.
    const auto playerEntry = std::find(order.begin(), order.end(), RaceManager::kPlayerId);
    const auto place = static_cast<std::size_t>(playerEntry - order.begin());
    const auto& rows = SuccessView::Instance()->m_LeaderBoardPosUIs;
    // There has to be a row beyond the four racers, because rows[4] is read below to prove that it
    // is hidden.
    ASSERT_GT(rows.size(), order.size());
    EXPECT_TRUE(rows[place]->isplayer);
    EXPECT_EQ(rows[place]->Nickname->text(), "玩家");
    EXPECT_EQ(rows[place]->CoinsAmount->text(), std::to_string(raceTotal));
    EXPECT_FALSE(rows[order.size()]->object().activeSelf());
    int videos = 0;
    const bool next = world.StepUntil(
        [&] {
            // Asked on each frame, since the moment the script opens the video is not known here.
            // It counts just the frames on which a waiting video was answered.
            if (channel->AnswerVideo(true)) ++videos;
            return GameManager::GameStarted;
        },
        60 * 60);
    ASSERT_TRUE(next) << "race 1 starts from the won view";
    EXPECT_EQ(DataManager::GetRaceSettings().RaceNum, 1);
    EXPECT_EQ(videos, GetParam().videoReady ? 1 : 0);
    // With a race total of 60, the plain collect adds 60 and the doubled one 120.
    EXPECT_EQ(DataManager::GetGems(), before + GetParam().multiplier * raceTotal);
}

INSTANTIATE_TEST_SUITE_P(Collects, AutoplayRacesTest,
                         ::testing::Values(AutoplayCollectCase{"Plain", false, 1},
                                           AutoplayCollectCase{"DoubledByVideo", true, 2}),
                         test_names::ByName());

struct CountdownCase {
    const char* name;
    float timeScale;
    friend void PrintTo(const CountdownCase& c, std::ostream* os) { *os << "time scale " << c.timeScale; }
};

class CountdownTest : public RaceFlowFixture, public ::testing::WithParamInterface<CountdownCase> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so it can already be passed
    // to the base, which takes the time scale at construction.
    CountdownTest() : RaceFlowFixture({.timeScale = GetParam().timeScale}) {}
};

// Every number shows for 0.6 times the time scale in seconds of game time, and the racers start with "开始".
TEST_P(CountdownTest, CountsThreeTwoOneThenStartsTheRace) {
    constexpr float kStepSeconds = 0.6f;
    const float scale = GetParam().timeScale;
    const float frame = scale / 60.0f;  // game seconds per frame
    OpenMenu();
    TapStart();
    // Taken right after the tap, when "3" is on screen, so the times below are measured from the
    // first number.
    const float start = engine::Time::time();
    // Hides the fixture's Shown template inside this test, where the name stands for one text and
    // the time it appeared.
    struct Shown {
        std::string text;
        float at;
    };
    std::vector<Shown> shown{{CounterText(), 0.0f}};
    bool startedWithStartText = false;
    bool heldDuringCount = !playerFollower().isFollowing();
    // Used as a probe on each frame, not just as a wait: it records a text when it changes and
    // ends when the countdown routine does.
    world.StepUntil([&] {
        if (CounterText() != shown.back().text) {
            shown.push_back({CounterText(), engine::Time::time() - start});
            if (CounterText() == kStartLabel) {
                // Looked at on the very frame the label appears, so following and control must
                // both be on by then.
                startedWithStartText = playerFollower().isFollowing() && player().ControlEnabled;
            }
        } else if (CounterText() != kStartLabel && playerFollower().isFollowing()) {
            startedWithStartText = false;
        }
        return !coordinator().IsCountdownRunning();
    });
    ASSERT_EQ(shown.size(), 4u);
    const char* texts[] = {"3", "2", "1", kStartLabel};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].text, texts[i]);
        // At full speed the texts are due at 0, 0.6, 1.2 and 1.8 seconds, at half speed at 0, 0.3,
        // 0.6 and 0.9. A change is seen only on a frame, hence one frame of tolerance.
        EXPECT_NEAR(shown[i].at, kStepSeconds * scale * static_cast<float>(i), frame + 1e-4f);
    }
    EXPECT_TRUE(heldDuringCount && startedWithStartText) << "the racers start with the start text, and not before";
    EXPECT_TRUE(CameraOnPlayerFollower()) << "the camera holds the racer from the start control on";
    EXPECT_FALSE(gameView().m_Countdown->activeSelf());
    EXPECT_FALSE(CameraController::Instance()->m_RacingLights->object().activeSelf());
    // The countdown must leave the time scale as it found it.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), scale);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, CountdownTest,
                         ::testing::Values(CountdownCase{"fullSpeed", 1.0f}, CountdownCase{"halfSpeed", 0.5f}),
                         test_names::ByName());

struct InstructionsCase {
    const char* name;
    GameMode mode;
    bool shown;
    friend void PrintTo(const InstructionsCase& c, std::ostream* os) { *os << c.name; }
};

class InstructionsTest : public RaceFlowFixture, public ::testing::WithParamInterface<InstructionsCase> {};

// The instruction box belongs to the target mode; every other race starts without it.
TEST_P(InstructionsTest, TheStartShowsTheInstructionsInTargetModeOnly) {
    OpenMenu();
    // Set between the menu and the tap, because the start is what decides whether the box is
    // shown.
    coordinator().SetGameMode(GetParam().mode);
    TapStart();
    const engine::CanvasGroup& box = *gameView().m_InstructionBox;
    // Looks at the whole hierarchy, so a box switched on under a hidden parent does not pass as
    // shown.
    EXPECT_EQ(box.object().activeInHierarchy(), GetParam().shown);
    EXPECT_EQ(box.alpha, GetParam().shown ? 1.0f : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Modes, InstructionsTest,
                         ::testing::Values(InstructionsCase{"normal", GameMode::Normal, false},
                                           InstructionsCase{"endless", GameMode::Endless, false},
                                           InstructionsCase{"bowling", GameMode::BowlingMode, false},
                                           InstructionsCase{"target", GameMode::TargetMode, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DevModeCase {
    const char* name;
    bool isDevMode;
    int banners;      // requested by the menu routine and the menu's opening
    int levelStarts;  // reported by the start control
};

class DevModeTest : public RaceFlowFixture, public ::testing::WithParamInterface<DevModeCase> {};

TEST_P(DevModeTest, DevelopmentModeRequestsNoBannerAndReportsNoLevelStart) {
    // Has to be set before the menu opens, as the menu routine already requests a banner.
    coordinator().isDevMode = GetParam().isDevMode;
    OpenMenu();
    // The configuration chain ends in a scene reset; one that runs at the menu is a menu routine of its own.
    ASSERT_TRUE(world.StepUntilReal([this] { return world.log().Contains("[GameManager.RunConfigSceneReset]") ||
                                                    world.log().Contains("stands for the configuration's"); },
                                    15.0));
    // If the scene reset started another menu routine, this waits for that menu, so the tap does
    // not land on the loading screen.
    OpenMenu();
    ASSERT_TRUE(world.StepUntil([this] { return !LoadingView::Instance()->IsVisible(); }, 600));
    TapStart();
    // Whether the reset rebuilds the scene at the menu depends on timing, so the log tells how
    // many menus were built.
    const int rebuiltAtTheMenu = world.log().Count("[GameManager.RunConfigSceneReset] rebuilding");
    // In play mode one rebuild gives 2 * (1 + 1) = 4 banner requests and none gives 2; in
    // development mode the product stays 0.
    EXPECT_EQ(ChannelCalls("OpenAd(banner"), GetParam().banners * (1 + rebuiltAtTheMenu));
    EXPECT_EQ(ChannelCalls("StartLevel"), GetParam().levelStarts);
}

INSTANTIATE_TEST_SUITE_P(Modes, DevModeTest,
                         ::testing::Values(DevModeCase{"play", false, 2, 1}, DevModeCase{"development", true, 0, 0}),
                         test_names::ByName());

}  // namespace
