/*
 * Checks four small widgets that run by themselves: a pulse, a panel that bounces in, a flashing
 * text and a repeating timer. They are driven by stepping the world's clock, and the expected
 * values follow from the time gone by, or for the text from the number of frames. The transform
 * tests know the scale, position or rotation at which an element has to end up and compare with
 * that.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "kit_fixture.h"
#include "uikit/pon_panel.h"
#include "uikit/pon_pulse.h"
#include "uikit/pon_text_flash.h"
#include "uikit/pon_timer.h"

namespace kit_testing {
namespace {

using Pelmak::UI::PonPanel;
using Pelmak::UI::PonPulse;
using Pelmak::UI::PonTextFlash;
using Pelmak::UI::PonTimer;

class IdleWidgetsTest : public KitFixture {
protected:
    // The offset is not zero, so a pulse that put its element back at the origin would be noticed.
    engine::Transform& Element(const std::string& name) {
        return Box(name, nullptr, engine::Vector2(10.0f, 20.0f), engine::Vector2(100.0f)).transform();
    }
};

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, const char* what) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-4f) << what;
}

TEST_F(IdleWidgetsTest, DisablingAPulsePutsTheElementBackAndEnablingStartsAgainFromThere) {
    engine::Transform& element = Element("Button");
    element.SetLocalEulerAngles({0.0f, 0.0f, 5.0f});
    const engine::Vector3 scale = element.localScale(), position = element.localPosition(),
                          rotation = element.localEulerAngles();
    PonPulse* pulse = nullptr;
    {
        // The scope stays open while the fields are set, so the pulse starts with the settings
        // made here.
        engine::World::BuildScope build(m_World.world());
        pulse = element.object().AddComponent<PonPulse>();
        pulse->rotateEnabled = true;
        pulse->zRot = 20.0f;
        pulse->rotDuration = 1.0f;
    }
    m_World.StepSeconds(0.2);
    // Scale, position and rotation must have moved by now, or the checks after disabling would
    // pass without anything being restored.
    ASSERT_NE(element.localScale(), scale);
    ASSERT_NE(element.localPosition(), position);
    ASSERT_GT(element.localEulerAngles().z, 6.0f);

    pulse->SetEnabled(false);
    ExpectNear(element.localScale(), scale, "scale");
    ExpectNear(element.localPosition(), position, "position");
    ExpectNear(element.localEulerAngles(), rotation, "rotation");
    m_World.StepSeconds(0.5);
    ExpectNear(element.localScale(), scale, "no tween runs on");

    pulse->SetEnabled(true);
    m_World.StepSeconds(0.2);
    EXPECT_NE(element.localScale(), scale) << "beating again";
    // 1.5 s after enabling: a group lasts 1 s and the rest after it another, so this is the middle
    // of the rest.
    m_World.StepSeconds(1.3);  // in the rest after the first group
    ExpectNear(element.localScale(), scale, "back at the start scale");
}

TEST_F(IdleWidgetsTest, ThreeScaleGroupsEndAtTheInitialScaleWithXCentredOnY) {
    engine::Transform& element = Element("Icon");
    PonPulse* pulse = nullptr;
    {
        engine::World::BuildScope build(m_World.world());
        pulse = element.object().AddComponent<PonPulse>();
        pulse->moveEnabled = false;
        pulse->totalScales = 3;
    }
    m_World.Step(1, 0.02);
    EXPECT_EQ(pulse->ScaleXTemp, 1.0f) << "x waits (0.25 - 0.2) / 2 s";
    EXPECT_GT(pulse->ScaleYTemp, 1.0f);
    m_World.Step(1, 0.01);
    EXPECT_GT(pulse->ScaleXTemp, 1.0f);

    m_World.StepSeconds(0.2);
    EXPECT_GT(element.localScale().x, 1.0f);
    // 0.03 + 0.2 + 6.3 = 6.53 s. The groups start at 0, 2 and 4 s, so a fourth would be under way
    // from 6 s.
    m_World.StepSeconds(6.3);  // three groups of 1 s each followed by 1 s of rest
    ExpectNear(element.localScale(), engine::Vector3(1.0f), "after three groups");
    m_World.StepSeconds(1.0);
    ExpectNear(element.localScale(), engine::Vector3(1.0f), "no fourth group");
}

TEST_F(IdleWidgetsTest, APanelBouncesInToScaleOneAndDestroyingItCompletesTheBounce) {
    engine::Transform& first = Element("Panel");
    // Made outside a build scope, the panel starts its bounce within AddComponent, so the start
    // scale can be read before a step.
    first.object().AddComponent<PonPanel>();
    ExpectNear(first.localScale(), {0.8f, 0.8f, 0.0f}, "the bounce starts at 0.8");
    m_World.StepSeconds(0.6);
    ExpectNear(first.localScale(), engine::Vector3(1.0f), "after the bounce");

    engine::Transform& second = Element("Second");
    auto* panel = second.object().AddComponent<PonPanel>();
    m_World.StepSeconds(0.15);
    ASSERT_NE(second.localScale(), engine::Vector3(1.0f));
    // Destroys the component, not its object, so the transform stays readable; the step lets the
    // removal happen.
    engine::Destroy(panel);
    m_World.Step(1);

    ExpectNear(second.localScale(), engine::Vector3(1.0f), "destroyed mid-bounce");
}

TEST_F(IdleWidgetsTest, ATextFlashMovesItsAlphaAFixedStepEveryFrame) {
    engine::Text& text = engine::DefaultControls::CreateText(canvasObject(), "Tap");
    text.SetColor(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    auto* flash = text.object().AddComponent<PonTextFlash>();
    m_World.Step(1, 0.5);  // however long the frame
    EXPECT_FLOAT_EQ(flash->textAlpha(), 0.01f);
    // The flash writes the whole colour: the red set above becomes white.
    EXPECT_EQ(text.color(), engine::Color(1.0f, 1.0f, 1.0f, flash->textAlpha()));

    int frames = 1;
    while (flash->fadeIn() && frames < 200) {
        m_World.Step(1);
        ++frames;
    }
    // The tolerance of one covers float rounding, which decides whether the hundredth sum of 0.01
    // already passes 1.
    EXPECT_NEAR(frames, 100, 1) << "rises by 0.01 a frame until it passes 1";
    EXPECT_EQ(flash->textAlpha(), 1.0f) << "clamped in the frame it passed 1";
    m_World.Step(1);
    EXPECT_FLOAT_EQ(flash->textAlpha(), 0.99f);
    ASSERT_TRUE(m_World.StepUntil([flash] { return flash->fadeIn(); }, 200));
    EXPECT_EQ(flash->textAlpha(), 0.0f);
}

struct TimerCase {
    float duration;
    int loops;
    bool callImmediately;
    std::vector<double> calls;  // seconds of game time
};

TEST_F(IdleWidgetsTest, TimersCallTheirActionOnceAnIntervalForTheirLoops) {
    // Loops count the calls after the intervals, and an immediate call comes on top: 3 loops give
    // 4 calls. -1 runs until cleared; 0 and -2 add none.
    const TimerCase cases[] = {
        {1.0f, 3, true, {0, 1, 2, 3}},
        {1.0f, 3, false, {1, 2, 3}},
        {1.0f, 0, true, {0}},
        {1.0f, -2, true, {0}},
        {2.0f, -1, false, {2, 4, 6}},  // until cleared at 7 s
    };
    for (const TimerCase& c : cases) {
        auto* timer = engine::Object::Create("Timer")->AddComponent<PonTimer>();
        const double start = engine::Time::timeAsDouble();
        std::vector<double> calls;
        timer->StartTimerTween(c.duration, c.loops, [&] { calls.push_back(engine::Time::timeAsDouble() - start); },
                               c.callImmediately);
        for (int frame = 0; frame < 28; ++frame) m_World.Step(1, 0.25);  // 7 s
        // Clearing stops the endless timer, whose action holds references to locals of this
        // iteration. Left running, it would call again at 8, 10 and 12 s.
        timer->ClearTimerTweens();
        for (int frame = 0; frame < 20; ++frame) m_World.Step(1, 0.25);
        ASSERT_EQ(calls.size(), c.calls.size()) << c.duration << " s, " << c.loops << " loops";
        for (std::size_t i = 0; i < calls.size(); ++i) EXPECT_NEAR(calls[i], c.calls[i], 0.26) << i;
    }
}

}  // namespace
}  // namespace kit_testing
