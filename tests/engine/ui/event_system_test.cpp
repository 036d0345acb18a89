#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

// Writes every event it gets as "event:object".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    explicit Recorder(std::vector<std::string>& log) : m_Log(log) {}
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData& e) override { Note("click" + std::to_string(e.clickCount)); }
    void OnInitializePotentialDrag(PointerEventData&) override { Note("potential"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }

private:
    void Note(const std::string& what) { m_Log.push_back(what + ":" + name()); }
    std::vector<std::string>& m_Log;
};

// A horizontal list that hands mostly vertical drags to the nearest outer receiver of drags.
class NestedScroll : public ScrollRect {
public:
    void OnBeginDrag(PointerEventData& e) override {
        m_HandOn = std::abs(e.delta.y) > std::abs(e.delta.x);
        if (m_HandOn) {
            ExecuteEvents::ExecuteHierarchy(transform().parentObject(), e, &IBeginDragHandler::OnBeginDrag);
        } else {
            ScrollRect::OnBeginDrag(e);
        }
    }
    void OnDrag(PointerEventData& e) override {
        if (m_HandOn) {
            ExecuteEvents::ExecuteHierarchy(transform().parentObject(), e, &IDragHandler::OnDrag);
        } else {
            ScrollRect::OnDrag(e);
        }
    }
    void OnEndDrag(PointerEventData& e) override {
        if (m_HandOn) {
            ExecuteEvents::ExecuteHierarchy(transform().parentObject(), e, &IEndDragHandler::OnEndDrag);
        } else {
            ScrollRect::OnEndDrag(e);
        }
        m_HandOn = false;
    }

private:
    bool m_HandOn = false;
};

class EventSystemTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        m_Events = Object::Create("EventSystem")->AddComponent<EventSystem>();
    }

    Image& MakeImage(const std::string& name, Object* parent, Vector2 position, Vector2 size) {
        return *Box(name, parent, position, size).object().AddComponent<Image>();
    }

    std::string TopAt(Vector2 screen) {
        std::vector<RaycastResult> hits;
        m_Events->RaycastAll(screen, hits);
        return hits.empty() ? "" : hits.front().gameObject->name();
    }

    void Play(ScriptedInput& script, int frames) {
        m_World.world().System<InputSystem>().Play(std::make_shared<ScriptedInput>(script));
        m_World.Step(frames);
    }

    EventSystem* m_Events = nullptr;
    std::vector<std::string> m_Log;
};

constexpr Vector2 kCentre{540.0f, 960.0f};

TEST_F(EventSystemTest, HitsPickTheTopGraphicThroughGroupsAndMasks) {
    MakeImage("back", nullptr, Vector2(0), Vector2(400, 400));
    Image& front = MakeImage("front", nullptr, Vector2(0), Vector2(200, 200));
    EXPECT_EQ(TopAt(kCentre), "front");  // the later sibling is on top
    EXPECT_EQ(TopAt(kCentre + Vector2(150, 0)), "back");
    EXPECT_EQ(TopAt(kCentre + Vector2(300, 0)), "");

    CanvasGroup* group = front.object().AddComponent<CanvasGroup>();
    group->alpha = 0.0f;
    EXPECT_EQ(TopAt(kCentre), "front");  // invisible is not the same as letting hits through
    group->blocksRaycasts = false;
    EXPECT_EQ(TopAt(kCentre), "back");
    // A group that ignores its parents blocks hits again below one that lets them through.
    Image& badge = MakeImage("badge", &front.object(), Vector2(0), Vector2(50, 50));
    badge.object().AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    EXPECT_EQ(TopAt(kCentre), "badge");
    EXPECT_EQ(TopAt(kCentre + Vector2(60, 0)), "back");
    Destroy(&badge.object());
    m_World.Step();
    group->blocksRaycasts = true;
    front.raycastTarget = false;
    EXPECT_EQ(TopAt(kCentre), "back");

    // A child poking out of a mask is hit only inside the mask.
    RectTransform& viewport = Box("viewport", nullptr, Vector2(0, -500), Vector2(200, 100));
    viewport.object().AddComponent<RectMask2D>();
    MakeImage("row", &viewport.object(), Vector2(0), Vector2(600, 50));
    EXPECT_EQ(TopAt(kCentre + Vector2(0, -500)), "row");
    EXPECT_EQ(TopAt(kCentre + Vector2(250, -500)), "");
}

