/*
 * Checks what the back key does in the exit dialog: ignored when pressed too soon, otherwise
 * opening a panel over a paused game or handing over to the channel's own exit dialog. The fixture
 * builds the dialog and steps once, so every test begins with the component started. Key presses
 * are queued and take effect in the next step, and the pause works through the global time scale,
 * which also stops the dialog's own timer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edition/exit_win.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "tests/edition/edition_fixture.h"

namespace {

class ExitWinTest : public ::testing::Test, public EditionFixture {
protected:
    ExitWinTest() {
        engine::Object* dialog = engine::Object::Create("ExitWin");
        panel = engine::Object::Create("Panel", dialog);
        exitWin = dialog->AddComponent<ExitWin>();
        exitWin->panel = panel;
        world.Step();
        // Taking the start-up calls empties the recorder, so the tests can compare the later calls
        // exactly.
        startCalls = channel->TakeCalls();
    }

    // Press and release are both queued before a single step, so one call is one key press and
    // advances the world by one frame.
    void PressBack() {
        engine::Input::QueueKeyDown(engine::KeyCode::Escape);
        engine::Input::QueueKeyUp(engine::KeyCode::Escape);
        world.Step();
    }

    engine::Object* panel = nullptr;
    ExitWin* exitWin = nullptr;
    std::vector<std::string> startCalls;
};

TEST_F(ExitWinTest, StartsWithThePanelHiddenAndTheBackKeyHandedToTheGame) {
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(startCalls, std::vector<std::string>{"SetKeyEnable()"});
}

TEST_F(ExitWinTest, BackWithinASecondIsIgnoredAndThenOpensThePanelOverAPausedGame) {
    world.Step(28);  // about half a second since the dialog was made
    PressBack();
    EXPECT_TRUE(world.log().Contains("频繁的按返回键"));
    EXPECT_FALSE(panel->activeSelf());

    world.StepSeconds(1.0);
    PressBack();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(channel->calls, std::vector<std::string>{"OpenAd(exit_game, none)"});

    // Paused, the timer stands still: only the panel's buttons leave it.
    world.StepSeconds(2.0);
    PressBack();
    EXPECT_EQ(world.log().Count("频繁的按返回键"), 2);
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(ExitWinTest, NoClosesTheInterstitialAndRestoresTheTimeScaleInForceBefore) {
    // At half speed the 2.5 s stepped give 1.25 s of game time, just past the one second the key
    // needs.
    engine::Time::SetTimeScale(0.5f);
    world.StepSeconds(2.5);
    PressBack();
    ASSERT_TRUE(panel->activeSelf());

    exitWin->onClickNo();
    EXPECT_FALSE(panel->activeSelf());
    // The scale returns to 0.5, not to 1: closing the panel must restore the value found when it
    // opened.
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_EQ(channel->calls, (std::vector<std::string>{"OpenAd(exit_game, none)", "CloseAd(exit_game)"}));

    exitWin->onClickYes();
    EXPECT_EQ(channel->calls.back(), "ApplicationExit()");
}

TEST_F(ExitWinTest, AChannelWithItsOwnExitDialogGetsTheBackKeyInstead) {
    // Set after the dialog has started, so the channel's answer has to be read when the key is
    // pressed.
    channel->supportsExit = true;
    world.StepSeconds(1.0);
    PressBack();
    EXPECT_FALSE(panel->activeSelf());
    // The channel's dialog takes over, so the game is not paused here.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(channel->calls, std::vector<std::string>{"OpenExitGame()"});
    EXPECT_TRUE(world.log().Contains("按返回键 - 平台退出"));
}

}  // namespace
