#include <memory>

#include <gtest/gtest.h>

#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

class ScrollRectTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        DefaultControls::CreateEventSystem();
        m_Scroll = &DefaultControls::CreateScrollView(m_Canvas->object());  // 600 x 800 view, 1600-high content
        m_Scroll->horizontal = false;
    }

    void Drag(Vector2 from, Vector2 to, int frames) {
        auto script = std::make_shared<ScriptedInput>();
        script->Press(from).DragTo(to, frames).Release();
        m_World.world().System<InputSystem>().Play(script);
        m_World.Step(frames + 2);
    }

    float contentY() const { return m_Scroll->content->anchoredPosition().y; }

    ScrollRect* m_Scroll = nullptr;
};

constexpr Vector2 kCentre{540.0f, 960.0f};

TEST_F(ScrollRectTest, NormalizedPositionRunsFromBottomToTop) {
    EXPECT_EQ(m_Scroll->verticalNormalizedPosition(), 1.0f);  // content's top at the view's top
    m_Scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(contentY(), 800.0f, 0.01f);
    m_Scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(contentY(), 600.0f, 0.01f);
    EXPECT_NEAR(m_Scroll->normalizedPosition().y, 0.25f, 1e-5f);
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackAndAFlingGlidesToRest) {
    // Pulled down past its top edge: it follows less than the finger, then springs back.
    Drag(kCentre, kCentre + Vector2(0, -300), 6);
    EXPECT_LT(contentY(), 0.0f);
    EXPECT_GT(contentY(), -250.0f);
    m_World.Step(60);
    EXPECT_NEAR(contentY(), 0.0f, 0.5f);

    // A quick push up keeps moving after the release, slower and slower.
    Drag(kCentre, kCentre + Vector2(0, 200), 4);
    const float released = contentY();
    EXPECT_GT(m_Scroll->velocity().y, 0.0f);
    m_World.Step(10);
    const float later = contentY();
    EXPECT_GT(later, released);
    m_World.Step(600);
    EXPECT_EQ(m_Scroll->velocity(), Vector2(0.0f));
    EXPECT_LE(contentY(), 800.0f + 0.5f);  // never rests past the bottom edge
}

TEST_F(ScrollRectTest, ClampedContentStopsAtItsEdges) {
    m_Scroll->movementType = ScrollRect::MovementType::Clamped;
    Drag(kCentre, kCentre + Vector2(0, -300), 6);
    EXPECT_EQ(contentY(), 0.0f);
    Drag(kCentre, kCentre + Vector2(0, 1500), 6);
    EXPECT_NEAR(contentY(), 800.0f, 0.01f);
}

}  // namespace
}  // namespace engine::testing
