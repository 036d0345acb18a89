/*
 * Plays scripted input through the input system and checks what each frame reports. A test chains
 * actions onto a script, then steps the world, and the script feeds its actions in as frames pass.
 * The test and the input system share the script, so the test can still extend it, cancel it or
 * ask whether it is done.
 */
#include "engine/input/scripted_input.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/input_system.h"
#include "engine/testing/test_world.h"

namespace engine {
namespace {

struct PointerFrame {
    bool down, held, up;
    Vector2 position;
    friend bool operator==(const PointerFrame&, const PointerFrame&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PointerFrame for failures to print readable frames.
void PrintTo(const PointerFrame& f, std::ostream* os) {
    *os << "{down " << f.down << " held " << f.held << " up " << f.up << " at " << f.position.x << ","
        << f.position.y << "}";
}

class ScriptedInputTest : public ::testing::Test {
protected:
    // The script is handed over empty. Tests add the actions afterwards, before the first step
    // that should play them.
    std::shared_ptr<ScriptedInput> Play() {
        auto script = std::make_shared<ScriptedInput>();
        m_World.world().System<InputSystem>().Play(script);
        return script;
    }

    // Steps before it reads, so the first entry is the frame after the call, and a later call
    // carries on from there.
    std::vector<PointerFrame> Record(int frames) {
        std::vector<PointerFrame> seen;
        for (int i = 0; i < frames; ++i) {
            m_World.Step();
            seen.push_back({Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0),
                            Input::mousePosition()});
        }
        return seen;
    }

    testing::TestWorld m_World;
};

TEST_F(ScriptedInputTest, DragMovesFrameByFrame) {
    auto script = Play();
    // Each of the 4 drag frames moves by (200-100)/4 = 25 across and (300-100)/4 = 50 up. The
    // press has its own frame before them and the release one after, at the last position.
    script->Press({100, 100}).DragTo({200, 300}, 4).Release();
    const std::vector<PointerFrame> expected = {
        {true, true, false, {100, 100}}, {false, true, false, {125, 150}}, {false, true, false, {150, 200}},
        {false, true, false, {175, 250}}, {false, true, false, {200, 300}}, {false, false, true, {200, 300}},
        {false, false, false, {200, 300}},
    };
    EXPECT_EQ(Record(7), expected);
    EXPECT_TRUE(script->IsDone());
}

TEST_F(ScriptedInputTest, TapWaitsAndKeysKeepTheirFrames) {
    auto script = Play();
    // Frame 1 taps, 2 and 3 wait, 4 has the key, 5 the text and 6 the second tap. Wait(0) takes no
    // frame.
    script->Tap({10, 10}).Wait(2).Key(KeyCode::Escape).Type("ok").Wait(0).Tap({20, 20});
    m_World.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0) && Input::GetMouseButtonUp(0));
    m_World.Step(2);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    m_World.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape) && Input::GetKeyUp(KeyCode::Escape));
    m_World.Step();
    EXPECT_EQ(Input::inputString(), "ok");
    EXPECT_FALSE(script->IsDone());
    m_World.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(20, 20));
    EXPECT_TRUE(script->IsDone());
}

TEST_F(ScriptedInputTest, WaitSecondsCountsRealTimeFromThePreviousAction) {
    auto script = Play();
    script->Press({0, 0}).WaitSeconds(0.1).Release();
    m_World.Step();  // the press
    int framesUntilRelease = 0;
    // The cap of 100 turns a release that never comes into a failed count instead of an endless
    // loop.
    while (!Input::GetMouseButtonUp(0) && framesUntilRelease < 100) {
        m_World.Step();
        ++framesUntilRelease;
    }
    EXPECT_EQ(framesUntilRelease, 6);  // 0.1 s at 60 frames a second
    EXPECT_TRUE(script->IsDone());
}

// A cancelled drag lets go where the finger is and acts no more; a cancel with the finger up queues nothing.
TEST_F(ScriptedInputTest, CancelLiftsAHeldFingerWhereItIs) {
    auto script = Play();
    script->Press({100, 100}).DragTo({200, 300}, 4).Release();
    // Three frames cover the press and two of the four moves, which leaves the finger at (150,
    // 200) when the script is cancelled.
    Record(3);
    script->Cancel();
    const std::vector<PointerFrame> expected = {
        {false, false, true, {150, 200}}, {false, false, false, {150, 200}}, {false, false, false, {150, 200}},
    };
    EXPECT_EQ(Record(3), expected);
    EXPECT_TRUE(script->IsDone());

    auto lifted = Play();
    // The tap has already lifted the finger, so cancelling during the wait must not produce
    // another up flag.
    lifted->Tap({10, 10}).Wait(5);
    Record(1);
    lifted->Cancel();
    EXPECT_EQ(Record(1), (std::vector<PointerFrame>{{false, false, false, {10, 10}}}));
}

}  // namespace
}  // namespace engine
