/*
 * Builds a draw list from small canvases and checks its vertices, indices and commands. Each test
 * lays out boxes by offset from the screen centre, (540, 960), calls BuildUIDrawList, then
 * inspects how graphics were batched, clipped or dropped. Commands refer to ranges of indices,
 * which in turn refer to vertices.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_list.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

class DrawListTest : public UiFixture {
protected:
    Image& MakeImage(const std::string& name, Object* parent, Vector2 position, Vector2 size, Color color) {
        Image* image = Box(name, parent, position, size).object().AddComponent<Image>();
        image->SetColor(color);
        return *image;
    }

    // Follows each index to its vertex and grows a box around the positions. The box starts inside
    // out, so the first vertex sets both corners; a count of zero would leave it inverted.
    engine::Rect Bounds(std::uint32_t firstIndex, std::uint32_t count) const {
        Vector2 lo(1e9f), hi(-1e9f);
        for (std::uint32_t i = firstIndex; i < firstIndex + count; ++i) {
            const Vector2 p = m_List.vertices[m_List.indices[i]].position;
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        return engine::Rect::MinMax(lo, hi);
    }

    UIDrawList m_List;
};

TEST_F(DrawListTest, ImagesBecomeScreenQuadsInHierarchyOrderWithGroupAlpha) {
    MakeImage("back", nullptr, Vector2(0), Vector2(200, 100), Color::red);
    Image& front = MakeImage("front", nullptr, Vector2(50, 0), Vector2(100, 100), Color(0, 0, 1, 1));
    front.object().AddComponent<CanvasGroup>()->alpha = 0.5f;
    BuildUIDrawList(m_List);
    ASSERT_EQ(m_List.vertices.size(), 8u);
    ASSERT_EQ(m_List.commands.size(), 1u);  // same texture and material: one batch
    EXPECT_EQ(m_List.commands[0].indexCount, 12u);
    const engine::Rect back = Bounds(0, 6);
    // A 200 by 100 box centred on (540, 960) has its low corner at (540 - 100, 960 - 50).
    EXPECT_EQ(back, engine::Rect(440, 910, 200, 100));
    EXPECT_EQ(m_List.vertices[0].color, Color32(255, 0, 0, 255));
    // Vertex 4 is the first of the second quad. The group's alpha goes into the vertex colour, 0.5
    // * 255 rounded to 128, so it does not split the batch.
    EXPECT_EQ(m_List.vertices[4].color, Color32(0, 0, 255, 128));
}

TEST_F(DrawListTest, MaskedChildrenCarryTheMaskRectangleAndOutsideOnesAreDropped) {
    RectTransform& viewport = Box("viewport", nullptr, Vector2(0), Vector2(300, 200));
    viewport.object().AddComponent<RectMask2D>();
    // Spans x from 540 to 740 while the mask ends at 690. Being partly inside, it keeps its whole
    // quad and leaves the cutting to the command's clip rectangle.
    MakeImage("inside", &viewport.object(), Vector2(100, 0), Vector2(200, 50), Color::white);
    MakeImage("outside", &viewport.object(), Vector2(0, 500), Vector2(100, 50), Color::white);
    // Sits exactly where the dropped image does, but under no mask, so it is drawn and needs a
    // second command without a clip.
    MakeImage("free", nullptr, Vector2(0, 500), Vector2(100, 50), Color::white);
    BuildUIDrawList(m_List);
    ASSERT_EQ(m_List.commands.size(), 2u);
    EXPECT_TRUE(m_List.commands[0].clip);
    EXPECT_EQ(m_List.commands[0].clipRect, Vector4(390, 860, 300, 200));
    EXPECT_EQ(m_List.commands[0].indexCount, 6u);
    EXPECT_FALSE(m_List.commands[1].clip);
}

// A mask clips what lies below it, not the graphic on its own object; a mask inside another clips to both.
TEST_F(DrawListTest, NestedMasksClipToWhereTheyOverlapAndNoMaskClipsItsOwnGraphic) {
    Image& outer = MakeImage("outer", nullptr, Vector2(0), Vector2(300, 200), Color::white);
    outer.object().AddComponent<RectMask2D>();
    Image& inner = MakeImage("inner", &outer.object(), Vector2(100, 0), Vector2(200, 200), Color::red);
    inner.object().AddComponent<RectMask2D>();
    MakeImage("leaf", &inner.object(), Vector2(0), Vector2(50, 50), Color::blue);
    BuildUIDrawList(m_List);
    // All three images have the same kind of material, but each needs a different clip state, so
    // none can share a command.
    ASSERT_EQ(m_List.commands.size(), 3u);
    EXPECT_FALSE(m_List.commands[0].clip);
    EXPECT_TRUE(m_List.commands[1].clip);
    EXPECT_EQ(m_List.commands[1].clipRect, Vector4(390, 860, 300, 200));
    EXPECT_TRUE(m_List.commands[2].clip);
    // The outer mask covers x from 390 to 690 and the inner one from 540 to 740, so they overlap
    // from 540 to 690, 150 wide.
    EXPECT_EQ(m_List.commands[2].clipRect, Vector4(540, 860, 150, 200));
}

// Panels and labels side by side share two commands; a panel over a label still draws after it.
TEST_F(DrawListTest, GraphicsSharingATextureJoinOneCommandUnlessSomethingBetweenOverlapsThem) {
    // Panels span x from 265 to 415 and labels from 590 to 890, with rows 300 apart, so nothing
    // overlaps and a later panel may join the first command past the labels between.
    for (int row = 0; row < 3; ++row) {
        const float y = 300.0f * static_cast<float>(row);
        MakeImage("panel", nullptr, Vector2(-200, y), Vector2(150, 100), Color::white);
        Box("label", nullptr, Vector2(200, y), Vector2(300, 100)).object().AddComponent<Text>()->SetText("Row");
    }
    BuildUIDrawList(m_List);
    ASSERT_EQ(m_List.commands.size(), 2u);
    EXPECT_EQ(m_List.commands[0].texture, nullptr);
    EXPECT_EQ(m_List.commands[0].indexCount, 3u * 6u);
    EXPECT_NE(m_List.commands[1].texture, nullptr);

    // Covers x from 540 to 940 and y from 900 to 1020, across the first row's label. Joining the
    // panels' command would draw it beneath that label, so it gets its own.
    MakeImage("cover", nullptr, Vector2(200, 0), Vector2(400, 120), Color::red);
    // The same list is built again and must hold just the new result, not the old commands plus
    // the new ones.
    BuildUIDrawList(m_List);
    ASSERT_EQ(m_List.commands.size(), 3u);
    EXPECT_EQ(m_List.commands[2].texture, nullptr);
    EXPECT_EQ(Bounds(m_List.commands[2].firstIndex, m_List.commands[2].indexCount), engine::Rect(540, 900, 400, 120));
}

TEST_F(DrawListTest, TextDrawsGlyphQuadsFromTheFontAtlas) {
    Text* text = Box("label", nullptr, Vector2(0), Vector2(400, 100)).object().AddComponent<Text>();
    text->SetText("Hi you");
    BuildUIDrawList(m_List);
    ASSERT_EQ(m_List.commands.size(), 1u);
    // No font is assigned in this test, so font() must already supply one, and the command must
    // carry that font's atlas.
    EXPECT_EQ(m_List.commands[0].texture, text->font()->atlas());
    EXPECT_EQ(m_List.vertices.size(), 5u * 4u);  // the space has no quad
}

}  // namespace
}  // namespace engine::testing
