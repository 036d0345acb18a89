/*
 * Drives input by queuing pointer, key and text events, stepping a test world and reading the
 * per-frame state back through static queries. Queued events take effect at the next step, so each
 * check belongs to the latest step. A button or key is read as three flags, which a helper gathers
 * so that one comparison covers them all. The screen size is checked separately, without a world.
 */
#include "engine/input/input_system.h"

#include <gtest/gtest.h>

#include "engine/input/screen.h"
#include "engine/testing/test_world.h"

namespace engine {
namespace {

// The field order down, held, up is the order of the braced values in every expectation below.
struct ButtonFlags {
    bool down, held, up;
    friend bool operator==(const ButtonFlags&, const ButtonFlags&) = default;
};

ButtonFlags Primary() { return {Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0)}; }
ButtonFlags KeyFlags(KeyCode key) { return {Input::GetKeyDown(key), Input::GetKey(key), Input::GetKeyUp(key)}; }

class InputTest : public ::testing::Test {
protected:
    testing::TestWorld m_World;
};

TEST_F(InputTest, PressHoldAndReleaseAreSeenInTheirFrames) {
    Input::QueuePointerDown({10, 20});
    EXPECT_EQ(Primary(), (ButtonFlags{false, false, false})) << "queued events wait for the next frame";
    m_World.Step();
    EXPECT_EQ(Primary(), (ButtonFlags{true, true, false}));
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::mousePosition(), Vector2(10, 20));

    Input::QueuePointerMove({30, 40});
    m_World.Step();
    EXPECT_EQ(Primary(), (ButtonFlags{false, true, false}));
    EXPECT_EQ(Input::mousePosition(), Vector2(30, 40));

    // In the release frame the touch count is already 0 while the up flag is set, and the position
    // comes from the release itself.
    Input::QueuePointerUp({35, 45});
    m_World.Step();
    EXPECT_EQ(Primary(), (ButtonFlags{false, false, true}));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mousePosition(), Vector2(35, 45));

    m_World.Step();
    EXPECT_EQ(Primary(), (ButtonFlags{false, false, false}));
}

TEST_F(InputTest, TapWithinOneFrameReportsDownAndUpThere) {
    Input::QueuePointerDown({5, 5});
    Input::QueuePointerUp({5, 5});
    m_World.Step();
    // Held and the touch count still show the press although the release arrived in the same
    // frame. The next step clears them without reporting up a second time.
    EXPECT_EQ(Primary(), (ButtonFlags{true, true, true}));
    EXPECT_EQ(Input::touchCount(), 1);
    m_World.Step();
    EXPECT_EQ(Primary(), (ButtonFlags{false, false, false}));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, RepeatedPressesAndStrayReleasesAreIgnored) {
    Input::QueuePointerDown({0, 0});
    m_World.Step();
    // Button 0 is already held, so this press must not raise down again. Key A was never pressed,
    // so its release must not raise up.
    Input::QueuePointerDown({1, 1});
    Input::QueueKeyUp(KeyCode::A);
    m_World.Step();
    EXPECT_EQ(Primary(), (ButtonFlags{false, true, false}));
    EXPECT_EQ(KeyFlags(KeyCode::A), (ButtonFlags{false, false, false}));
}

TEST_F(InputTest, OtherButtonsAreSeparateAndUnknownButtonsOrKeysNeverPressed) {
    Input::QueuePointerDown({0, 0}, 1);
    Input::QueuePointerDown({0, 0}, 7);
    Input::QueueKeyDown(static_cast<KeyCode>(9999));
    m_World.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // Button 1 is down here, yet it does not count as a touch.
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_FALSE(Input::GetMouseButton(-1));
    EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(9999)));
}

TEST_F(InputTest, KeysAndTypedText) {
    Input::QueueKeyDown(KeyCode::Escape);
    // The two bytes after h are one UTF-8 character. Both queued pieces join in order into one
    // string for the frame, and the next frame starts empty.
    Input::QueueText("h\xC3\xA9");
    Input::QueueText("!");
    m_World.Step();
    EXPECT_EQ(KeyFlags(KeyCode::Escape), (ButtonFlags{true, true, false}));
    EXPECT_EQ(Input::inputString(), "h\xC3\xA9!");

    Input::QueueKeyDown(KeyCode::Escape);  // auto-repeat
    m_World.Step();
    EXPECT_EQ(KeyFlags(KeyCode::Escape), (ButtonFlags{false, true, false}));
    EXPECT_EQ(Input::inputString(), "");

    Input::QueueKeyUp(KeyCode::Escape);
    Input::QueueKeyDown(KeyCode::Return);
    Input::QueueKeyUp(KeyCode::Return);
    m_World.Step();
    EXPECT_EQ(KeyFlags(KeyCode::Escape), (ButtonFlags{false, false, true}));
    EXPECT_EQ(KeyFlags(KeyCode::Return), (ButtonFlags{true, true, true}));
    EXPECT_FALSE(Input::GetKey(KeyCode::None));
}

TEST(ScreenTest, PortraitUntilToldAndNeverEmpty) {
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_GT(Screen::dpi(), 0.0f);
    // A height of 0 reads back as 1, while the width is kept as given.
    Screen::SetSize(1920, 0);
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1);
    // The size is static and outlives this test, so the starting values asserted above are put
    // back.
    Screen::SetSize(1080, 1920);
}

}  // namespace
}  // namespace engine
