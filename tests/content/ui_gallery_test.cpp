#include <gtest/gtest.h>

#include "content/ui_gallery.h"
#include "content/ui_gallery_kit.h"
#include "engine/core/find.h"
#include "engine/input/screen.h"
#include "engine/testing/test_world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_list.h"
#include "uikit/pon_slider.h"

namespace content {
namespace {

// Bounds of the draw list's vertices that lie in the rectangle `area` (the glyphs drawn there).
engine::Rect GlyphBoundsIn(const engine::UIDrawList& list, const engine::Rect& area, int& count) {
    engine::Vector2 lo(1e9f), hi(-1e9f);
    count = 0;
    for (const engine::UIVertex& v : list.vertices) {
        if (!area.Contains(v.position)) continue;
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
        ++count;
    }
    return engine::Rect::MinMax(lo, hi);
}

TEST(UiGalleryTest, TheGalleryDrawsItsCjkLabelInsideItsRectangleOnEveryScreen) {
    RegisterUiGalleryScene();
    for (const engine::Vector2 screen : {engine::Vector2(1080, 1920), engine::Vector2(540, 960)}) {
        engine::Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        engine::testing::TestWorld world;
        world.LoadScene(kUiGallerySceneName);
        world.Step();
        engine::UIDrawList list;
        engine::BuildUIDrawList(list);
        ASSERT_FALSE(list.commands.empty());

        engine::Object* label = engine::FindObject("CjkLabel");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetComponent<engine::Text>()->text(), "玩家 开始 第1名");
        // The label's 600 x 80 rectangle centred 760 units above the centre, in screen pixels.
        const float scale = screen.x / 1080.0f;
        const engine::Rect area((540 - 300) * scale, (960 + 760 - 40) * scale, 600 * scale, 80 * scale);
        int vertices = 0;
        const engine::Rect glyphs = GlyphBoundsIn(list, area, vertices);
        EXPECT_EQ(vertices, 4 * 7);  // every corner of the seven glyphs (spaces draw nothing) lies inside
        EXPECT_NEAR(glyphs.center().x, area.center().x, 6 * scale);  // centred
    }
}

TEST(UiGalleryTest, TheScrollViewsListIsLaidOutAndClipped) {
    RegisterUiGalleryScene();
    engine::Screen::SetSize(1080, 1920);
    engine::testing::TestWorld world;
    world.LoadScene(kUiGallerySceneName);
    world.Step();
    auto* scroll = engine::FindObject("ScrollView")->GetComponent<engine::ScrollRect>();
    // 30 rows of 90 with 10 between and 20 of padding top and bottom.
    EXPECT_NEAR(scroll->content->rect().height, 30 * 90 + 29 * 10 + 40, 0.01f);
    engine::UIDrawList list;
    engine::BuildUIDrawList(list);
    int clipped = 0;
    for (const engine::UIDrawCommand& c : list.commands) clipped += c.clip ? 1 : 0;
    EXPECT_GT(clipped, 0);
}

TEST(UiGalleryTest, TheKitPageKeepsItsWidgetsMoving) {
    RegisterUiGalleryScene();
    engine::Screen::SetSize(1080, 1920);
    engine::testing::TestWorld world;
    world.LoadScene(kUiGallerySceneName);
    world.StepSeconds(4.5);  // bursts at 0, 2 and 4 s; the first two have landed
    EXPECT_EQ(engine::FindObject("CoinCounter Label")->GetComponent<engine::Text>()->text(),
              std::to_string(2 * KitGalleryDriver::kCoinsPerBurst));
    EXPECT_NE(engine::FindObject("PopupEvents")->GetComponent<engine::Text>()->text(), "events: 0");
    EXPECT_NE(engine::FindObject("FillBar")->GetComponentInChildren<Pelmak::UI::PonSlider>()->CurrentFill(), 1.0f);
}

}  // namespace
}  // namespace content