// What is under the pointer is kept between frames; it must follow controls that come, go or switch while the
// screen shows, whether the pointer moves or rests.
TEST_F(EventSystemTest, ControlsAddedOrRemovedWhileTheScreenShowsAreHitAsTheyStand) {
    std::vector<std::string> clicks;
    auto button = [&](const std::string& name) {
        Image& image = MakeImage(name, nullptr, Vector2(0), Vector2(200, 200));
        image.object().AddComponent<Button>()->onClick.Add([&clicks, name] { clicks.push_back(name); });
        return &image.object();
    };
    Object* menu = button("menu");
    Play(ScriptedInput().Tap(kCentre), 2);

    Object* popup = button("popup");
    Play(ScriptedInput().Tap(kCentre), 2);
    Destroy(popup);
    m_World.Step();
    Play(ScriptedInput().Tap(kCentre), 2);
    menu->SetActive(false);
    Play(ScriptedInput().Tap(kCentre), 2);
    menu->SetActive(true);
    Play(ScriptedInput().Tap(kCentre), 2);
    EXPECT_EQ(clicks, (std::vector<std::string>{"menu", "popup", "menu", "menu"}));

    // A control that appears under the resting pointer is entered without the pointer moving.
    struct Hover : Component, IPointerEnterHandler {
        void OnPointerEnter(PointerEventData&) override { entered = true; }
        bool entered = false;
    };
    Hover* hover = MakeImage("tooltip", nullptr, Vector2(0), Vector2(50, 50)).object().AddComponent<Hover>();
    m_World.Step();
    EXPECT_TRUE(hover->entered);
}

// The canvas keeps what it can hit until its own branch changes: leaving it counts as much as joining it.
TEST_F(EventSystemTest, AGraphicMovedOutOfTheCanvasAndBackIsHitAsItStands) {
    Image& badge = MakeImage("badge", nullptr, Vector2(0), Vector2(200, 200));
    EXPECT_EQ(TopAt(kCentre), "badge");
    Object* away = Object::Create("away");
    badge.transform().SetParent(&away->transform());
    EXPECT_EQ(TopAt(kCentre), "");
    badge.transform().SetParent(&m_Canvas->transform());
    EXPECT_EQ(TopAt(kCentre), "badge");
}

// A change walks anew only the part of the canvas it touched; a part left as it was still answers to the groups and
// masks that came or went above it, and to siblings that came, went or moved beside it.
TEST_F(EventSystemTest, AnUnchangedPartOfTheCanvasFollowsWhatChangedAroundIt) {
    RectTransform& panel = Box("panel", nullptr, Vector2(0), Vector2(400, 400));
    MakeImage("inner", &panel.object(), Vector2(0), Vector2(300, 300));
    RectTransform& side = Box("side", nullptr, Vector2(0, 600), Vector2(400, 400));
    EXPECT_EQ(TopAt(kCentre), "inner");

    CanvasGroup* group = panel.object().AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_EQ(TopAt(kCentre), "");
    MakeImage("other", &side.object(), Vector2(0), Vector2(100, 100));
    EXPECT_EQ(TopAt(kCentre), "");
    EXPECT_EQ(TopAt(kCentre + Vector2(0, 600)), "other");
    Destroy(group);
    m_World.Step();
    EXPECT_EQ(TopAt(kCentre), "inner");

    Box("viewport", nullptr, Vector2(0), Vector2(10, 10));  // a later sibling of the panel, drawn on top, no graphic
    panel.object().AddComponent<RectMask2D>();
    panel.SetSizeDelta(Vector2(100, 100));
    EXPECT_EQ(TopAt(kCentre), "inner");
    EXPECT_EQ(TopAt(kCentre + Vector2(100, 0)), "");

    Image& lid = MakeImage("lid", &panel.object(), Vector2(0), Vector2(300, 300));
    EXPECT_EQ(TopAt(kCentre), "lid");
    lid.transform().SetSiblingIndex(0);
    EXPECT_EQ(TopAt(kCentre), "inner");
    Destroy(&lid.object());
    m_World.Step();
    std::vector<RaycastResult> hits;
    m_Events->RaycastAll(kCentre, hits);
    EXPECT_EQ(hits.size(), 1u);
}

TEST_F(EventSystemTest, ATapClicksAndADragSendsTheDragFamilyInOrder) {
    Image& target = MakeImage("target", nullptr, Vector2(0), Vector2(400, 400));
    target.object().AddComponent<Recorder>(m_Log);
    Play(ScriptedInput().Press(kCentre).Release(), 3);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"down:target", "potential:target", "up:target", "click1:target"}));

    m_Log.clear();
    Play(ScriptedInput().Press(kCentre).DragTo(kCentre + Vector2(0, 5), 1).DragTo(kCentre + Vector2(0, 60), 2)
             .Release(),
         6);
    // Under the 10-pixel threshold nothing drags; once past it the drag begins and moves; no click after a drag.
    EXPECT_EQ(m_Log, (std::vector<std::string>{"down:target", "potential:target", "begin:target", "drag:target",
                                               "drag:target", "up:target", "end:target"}));
}

