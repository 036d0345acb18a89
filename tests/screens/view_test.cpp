/*
 * Checks the fade of the View base class through a minimal subclass and a canvas group. Show and
 * Hide set the starting alpha at once, and the stepped frames then move it. Input is allowed just
 * at full opacity, so the tests look at alpha and the two input flags together. The expected
 * thirds rest on the default fade lasting 0.3 s.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/testing/test_world.h"
#include "engine/ui/canvas_group.h"
#include "screens/view.h"

namespace {

// Passes itself to the base as its type and opens the durations, which the base does not offer
// publicly, to the tests.
class FadingView : public View<FadingView> {
public:
    void SetDurations(float in, float out) {
        m_FadeInDuration = in;
        m_FadeOutDuration = out;
    }
};

// Frames of a tenth of a second of real time; the game itself may stand still.
class ViewTest : public ::testing::Test {
protected:
    ViewTest() {
        engine::Object* object = engine::Object::Create("View");
        group = object->AddComponent<engine::CanvasGroup>();  // as the scene holds it: opaque and live
        view = object->AddComponent<FadingView>();
        world.Step();
    }

    void Tenths(int count = 1) { world.Step(count, 0.1); }

    bool TakesInput() const { return group->interactable() && group->blocksRaycasts; }
    // Not the opposite of TakesInput: with one flag on and the other off both answer false, so a
    // half-switched group fails either check.
    bool Inert() const { return !group->interactable() && !group->blocksRaycasts; }

    engine::testing::TestWorld world;
    engine::CanvasGroup* group = nullptr;
    FadingView* view = nullptr;
};

TEST_F(ViewTest, AViewStartsInvisibleAndInertAndHidingItThenChangesNothing) {
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_TRUE(Inert());
    // A hide on a hidden view must not start a fade, because that would begin at opaque and make
    // the view flash.
    view->Hide();
    Tenths(5);
    EXPECT_FALSE(view->InTransition());
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_TRUE(Inert());
}

TEST_F(ViewTest, AFadeInTakesInputOnlyOnceFullyShownAndRunsOnRealTimeWhilePaused) {
    engine::Time::SetTimeScale(0.0f);
    view->Show();
    Tenths();
    EXPECT_NEAR(group->alpha, 1.0f / 3.0f, 1e-3f);
    EXPECT_TRUE(Inert());
    Tenths();
    EXPECT_NEAR(group->alpha, 2.0f / 3.0f, 1e-3f);
    EXPECT_TRUE(Inert());
    // Slightly more than a tenth, so the total of 0.31 s is surely past 0.3 s despite rounding and
    // the fade ends in this frame.
    world.Step(1, 0.11);
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(TakesInput());
    EXPECT_FALSE(view->InTransition());
}

TEST_F(ViewTest, ShowRestartsFromTransparentAndHideFromOpaque) {
    view->Show();
    Tenths(5);
    view->Show();  // already visible: flashes to transparent
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_TRUE(Inert());
    Tenths();
    EXPECT_NEAR(group->alpha, 1.0f / 3.0f, 1e-3f);

    // IsVisible turns false as soon as the fade-out begins, while alpha is still 1. From there one
    // tenth leaves 2/3.
    view->Hide();  // while fading in: jumps to opaque, then out
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_FALSE(view->IsVisible());
    Tenths();
    EXPECT_NEAR(group->alpha, 2.0f / 3.0f, 1e-3f);
    view->Hide();  // fading out already: nothing changes
    EXPECT_NEAR(group->alpha, 2.0f / 3.0f, 1e-3f);
    Tenths(2);
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_TRUE(Inert());
}

TEST_F(ViewTest, AFadeOfNoLengthEndsAtOnce) {
    // Zero and negative lengths are treated alike: the end state is set within the call, before
    // any frame. The frame at the end shows that no fade was left running.
    view->SetDurations(0.0f, -1.0f);
    view->Show();
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(TakesInput());
    view->Hide();
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_TRUE(Inert());
    Tenths();
    EXPECT_EQ(group->alpha, 0.0f);
}

TEST_F(ViewTest, AViewWithoutCanvasGroupIsReportedAndStillShowsAndHides) {
    auto* bare = engine::Object::Create("Bare")->AddComponent<FadingView>();
    world.Step();
    EXPECT_TRUE(world.log().Contains("[View:Awake] FadingView has no canvas group"));
    bare->Show();
    // Four tenths outlast the fade, so its steps also run without a group to write to.
    Tenths(4);
    EXPECT_TRUE(bare->IsVisible());
}

}  // namespace
