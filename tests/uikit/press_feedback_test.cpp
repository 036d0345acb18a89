/*
 * Tests press feedback on UI elements: the shrink while held and the bounce back on release, the
 * button's gate and pixel fitting, and the highlights of the flash and the selectable. Pressable
 * builds an element and steps once so that Init has run; the tests then call the pointer handlers
 * directly or send scripted input through the event system. Effects are caught by stepping into or
 * past the 0.07-s shrink and the flash.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/render/shader.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "kit_fixture.h"
#include "uikit/pon_button.h"
#include "uikit/pon_flash.h"
#include "uikit/pon_pressable.h"
#include "uikit/pon_selectable.h"

namespace kit_testing {
namespace {

using Pelmak::UI::PonButton;
using Pelmak::UI::PonFlash;
using Pelmak::UI::PonPressable;
using Pelmak::UI::PonSelectable;

engine::SpritePtr SpriteOf(int width, int height) {
    auto texture = std::make_shared<engine::Texture2D>(width, height, engine::Color32(255, 255, 255, 255));
    return engine::Sprite::Create(texture);
}

class PressFeedbackTest : public KitFixture {
protected:
    // A 200 x 100 image at the screen's centre with the feedback `T`; with a button when asked.
    template <typename T>
    T& Pressable(bool withButton) {
        engine::RectTransform& rect = Box("Pressable", nullptr, engine::Vector2(0.0f), engine::Vector2(200.0f, 100.0f));
        rect.object().AddComponent<engine::Image>()->SetSprite(SpriteOf(40, 20));
        // Goes on before the feedback, so it is there when Init runs in the step below. The member
        // is not cleared here; a loop that builds elements must do so itself.
        if (withButton) button = rect.object().AddComponent<engine::Button>();
        T& feedback = *rect.object().AddComponent<T>();
        m_World.Step(1);  // Init runs before the first frame
        return feedback;
    }

    float ScaleOf(const engine::Component& c) const { return c.transform().localScale().x; }

    engine::PointerEventData event;
    engine::Button* button = nullptr;
};

struct GateCase {
    const char* name;
    bool withButton;
    bool interactable;
    bool ponEnabled;
    bool shrinks;
};

TEST_F(PressFeedbackTest, APressShrinksOnlyWhenNoButtonOrAnInteractableOneAllowsIt) {
    const GateCase cases[] = {
        {"no button", false, true, true, true},
        {"interactable button", true, true, true, true},
        {"non-interactable button", true, false, true, false},
        {"feedback off", false, true, false, false},
    };
    for (const GateCase& c : cases) {
        PonPressable& pressable = c.withButton ? Pressable<PonButton>(true) : Pressable<PonPressable>(false);
        if (button) button->SetInteractable(c.interactable);
        pressable.SetPonEnabled(c.ponEnabled);
        pressable.OnPointerDown(event);
        // 0.1 s outlasts the 0.07-s shrink, so the scale is at its end value.
        m_World.StepSeconds(0.1);
        EXPECT_FLOAT_EQ(ScaleOf(pressable), c.shrinks ? 0.95f : 1.0f) << c.name;
        // Also released where the press was refused: the scale must stay at 1 then.
        pressable.OnPointerUp(event);
        m_World.StepSeconds(0.2);
        EXPECT_FLOAT_EQ(ScaleOf(pressable), 1.0f) << c.name;
        engine::Destroy(&pressable.object());
        m_World.Step(1);
        // The step has removed the object, so the pointer would dangle, and the next case without
        // a button would use it.
        button = nullptr;
    }
}

TEST_F(PressFeedbackTest, ThePointerOfTheEventSystemDrivesTheFeedback) {
    engine::DefaultControls::CreateEventSystem();
    PonPressable& pressable = Pressable<PonPressable>(false);
    auto script = std::make_shared<engine::ScriptedInput>();
    // The centre of the portrait screen, where the element lies. Held until 0.2 s, it is still
    // pressed at the check at 0.15 s.
    script->Press({540.0f, 960.0f}).WaitSeconds(0.2f).Release();
    m_World.world().System<engine::InputSystem>().Play(script);
    m_World.StepSeconds(0.15);
    EXPECT_FLOAT_EQ(ScaleOf(pressable), 0.95f);
    m_World.StepSeconds(0.4);
    EXPECT_FLOAT_EQ(ScaleOf(pressable), 1.0f);
}

TEST_F(PressFeedbackTest, AReleaseDuringTheShrinkBouncesBackFromTheScaleReached) {
    PonPressable& pressable = Pressable<PonPressable>(false);
    pressable.OnPointerDown(event);
    m_World.Step(2);  // 0.033 s of the 0.07-s shrink
    const float reached = ScaleOf(pressable);
    // Strictly between the two ends, so the release comes in mid-shrink.
    ASSERT_LT(reached, 1.0f);
    ASSERT_GT(reached, 0.95f);
    pressable.OnPointerUp(event);
    m_World.Step(1);
    EXPECT_GT(ScaleOf(pressable), reached) << "no further shrink";
    m_World.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(ScaleOf(pressable), 1.0f);
}

TEST_F(PressFeedbackTest, DisablingAPressedElementPutsItBackAtOnce) {
    PonPressable& pressable = Pressable<PonPressable>(false);
    pressable.OnPointerDown(event);
    m_World.StepSeconds(0.1);
    pressable.SetEnabled(false);
    // Read without a step: disabling resets the scale itself. The later check shows that no tween
    // is left to move it.
    EXPECT_FLOAT_EQ(ScaleOf(pressable), 1.0f);
    m_World.StepSeconds(0.1);
    EXPECT_FLOAT_EQ(ScaleOf(pressable), 1.0f);
}

TEST_F(PressFeedbackTest, AShrunkButtonBouncesBackWhenItTurnedNonInteractableWhileHeld) {
    PonButton& pressable = Pressable<PonButton>(true);
    pressable.OnPointerDown(event);
    m_World.StepSeconds(0.1);
    ASSERT_FLOAT_EQ(ScaleOf(pressable), 0.95f);
    // The gate applies to the press; a release that obeyed it too would leave the button small.
    button->SetInteractable(false);
    pressable.OnPointerUp(event);
    m_World.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(ScaleOf(pressable), 1.0f);
}

TEST_F(PressFeedbackTest, AButtonIsMadePixelPerfectAndLosesItsOwnTransition) {
    engine::RectTransform& rect = Box("Button", nullptr, engine::Vector2(10.6f, -3.3f), engine::Vector2(101.0f, 57.5f));
    rect.object().AddComponent<engine::Image>()->SetSprite(SpriteOf(120, 40));
    auto* own = rect.object().AddComponent<engine::Button>();
    rect.object().AddComponent<PonButton>();
    m_World.Step(1);
    // The width grows to the sprite's 120; the height is above the sprite's 40 and goes from 57.5
    // up to 58.
    EXPECT_EQ(rect.rect().size(), engine::Vector2(120.0f, 58.0f));
    // Rounded down, also below zero: 10.6 to 10 and -3.3 to -4.
    EXPECT_EQ(engine::Vector2(rect.transform().localPosition()), engine::Vector2(10.0f, -4.0f));
    EXPECT_EQ(own->transition(), engine::Selectable::Transition::None);
}

TEST_F(PressFeedbackTest, TheFlashPeaksAtItsTopRunningItsActionThenAndFadesOut) {
    engine::Image& image = engine::DefaultControls::CreateImage(canvasObject());
    auto* flash = image.object().AddComponent<PonFlash>();
    ASSERT_TRUE(flash->highlight().image);
    EXPECT_EQ(flash->highlight().material->shader()->name(), engine::Shader::kPelmakUIAdditive);
    int actions = 0;
    flash->Highlight([&] { ++actions; });
    // 0.15 s, short of the peak at 0.2 s, which the next single step reaches; the action runs
    // there, not at the end.
    m_World.Step(3, 0.05);
    EXPECT_LT(flash->highlight().alpha(), 0.4f);
    EXPECT_EQ(actions, 0);
    m_World.Step(1, 0.05);
    EXPECT_FLOAT_EQ(flash->highlight().alpha(), 0.4f);
    EXPECT_EQ(actions, 1);
    m_World.Step(14, 0.05);  // 0.9 s
    EXPECT_NEAR(flash->highlight().alpha(), 0.0f, 1e-6f);
    EXPECT_TRUE(flash->highlight().image) << "the flash keeps its highlight";
}

TEST_F(PressFeedbackTest, ASelectableFlashesItsHighlightOnReleaseAndThenDropsIt) {
    PonSelectable& selectable = Pressable<PonSelectable>(true);
    ASSERT_TRUE(selectable.highlight().image) << "built by Init";
    EXPECT_EQ(selectable.highlight().material->shader()->name(), engine::Shader::kPondelUIAdditive);
    // Set after Init has built the highlight and still used, so the peak is read later than that.
    selectable.AlphaTarget = 0.6f;
    selectable.OnPointerDown(event);
    selectable.OnPointerUp(event);
    m_World.Step(4, 0.05);
    EXPECT_FLOAT_EQ(selectable.highlight().alpha(), 0.6f);
    // 0.2 + 0.8 = 1.0 s, by when the flash is over. Unlike PonFlash, the selectable lets go of its
    // highlight.
    m_World.Step(16, 0.05);
    EXPECT_FALSE(selectable.highlight().image) << "dropped when the flash completed";
    EXPECT_FLOAT_EQ(ScaleOf(selectable), 1.0f);
}

}  // namespace
}  // namespace kit_testing
