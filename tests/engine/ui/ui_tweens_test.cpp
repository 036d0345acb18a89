/*
 * Checks the tween shortcuts for UI components by starting them, stepping the world's clock and
 * reading the properties they drive. One test follows them to their end values, the other destroys
 * the target while its tweens are still running.
 */
#include <gtest/gtest.h>

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

class UiTweensTest : public UiFixture {};

TEST_F(UiTweensTest, ShortcutsReachTheirEndValues) {
    RectTransform& rect = Box("panel", nullptr, Vector2(0), Vector2(100, 100));
    auto* group = rect.object().AddComponent<CanvasGroup>();
    auto* image = rect.object().AddComponent<Image>();
    DOFade(*group, 0.0f, 0.5f);
    DOFade(*image, 0.25f, 0.5f);
    // The delay starts this tween as the image's fade ends, so the two do not write the alpha at
    // the same time.
    DOColor(*image, Color(1, 0, 0, 0.25f), 0.5f).SetDelay(0.5f);
    DOAnchorPos(rect, Vector2(30, 40), 0.5f);
    // Only y is driven here, so x keeps the 30 reached by the tween before it.
    DOAnchorPosY(rect, -10.0f, 0.5f).SetDelay(0.5f);
    DOSizeDelta(rect, Vector2(200, 50), 0.5f);
    DOFillAmount(*image, 0.5f, 0.5f);
    m_World.StepSeconds(0.25);
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 1.0f);
    m_World.StepSeconds(1.0);
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_EQ(image->color(), Color(1, 0, 0, 0.25f));
    EXPECT_EQ(rect.anchoredPosition(), Vector2(30, -10));
    EXPECT_EQ(rect.sizeDelta(), Vector2(200, 50));
    EXPECT_EQ(image->fillAmount(), 0.5f);
}

TEST_F(UiTweensTest, TweensDieWithTheirTargets) {
    RectTransform& rect = Box("panel", nullptr, Vector2(0), Vector2(100, 100));
    auto* image = rect.object().AddComponent<Image>();
    DOFade(*image, 0.0f, 1.0f);
    DOSizeDelta(rect, Vector2(10), 1.0f);
    EXPECT_TRUE(Tweens::IsTweening(image));
    // The size tween is registered under the object, the fade under the image component.
    EXPECT_TRUE(Tweens::IsTweening(&rect.object()));
    Destroy(&rect.object());
    // Three frames are far less than the one-second durations, so the tweens cannot have finished
    // by themselves.
    m_World.Step(3);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
}  // namespace engine::testing
