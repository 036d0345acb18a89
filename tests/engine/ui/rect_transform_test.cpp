/*
 * Checks how anchors, pivot, anchored position and size delta turn into rectangles, both in local
 * space and in screen pixels. The tests place rectangles through the fixture, then resize a
 * parent, set offsets or insets, or move the transform directly, and compare the result with
 * hand-worked numbers. On the default 1080 x 1920 screen the canvas scale is 1, so a centred panel
 * has its middle at pixel (540, 960).
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

// Screen-space bounds of a rectangle: its world corners on an overlay canvas are screen pixels.
engine::Rect ScreenRect(const RectTransform& r) {
    // Corner 0 is the lower left and corner 2 the upper right, which is enough for a rectangle
    // that is not rotated.
    const auto c = r.GetWorldCorners();
    return engine::Rect::MinMax(Vector2(c[0]), Vector2(c[2]));
}

void ExpectRect(const engine::Rect& actual, const engine::Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

class RectTransformTest : public UiFixture {};

// For 1920 x 1080 the width is 1920/1080 of the portrait reference and the height 1080/1920; the
// two ratios cancel out in the blend, giving 1.
struct ScreenCase {
    int width, height;
    float scale;  // the scaler's factor for this screen with the even width-height blend
};

TEST_F(RectTransformTest, AnchorsPivotsAndSizesGiveScreenRectanglesOnEveryScreen) {
    for (const ScreenCase screen : {ScreenCase{1080, 1920, 1.0f}, ScreenCase{540, 960, 0.5f},
                                    ScreenCase{1920, 1080, 1.0f}}) {
        SCOPED_TRACE(screen.width);
        MakeScreen(screen.width, screen.height);
        const float s = screen.scale;
        // Sizes below are in canvas units and are multiplied by s to get pixels: 540 x 960 at
        // scale 0.5 is still a canvas of 1080 x 1920 units.
        const Vector2 canvasSize = Vector2(static_cast<float>(screen.width), static_cast<float>(screen.height)) / s;
        ExpectRect(ScreenRect(m_Canvas->rectTransform()), {0, 0, float(screen.width), float(screen.height)});
        EXPECT_NEAR(m_Canvas->scaleFactor(), s, 1e-4f);

        // A 200 x 100 box in the top-right corner, pivot at its own top-right, 10 units in from both edges.
        RectTransform& corner = Rect("corner", nullptr, Vector2(1), Vector2(1), Vector2(1), Vector2(-10, -10),
                                     Vector2(200, 100));
        ExpectRect(ScreenRect(corner), {(canvasSize.x - 210) * s, (canvasSize.y - 110) * s, 200 * s, 100 * s});
        // The local rect is measured from the pivot, here the top-right corner, so it extends into
        // negative x and y.
        ExpectRect(corner.rect(), {-200, -100, 200, 100});

        // A bottom bar stretched across the width with 20 units of margin, 150 high; then a child centred in it.
        RectTransform& bar = Rect("bar", nullptr, Vector2(0, 0), Vector2(1, 0), Vector2(0.5f, 0), Vector2(0, 30),
                                  Vector2(-40, 150));
        ExpectRect(ScreenRect(bar), {20 * s, 30 * s, (canvasSize.x - 40) * s, 150 * s});
        // Offsets run from each anchor to the matching corner. The size delta of -40 is split
        // evenly by the centred pivot, giving 20 and -20, and the top is 30 + 150 = 180 above the
        // bottom anchor.
        EXPECT_EQ(bar.offsetMin(), Vector2(20, 30));
        EXPECT_EQ(bar.offsetMax(), Vector2(-20, 180));
        RectTransform& inner = Box("inner", &bar.object(), Vector2(0, 0), Vector2(50, 50));
        ExpectRect(ScreenRect(inner), {(canvasSize.x / 2 - 25) * s, (30 + 75 - 25) * s, 50 * s, 50 * s});
        // The canvas is kept when MakeScreen runs again, so the boxes are removed before the next
        // screen.
        Destroy(&corner.object());
        Destroy(&bar.object());
        m_World.Step();
    }
}

TEST_F(RectTransformTest, StretchedChildrenFollowAParentThatResizes) {
    RectTransform& panel = Box("panel", nullptr, Vector2(0), Vector2(400, 300));
    RectTransform& fill = Rect("fill", &panel.object(), Vector2(0), Vector2(1), Vector2(0.5f), Vector2(0),
                               Vector2(-20, -20));
    ExpectRect(fill.rect(), {-190, -140, 380, 280});
    panel.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 600);
    ExpectRect(fill.rect(), {-290, -140, 580, 280});
    ExpectRect(ScreenRect(fill), {540 - 290, 960 - 140, 580, 280});
}

TEST_F(RectTransformTest, OffsetsAndEdgeInsetsMoveTheRightCorner) {
    RectTransform& panel = Box("panel", nullptr, Vector2(0), Vector2(400, 300));
    RectTransform& r = Rect("r", &panel.object(), Vector2(0), Vector2(1), Vector2(0.5f), Vector2(0), Vector2(0));
    r.SetOffsetMin(Vector2(10, 20));
    r.SetOffsetMax(Vector2(-30, -40));
    // The width is 400 - 10 - 30 and the height 300 - 20 - 40. The centre moves by half the sum of
    // the opposing offsets, (10 - 30) / 2 and (20 - 40) / 2, hence -10 on both axes.
    ExpectRect(r.rect(), {-180, -120, 360, 240});
    EXPECT_EQ(r.anchoredPosition(), Vector2(-10, -10));

    // Each call settles one axis only, so both are needed to fix the rectangle.
    r.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 50);
    r.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 5, 80);
    ExpectRect(ScreenRect(r), {540 + 200 - 5 - 80, 960 + 150 - 15 - 50, 80, 50});
}

TEST_F(RectTransformTest, ATransformMovedDirectlyReadsBackAsAnchoredPosition) {
    RectTransform& panel = Box("panel", nullptr, Vector2(0), Vector2(400, 300));
    RectTransform& r = Rect("r", &panel.object(), Vector2(0), Vector2(0), Vector2(0), Vector2(10, 10), Vector2(50));
    r.transform().SetLocalPosition(Vector3(-150, -100, 0));
    // The lower-left anchor lies at (-200, -150) from the panel's centre, so the local position
    // (-150, -100) is 50 from it on both axes.
    EXPECT_EQ(r.anchoredPosition(), Vector2(50, 50));
    // The parent grows from its centre: the child keeps its anchored offset from the lower-left anchor.
    panel.SetSizeDelta(Vector2(600, 300));
    // The anchor moves to x = -300, and adding the kept 50 gives -250.
    EXPECT_EQ(Vector2(r.transform().localPosition()), Vector2(-250, -100));
}

}  // namespace
}  // namespace engine::testing
