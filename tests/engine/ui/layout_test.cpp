/*
 * Checks how layout groups place and size child rectangles on the fixture's canvas. Each test
 * builds a parent with a group, adds children, triggers a layout and compares sizes and top-left
 * corners with values worked out by hand. Two tests rebuild one rectangle directly; the others go
 * through Canvas::ForceUpdateCanvases, so they also cover how a later change is picked up.
 * Positions are read only after the layout has run, because the children start with placeholder
 * positions.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

class LayoutTest : public UiFixture {
protected:
    // A child with a fixed preferred size (and optionally flexible width) through a layout element.
    RectTransform& Item(Object& parent, Vector2 preferred, float flexibleWidth = -1.0f) {
        // The 10 x 10 size is a placeholder that the group overwrites from the element's values. A
        // flexible width of -1 gives the item no share of the free space.
        RectTransform& r = Box("item", &parent, Vector2(0), Vector2(10));
        auto* element = r.object().AddComponent<LayoutElement>();
        element->SetPreferredWidth(preferred.x);
        element->SetPreferredHeight(preferred.y);
        element->SetFlexibleWidth(flexibleWidth);
        return r;
    }

    // The result is relative to the parent's pivot with y pointing up, and holds for any child
    // pivot because the rect is measured from it. In a centred 600 x 100 parent the top-left
    // corner is (-300, 50).
    static Vector2 TopLeft(const RectTransform& child) {
        const engine::Rect r = child.rect();
        return Vector2(child.transform().localPosition()) + Vector2(r.xMin(), r.yMax());
    }
};

TEST_F(LayoutTest, AHorizontalGroupSharesFreeSpaceByFlexibleWidth) {
    RectTransform& row = Box("row", nullptr, Vector2(0), Vector2(600, 100));
    auto* group = row.object().AddComponent<HorizontalLayoutGroup>();
    group->SetPadding({10, 10, 5, 5});
    group->SetSpacing(20);
    // With forced expansion off, only the item with a flexible width may take the spare space;
    // otherwise the fixed item could not be expected to stay 100 wide.
    group->SetChildForceExpandWidth(false);
    RectTransform& fixed = Item(row.object(), Vector2(100, 40));
    RectTransform& stretchy = Item(row.object(), Vector2(100, 40), 1.0f);
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    EXPECT_EQ(fixed.rect().size(), Vector2(100, 90));  // heights fill the padded row
    // The padding takes 20, the spacing 20 and the fixed item 100, which leaves 460: the preferred
    // 100 plus all 360 of free width.
    EXPECT_EQ(stretchy.rect().width, 600 - 20 - 20 - 100);
    EXPECT_EQ(TopLeft(fixed), Vector2(-300 + 10, 50 - 5));
    EXPECT_EQ(TopLeft(stretchy), Vector2(-300 + 10 + 100 + 20, 45));
}

TEST_F(LayoutTest, AVerticalListWithAFitterGrowsWithItsTextAtTheNextCanvasUpdate) {
    RectTransform& list = Rect("list", nullptr, Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0),
                               Vector2(500, 0));
    auto* group = list.object().AddComponent<VerticalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    group->SetSpacing(10);
    // The list starts with no height. The fitter takes it from the group's preferred height, which
    // in turn adds up the children and the spacing.
    list.object().AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Item(list.object(), Vector2(100, 80));
    Text* text = Box("text", &list.object(), Vector2(0), Vector2(10)).object().AddComponent<Text>();
    text->SetFontSize(40);
    text->SetText("one");
    Canvas::ForceUpdateCanvases();
    Font& font = *text->font();
    // The descender is negative, so subtracting it adds the depth below the baseline. A first line
    // counts this height, and each further line adds one LineHeight.
    const float firstLine = font.Ascender(40) - font.Descender(40);
    EXPECT_NEAR(list.rect().height, 80 + 10 + firstLine, 0.01f);
    text->SetText("one\ntwo");
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(list.rect().height, 80 + 10 + firstLine + font.LineHeight(40), 0.01f);
    // Top-anchored with its pivot on top: it grows downwards from the top of the screen.
    EXPECT_NEAR(list.GetWorldCorners()[1].y, 1920, 0.01f);
}

// The canvas update re-places a group's children whenever the set taking part or the group's size changes. The
// children are plain rectangles, so nothing but the group's own look at them asks for the new layout.
TEST_F(LayoutTest, AVerticalGroupFollowsItsChildrenAndSizeAtEachCanvasUpdate) {
    RectTransform& column = Box("column", nullptr, Vector2(0), Vector2(100, 300));
    auto* group = column.object().AddComponent<VerticalLayoutGroup>();
    // The boxes have no layout element to give a preferred height, so the group must leave their
    // own 50 alone and only place them.
    group->SetChildControlHeight(false);
    group->SetChildForceExpandHeight(false);
    RectTransform& first = Box("first", &column.object(), Vector2(0), Vector2(100, 50));
    RectTransform& second = Box("second", &column.object(), Vector2(0), Vector2(100, 50));
    Canvas::ForceUpdateCanvases();
    // The column's top is at 150, half of 300, and the first box takes 50 of it.
    EXPECT_EQ(TopLeft(second), Vector2(-50, 100));

    first.object().SetActive(false);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(TopLeft(second), Vector2(-50, 150));

    first.object().SetActive(true);
    // The first box is active again but opted out, so the second must stay at the top instead of
    // moving back down.
    first.object().AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(TopLeft(second), Vector2(-50, 150));

    RectTransform& added = Box("added", &column.object(), Vector2(0), Vector2(100, 50));
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(TopLeft(added), Vector2(-50, 100));

    column.SetSizeDelta(Vector2(100, 500));
    Canvas::ForceUpdateCanvases();
    // The top is now at 250, and the two boxes taking part keep their order below it.
    EXPECT_EQ(TopLeft(second), Vector2(-50, 250));
    EXPECT_EQ(TopLeft(added), Vector2(-50, 200));
}

TEST_F(LayoutTest, AGridFillsRowsFromTheChosenCorner) {
    RectTransform& panel = Box("panel", nullptr, Vector2(0), Vector2(330, 500));
    auto* grid = panel.object().AddComponent<GridLayoutGroup>();
    grid->SetCellSize(Vector2(100, 50));
    grid->SetSpacing(Vector2(10, 20));
    grid->SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    RectTransform* cells[4];
    // The loop variable is a reference to the pointer, so each pass fills its array slot. Creation
    // order is the order in which the grid fills its cells.
    for (RectTransform*& cell : cells) cell = &Item(panel.object(), Vector2(1));
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    // Three 100-wide cells with 10 between fit the 330 width; the fourth starts the next row, from the right.
    EXPECT_EQ(TopLeft(*cells[0]), Vector2(165 - 100 - 330 + 320, 250));
    // Three cells and two gaps take 320, and the block sits against the left edge at -165. The 10
    // units left over are on the right, so the first cell begins at 55, not 65.
    EXPECT_EQ(TopLeft(*cells[2]), Vector2(-165, 250));
    EXPECT_EQ(TopLeft(*cells[3]), Vector2(165 - 100 - 330 + 320, 250 - 70));
    // The cell size wins over the items' preferred size of 1 x 1.
    EXPECT_EQ(cells[3]->rect().size(), Vector2(100, 50));
}

}  // namespace
}  // namespace engine::testing
