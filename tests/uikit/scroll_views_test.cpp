/*
 * Drives nested and snapping scroll views, and a tab bar tied to one, through simulated time and
 * checks which content moves and where it comes to rest. The fixture builds views with View and
 * SnapView. Drags then reach them in two ways: Drag plays scripted pointer input through the input
 * system, while DragTo calls the snap view's handlers itself. Page turns take time, so a test
 * steps the world after starting one before it reads the settled page. Snap signals are written
 * into one shared list of strings, which lets tests check their order as well as their number.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "kit_fixture.h"
#include "uikit/pon_navigation_button.h"
#include "uikit/pon_navigation_button_bar.h"
#include "uikit/pon_nested_scroll_rect.h"
#include "uikit/pon_snap_scroll_rect.h"

namespace kit_testing {
namespace {

using Pelmak::UI::PonNavigationButton;
using Pelmak::UI::PonNavigationButtonBar;
using Pelmak::UI::PonNestedScrollRect;
using Pelmak::UI::PonSnapScrollRect;

// Holds the view and event log that SnapView, DragTo and the tests share. SnapView must run before
// DragTo, which works on the view stored last.
class ScrollViewsTest : public KitFixture {
protected:
    // A scroll view of `size` over content `contentSize` big, scrolling along one axis, its content's lower-left
    // corner at the view's.
    template <typename T>
    T& View(const std::string& name, engine::Object* parent, engine::Vector2 size, engine::Vector2 contentSize,
            bool horizontal) {
        engine::RectTransform& rect = Box(name, parent, engine::Vector2(0.0f), size);
        rect.object().AddComponent<engine::Image>()->SetColor(engine::Color(1, 1, 1, 0.2f));
        T& view = *rect.object().AddComponent<T>();
        view.horizontal = horizontal;
        view.vertical = !horizontal;
        // Without inertia the content stays where a drag or a snap leaves it, so positions
        // compared afterwards owe nothing to leftover speed.
        view.inertia = false;
        engine::RectTransform& content = Rect(name + " Content", &rect.object(), engine::Vector2(0.0f),
                                              engine::Vector2(0.0f), engine::Vector2(0.0f), engine::Vector2(0.0f),
                                              contentSize);
        view.content = engine::Ref<engine::RectTransform>(&content);
        return view;
    }

    // `pages` pages of 400 x 300 side by side.
    PonSnapScrollRect& SnapView(int pages) {
        engine::World::BuildScope build(m_World.world());
        PonSnapScrollRect& view = View<PonSnapScrollRect>("Pages", nullptr, engine::Vector2(400.0f, 300.0f),
                                                          engine::Vector2(400.0f * static_cast<float>(pages), 300.0f),
                                                          true);
        for (int i = 0; i < pages; ++i) {
            // Page i starts at 400 * i within the content, so page 2 covers 800 to 1200. With five
            // pages the content is 2000 wide in a 400 wide view, which leaves 1600 to scroll, and
            // one page is 400 / 1600 = 0.25 of the normalized range.
            Rect("Page " + std::to_string(i), &view.content->object(), engine::Vector2(0.0f), engine::Vector2(0.0f),
                 engine::Vector2(0.0f), engine::Vector2(400.0f * static_cast<float>(i), 0.0f),
                 engine::Vector2(400.0f, 300.0f));
        }
        snap = &view;
        // Both signals append to the same list, so their relative order can be tested. A turn from
        // page 0 to page 4 is logged as "start 0>4", and its end as "end 4" if it runs to
        // completion.
        view.SnapStart.Add([this](int from, int to) {
            events.push_back("start " + std::to_string(from) + ">" + std::to_string(to));
        });
        view.SnapEnd.Add([this](int page) { events.push_back("end " + std::to_string(page)); });
        return view;
    }

    // Plays a whole press, move and release, with two steps beyond the frames of movement so that
    // the release is handled before the caller looks at the result.
    void Drag(engine::Vector2 from, engine::Vector2 to, int frames) {
        auto script = std::make_shared<engine::ScriptedInput>();
        script->Press(from).DragTo(to, frames).Release();
        m_World.world().System<engine::InputSystem>().Play(script);
        m_World.Step(frames + 2);
    }

    // A drag handed to the view's handlers directly: begin, a move to `position`, end.
    void DragTo(float position) {
        engine::PointerEventData event;
        event.position = event.pressPosition = engine::Vector2(540.0f, 960.0f);
        event.delta = engine::Vector2(-10.0f, 0.0f);
        snap->OnBeginDrag(event);
        // The position is set between the two handlers because the end of the drag picks the page
        // from where the view is at that moment.
        snap->SetHorizontalNormalizedPosition(position);
        snap->OnEndDrag(event);
    }

    // Points at the view built last. Once a test destroys that view, DragTo must not be called
    // until SnapView has stored another.
    PonSnapScrollRect* snap = nullptr;
    std::vector<std::string> events;
};

TEST_F(ScrollViewsTest, AListNestedInAPageHandsMostlyVerticalDragsToThePage) {
    engine::DefaultControls::CreateEventSystem();
    auto& page = View<PonNestedScrollRect>("Page", nullptr, {600.0f, 800.0f}, {600.0f, 2400.0f}, false);
    // Starting halfway leaves room in both directions: the page can scroll 1600 in all, so 800
    // either way, and the list 1500, so 750 either way. No drag below is long enough to be stopped
    // by an end.
    page.SetVerticalNormalizedPosition(0.5f);
    auto& list = View<PonNestedScrollRect>("List", &page.content->object(), {500.0f, 200.0f}, {2000.0f, 200.0f}, true);
    // The list sits at the page view's centre: put it there inside the content.
    engine::RectTransform::On(list.object()).SetAnchoredPosition({0.0f, 0.0f});
    list.SetHorizontalNormalizedPosition(0.5f);
    engine::Canvas::ForceUpdateCanvases();
    const engine::Vector3 listCentre = engine::RectTransform::On(list.object()).transform().position();
    const engine::Vector2 at(listCentre);
    // The page is the list's one ancestor that can receive a handed-on drag. Without it the first
    // case could not move the page, so the test stops here if it is missing.
    ASSERT_EQ(list.beginDragHandlers().size(), 1u);

    struct Case {
        engine::Vector2 move;
        bool pageMoves;
    };
    // The larger component decides: 120 down against 30 across goes to the page, 120 across
    // against 30 up stays with the list. Equal components, 60 and 60, also stay with the list.
    for (const Case& c : {Case{{30.0f, -120.0f}, true}, Case{{-120.0f, 30.0f}, false}, Case{{-60.0f, 60.0f}, false}}) {
        const engine::Vector2 pageBefore = page.content->anchoredPosition();
        const engine::Vector2 listBefore = list.content->anchoredPosition();
        Drag(at, at + c.move, 6);
        const bool pageMoved = page.content->anchoredPosition() != pageBefore;
        const bool listMoved = list.content->anchoredPosition() != listBefore;
        EXPECT_EQ(pageMoved, c.pageMoves) << c.move.x << ", " << c.move.y;
        EXPECT_EQ(listMoved, !c.pageMoves) << c.move.x << ", " << c.move.y;
        // The flag must be down again after each release, or the next drag would inherit the
        // previous one's direction.
        EXPECT_FALSE(list.propagate());
    }
}

// The chain is Outer, Middle, Plain, Inner. A limit of 1 reaches Middle, 2 reaches Middle and
// Outer, and 3 finds nothing further, hence the expected sizes 1, 2, 2.
TEST_F(ScrollViewsTest, PropagationLevelsCountOnlyAncestorsWithReceivers) {
    auto& outer = View<PonNestedScrollRect>("Outer", nullptr, {600.0f, 800.0f}, {600.0f, 1600.0f}, false);
    auto& middle =
        View<PonNestedScrollRect>("Middle", &outer.content->object(), {600.0f, 400.0f}, {600.0f, 800.0f}, false);
    engine::Object* plain = engine::Object::Create("Plain", &middle.content->object());
    for (int levels : {1, 2, 3}) {
        engine::World::BuildScope build(m_World.world());
        auto& inner = View<PonNestedScrollRect>("Inner " + std::to_string(levels), plain, {300.0f, 100.0f},
                                                {900.0f, 100.0f}, true);
        // The three inner views differ only in this limit, and it is set before any handlers are
        // read.
        inner.maxPropagationLevel = levels;
    }
    std::vector<std::size_t> gathered;
    for (auto* inner : plain->GetComponentsInChildren<PonNestedScrollRect>()) {
        gathered.push_back(inner->beginDragHandlers().size());
    }
    EXPECT_EQ(gathered, (std::vector<std::size_t>{1, 2, 2})) << "the plain object and the canvas hold no receiver";
    // The first handler is the nearest receiver, so the list runs outward from the inner view.
    EXPECT_EQ(plain->GetComponentsInChildren<PonNestedScrollRect>()[0]->beginDragHandlers()[0].get(), &middle);
}

// One release: the page shown before it, the normalized position at which the drag ends and the
// page expected to follow. The threshold is a fraction of one page step.
struct SnapCase {
    float threshold;
    int startPage;
    float releasedAt;
    int expectedPage;
};

TEST_F(ScrollViewsTest, ADragEndsOnThePageItsPositionAndThresholdChoose) {
    PonSnapScrollRect& view = SnapView(5);
    m_World.Step(1);
    EXPECT_FLOAT_EQ(view.normalizedStep(), 0.25f);
    // A step is 0.25, so a threshold of 0.2 asks for 0.2 * 0.25 = 0.05 of travel. From page 1 at
    // 0.25, a release at 0.31 has gone 0.06 and turns the page, though 1.24 steps would round back
    // to 1. A threshold of 0 simply rounds to a page.
    const SnapCase cases[] = {
        {0.0f, 0, 0.6f, 2},     // 2.4 steps
        {0.0f, 0, 0.625f, 2},   // 2.5 steps: a half to the even page
        {0.2f, 1, 0.31f, 2},    // more than 0.05 forward turns one page
        {0.2f, 1, 0.29f, 1},    // less snaps to the nearest page
        {0.2f, 1, 0.19f, 0},    // more than 0.05 back
        {0.2f, 4, 1.0f, 4},     // never past the last page
    };
    for (const SnapCase& c : cases) {
        view.snapThreshold = c.threshold;
        // Puts the view back on a known page, since the cases share one view and the threshold is
        // measured from the page it was on.
        view.SetInitialItemIndex(c.startPage);
        DragTo(c.releasedAt);
        m_World.StepSeconds(0.6);
        EXPECT_EQ(view.ItemIndex(), c.expectedPage) << c.releasedAt;
        EXPECT_NEAR(view.horizontalNormalizedPosition(), 0.25f * static_cast<float>(c.expectedPage), 1e-4f);
    }
}

TEST_F(ScrollViewsTest, EverySnapStartGetsItsSnapEndAlsoWhenATurnIsCutShort) {
    PonSnapScrollRect& view = SnapView(5);
    m_World.Step(1);
    // The first snap comes from page -1, meaning that no page was shown before it. These two
    // events are cleared so that the later counts start from zero.
    EXPECT_EQ(events, (std::vector<std::string>{"start -1>0", "end 0"}));
    events.clear();

    view.SetItemIndex(4);
    EXPECT_EQ(view.ItemIndex(), 0) << "the page changes when the turn ends";
    m_World.StepSeconds(0.1);
    view.SetItemIndex(3);  // a new turn cuts the first short where the view is (page 1), then starts
    m_World.StepSeconds(0.1);
    engine::PointerEventData event;
    event.delta = engine::Vector2(-10.0f, 0.0f);
    view.OnBeginDrag(event);  // so does a drag
    view.OnEndDrag(event);
    m_World.StepSeconds(0.6);
    // Two turns give two pairs. The drag ends the second turn, and its release raises no further
    // pair because the view is already on the page it settles on.
    ASSERT_EQ(events.size(), 4u) << ::testing::PrintToString(events);
    EXPECT_EQ(events[0], "start 0>4");
    EXPECT_EQ(events[1], "end 1");
    EXPECT_EQ(events[2], "start 1>3");
    // Counts turns that have started but not ended. It may only be 0 or 1, so turns never overlap
    // and no end comes without its start.
    int open = 0;
    for (const std::string& e : events) {
        open += e.starts_with("start") ? 1 : -1;
        EXPECT_GE(open, 0);
        EXPECT_LE(open, 1);
    }
    EXPECT_EQ(open, 0) << ::testing::PrintToString(events);
    // The last page depends on how far the second turn had got, so it is compared with the view's
    // own index and not with a fixed number.
    EXPECT_EQ(events.back(), "end " + std::to_string(view.ItemIndex()));
    EXPECT_NEAR(view.horizontalNormalizedPosition(), 0.25f * static_cast<float>(view.ItemIndex()), 1e-4f);

    events.clear();
    view.SetItemIndex(view.ItemIndex());
    m_World.StepSeconds(0.6);
    EXPECT_TRUE(events.empty()) << "a turn to the page shown raises nothing";
}

TEST_F(ScrollViewsTest, TheTabBarFollowsTurnsAndIgnoresPressesDuringOne) {
    PonSnapScrollRect* view = nullptr;
    PonNavigationButtonBar* bar = nullptr;
    {
        view = &SnapView(5);
        engine::World::BuildScope build(m_World.world());
        engine::RectTransform& barRect = Box("Bar", nullptr, {0.0f, -300.0f}, {400.0f, 80.0f});
        for (int i = 0; i < 3; ++i) {  // fewer tabs than pages
            engine::RectTransform& tab = Box("Tab " + std::to_string(i), &barRect.object(), {0, 0}, {80, 80});
            tab.object().AddComponent<engine::Button>();
            auto* button = tab.object().AddComponent<PonNavigationButton>();
            button->icon = engine::Ref<engine::Image>(&engine::DefaultControls::CreateImage(tab.object()));
        }
        // The bar is added after its tabs and gets its target while the build scope is still open,
        // so both are in place before the first step.
        bar = barRect.object().AddComponent<PonNavigationButtonBar>();
        bar->targetScrollRect = engine::Ref<PonSnapScrollRect>(view);
    }
    m_World.Step(1);
    auto iconShown = [bar](int tab) {
        return bar->buttons()[static_cast<std::size_t>(tab)]->icon->object().activeSelf();
    };
    ASSERT_EQ(bar->buttons().size(), 3u);
    EXPECT_TRUE(iconShown(0));
    EXPECT_FALSE(iconShown(1));

    bar->ButtonClick(2);
    // The bar locks and switches icons as soon as the turn starts, before the view has reached the
    // page.
    EXPECT_TRUE(bar->snapping());
    EXPECT_TRUE(iconShown(2));
    EXPECT_FALSE(iconShown(0));
    bar->ButtonClick(1);  // during the turn: ignored
    m_World.StepSeconds(0.6);
    EXPECT_FALSE(bar->snapping());
    EXPECT_EQ(view->ItemIndex(), 2);

    bar->ButtonClick(4);  // a page without a tab changes no tab
    m_World.StepSeconds(0.6);
    EXPECT_EQ(view->ItemIndex(), 4);
    // Tab 2 loses its icon although page 4 has no tab to show one, and the bar still unlocks when
    // the turn ends, so the next click works.
    EXPECT_FALSE(iconShown(2));
    EXPECT_FALSE(bar->snapping());
    bar->ButtonClick(0);
    m_World.StepSeconds(0.6);
    EXPECT_TRUE(iconShown(0));
}

TEST_F(ScrollViewsTest, ASnapViewWithFewerThanTwoPagesRestsOnPageZero) {
    for (int pages : {0, 1}) {
        PonSnapScrollRect& view = SnapView(pages);
        m_World.Step(1);
        // With fewer than two pages there is no distance between pages, so the step is 0 and
        // neither a request for page 3 nor a drag to 0.7 may change the index.
        EXPECT_EQ(view.normalizedStep(), 0.0f);
        view.SetItemIndex(3);
        DragTo(0.7f);
        m_World.StepSeconds(0.6);
        EXPECT_EQ(view.ItemIndex(), 0) << pages << " pages";
        engine::Destroy(&view.object());
        // Lets the destruction take effect before the next round builds another view under the
        // same name.
        m_World.Step(1);
    }
}

}  // namespace
}  // namespace kit_testing