TEST_F(EventSystemTest, AReleaseOverAnotherObjectIsNoClick) {
    Image& button = MakeImage("button", nullptr, Vector2(0), Vector2(200, 200));
    int clicks = 0;
    button.object().AddComponent<Button>()->onClick.Add([&] { ++clicks; });
    MakeImage("beside", nullptr, Vector2(400, 0), Vector2(200, 200));
    m_Events->pixelDragThreshold = 1000;  // a long move that is still no drag
    Play(ScriptedInput().Press(kCentre).DragTo(kCentre + Vector2(400, 0), 1).Release(), 4);
    EXPECT_EQ(clicks, 0);
    Play(ScriptedInput().Tap(kCentre), 2);
    EXPECT_EQ(clicks, 1);
    button.object().GetComponent<Button>()->SetInteractable(false);
    Play(ScriptedInput().Tap(kCentre), 2);
    EXPECT_EQ(clicks, 1);

    // A group above that is not interactable disables the button just the same, though it still takes the hit.
    button.object().GetComponent<Button>()->SetInteractable(true);
    CanvasGroup* outer = m_Canvas->object().AddComponent<CanvasGroup>();
    outer->SetInteractable(false);
    Play(ScriptedInput().Tap(kCentre), 2);
    EXPECT_EQ(clicks, 1);
    const Button& shown = *button.object().GetComponent<Button>();
    EXPECT_EQ(shown.currentSelectionState(), Selectable::SelectionState::Disabled);

    // The button follows the groups' switches and its own moves in the next frame, with nothing else changed.
    auto usable = [&] { return shown.currentSelectionState() != Selectable::SelectionState::Disabled; };
    outer->SetInteractable(true);
    m_World.Step();
    EXPECT_TRUE(usable());
    outer->SetInteractable(false);
    m_World.Step();
    EXPECT_FALSE(usable());
    button.object().AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    m_World.Step();
    EXPECT_TRUE(usable());
    button.object().GetComponent<CanvasGroup>()->SetIgnoreParentGroups(false);
    m_World.Step();
    EXPECT_FALSE(usable());
    button.transform().SetParent(&Object::Create("elsewhere")->transform());
    m_World.Step();
    EXPECT_TRUE(usable());
}

TEST_F(EventSystemTest, ANestedListHandsMostlyVerticalDragsToTheOuterView) {
    // An outer vertical view holding a horizontal list; both contents are larger than their views.
    RectTransform& outer = Box("outer", nullptr, Vector2(0), Vector2(600, 800));
    MakeImage("outerBack", &outer.object(), Vector2(0), Vector2(600, 800));
    RectTransform& outerContent = Box("outerContent", &outer.object(), Vector2(0), Vector2(600, 2000));
    ScrollRect* outerScroll = outer.object().AddComponent<ScrollRect>();
    outerScroll->content = &outerContent;
    outerScroll->horizontal = false;
    outerScroll->movementType = ScrollRect::MovementType::Unrestricted;
    outerScroll->inertia = false;

    RectTransform& list = Box("list", &outerContent.object(), Vector2(0), Vector2(600, 200));
    MakeImage("listBack", &list.object(), Vector2(0), Vector2(600, 200));
    RectTransform& listContent = Box("listContent", &list.object(), Vector2(0), Vector2(2000, 200));
    auto* inner = list.object().AddComponent<NestedScroll>();
    inner->content = &listContent;
    inner->vertical = false;
    inner->movementType = ScrollRect::MovementType::Unrestricted;
    inner->inertia = false;

    // Content follows the pointer from where the drag began: the first of the four moves only starts it.
    Play(ScriptedInput().Press(kCentre).DragTo(kCentre + Vector2(10, 100), 4).Release(), 7);
    EXPECT_NEAR(outerContent.anchoredPosition().y, 75.0f, 0.01f);
    EXPECT_EQ(listContent.anchoredPosition(), Vector2(0));

    // Mostly sideways: the list takes it. The outer content moved up, so the list now sits higher.
    const Vector2 onList = kCentre + Vector2(0, 75);
    Play(ScriptedInput().Press(onList).DragTo(onList + Vector2(-120, 10), 4).Release(), 7);
    EXPECT_NEAR(listContent.anchoredPosition().x, -90.0f, 0.01f);
    EXPECT_NEAR(outerContent.anchoredPosition().y, 75.0f, 0.01f);
}

}  // namespace
}  // namespace engine::testing
