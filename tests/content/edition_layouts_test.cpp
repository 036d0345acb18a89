/*
 * Drives the built exit dialog and cross-promotion item by key presses and taps, then reads what
 * they asked of the platform from a recording channel. The channel is installed globally before
 * any layout is built and removed after each test. Layouts are built inside a scope bound to the
 * test world, which closes before the first step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/edition_layouts.h"
#include "edition/exit_win.h"
#include "edition/my_ad.h"
#include "edition/my_hutui.h"
#include "engine/platform/services.h"
#include "engine/testing/recording_channel_service.h"
#include "engine/time/time.h"
#include "tests/content/overlay_fixture.h"

namespace {

class EditionLayoutsTest : public ::testing::Test, public OverlayFixture {
protected:
    EditionLayoutsTest() { engine::Services::UseChannel(channel); }
    ~EditionLayoutsTest() override { engine::Services::Reset(); }

    // Initialised before the constructor body runs, so UseChannel receives a live object.
    std::shared_ptr<engine::testing::RecordingChannelService> channel =
        std::make_shared<engine::testing::RecordingChannelService>();
};

TEST_F(EditionLayoutsTest, EscapeOpensTheExitDialogAndItsButtonsAnswer) {
    ExitWin* exitWin = nullptr;
    {
        engine::World::BuildScope build(world.world());
        exitWin = &content::BuildExitDialog();
    }
    world.Step();
    engine::Object* panel = exitWin->panel.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf());

    world.StepSeconds(1.0);
    PressBack();
    ASSERT_TRUE(panel->activeSelf());
    // The open dialog stops game time; continuing must bring the scale back to 1, or the game
    // would stay frozen.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);

    Tap("继续游戏");
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    world.StepSeconds(1.0);
    PressBack();
    Tap("退出");
    // Calling back() on an empty vector is undefined, so an empty record has to end the test here.
    ASSERT_FALSE(channel->calls.empty());
    EXPECT_EQ(channel->calls.back(), "ApplicationExit()");
}

TEST_F(EditionLayoutsTest, TheCrossPromotionItemStartsHiddenAndOpensMoreGames) {
    {
        engine::World::BuildScope build(world.world());
        content::BuildCrossPromo();
    }
    world.Step();
    MyHutui* hutui = engine::FindObjectOfType<MyHutui>();
    ASSERT_TRUE(hutui && hutui->item);
    EXPECT_FALSE(hutui->item->IsVisible());

    // The item starts hidden, so it has to be shown before the tap.
    MyAD::ShowHutui();
    Tap("更多游戏");
    ASSERT_FALSE(channel->calls.empty());
    EXPECT_EQ(channel->calls.back(), "OpenMoreGames()");
}

}  // namespace
