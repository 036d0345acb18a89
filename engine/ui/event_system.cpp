/*
 * Turns mouse state into UI events for the objects under the pointer. Update brings the canvases
 * up to date, finds the topmost hit and then runs hover, press, drag and release in that order,
 * all on the one m_Pointer record, so what ProcessPress stores decides what the later steps send.
 * Hit testing goes through ForEachHit, from the front canvas and graphic to the back. The enabled
 * system is registered in CanvasRegistry, where current() looks it up.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_registry.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_walk.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

namespace {

// Presses closer together than this on one object count up the click count.
constexpr float kMultiClickSeconds = 0.3f;

// The flags and the clip rectangle are checked before the geometry, and the graphic has the last
// word through Raycast.
bool Hits(const GraphicEntry& entry, Vector2 point) {
    const Graphic& graphic = *entry.graphic;
    if (!graphic.raycastTarget || !entry.blocksRaycasts || !graphic.isActiveAndEnabled()) return false;
    if (entry.clipped && !entry.clipRect.Contains(point)) return false;
    return RectTransformUtility::RectangleContainsScreenPoint(graphic.rectTransform(), point) &&
           graphic.Raycast(point);
}

// Finds the nearest object that contains both, which may be a or b itself; null for separate trees
// or a null argument.
Object* CommonRoot(Object* a, Object* b) {
    for (Object* x = a; x; x = x->transform().parentObject()) {
        for (Object* y = b; y; y = y->transform().parentObject()) {
            if (x == y) return x;
        }
    }
    return nullptr;
}

}  // namespace

EventSystem* EventSystem::current() {
    World* world = World::TryCurrent();
    if (!world) return nullptr;
    auto* registry = world->FindSystem<CanvasRegistry>();
    return registry ? registry->eventSystem.get() : nullptr;
}

void EventSystem::SetSelectedGameObject(Object* selected) {
    if (m_Selected.get() == selected) return;
    BaseEventData data;
    ExecuteEvents::Execute(m_Selected.get(), data, &IDeselectHandler::OnDeselect);
    // Set between the two calls: during OnDeselect the old selection is still in place, during
    // OnSelect the new one.
    m_Selected = selected;
    ExecuteEvents::Execute(selected, data, &ISelectHandler::OnSelect);
}

bool EventSystem::IsPointerOverGameObject() const {
    return RaycastTop(Input::mousePosition()).isValid();
}

void EventSystem::RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results) const {
    results.clear();
    ForEachHit(screenPosition, [&](Graphic& graphic) {
        results.push_back({&graphic.object(), &graphic, screenPosition});
        return false;
    });
}

template <typename Visit>
void EventSystem::ForEachHit(Vector2 screenPosition, Visit&& visit) const {
    // Both lists are in draw order, so walking them backwards gives the front first. m_Entries is
    // a shared buffer refilled for each canvas, so a visitor must not start another hit test.
    const std::vector<Canvas*> canvases = CanvasRegistry::Current().ScreenCanvasesInDrawOrder();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        m_Entries.clear();
        GraphicWalk::CollectHitCandidates(**canvas, m_Entries);
        for (auto entry = m_Entries.rbegin(); entry != m_Entries.rend(); ++entry) {
            if (Hits(*entry, screenPosition) && visit(*entry->graphic)) return;
        }
    }
}

void EventSystem::SendScroll(Vector2 screenPosition, Vector2 scrollDelta) {
    // A separate record, so scrolling does not disturb the press or drag in m_Pointer.
    PointerEventData data;
    data.position = screenPosition;
    data.scrollDelta = scrollDelta;
    data.pointerCurrentRaycast = RaycastTop(screenPosition);
    ExecuteEvents::ExecuteHierarchy(data.pointerCurrentRaycast.gameObject.get(), data, &IScrollHandler::OnScroll);
}

void EventSystem::OnEnable() { CanvasRegistry::Current().eventSystem = this; }

void EventSystem::OnDisable() {
    ExitAll();
    CanvasRegistry& registry = CanvasRegistry::Current();
    // Another system may have registered since; its entry stays.
    if (registry.eventSystem.get() == this) registry.eventSystem.reset();
}

void EventSystem::Update() {
    // Layout has to be current before the hit test, which reads the rectangles.
    Canvas::ForceUpdateCanvases();
    const Vector2 position = Input::mousePosition();
    const bool pressed = Input::GetMouseButtonDown(0);
    const bool released = Input::GetMouseButtonUp(0);
    // What lies under a resting pointer changes only with the hierarchy; a frame without either is left alone.
    const std::uint64_t hierarchy = World::Current().hierarchyVersion();
    const bool moved = !m_HasPosition || position != m_Pointer.position;
    if (!moved && !pressed && !released && hierarchy == m_RaycastHierarchy) {
        m_Pointer.delta = Vector2(0.0f);
        return;
    }

    m_Pointer.delta = m_HasPosition ? position - m_Pointer.position : Vector2(0.0f);
    m_Pointer.position = position;
    m_HasPosition = true;
    m_Pointer.pointerCurrentRaycast = RaycastTop(position);
    // The version was read before the handlers run, so a change they make to the hierarchy causes
    // a new hit test next frame.
    m_RaycastHierarchy = hierarchy;
    Object* over = m_Pointer.pointerCurrentRaycast.gameObject.get();

    HandlePointerExitAndEnter(over);
    if (pressed) ProcessPress(over);
    // A press and release in one frame pass through all three steps; a release without a press
    // seen here is ignored.
    if (m_Held) ProcessDrag();
    if (released && m_Held) ProcessRelease(over);
}

// The first hit decides, so the graphics below it are not tested (a finger dragging over the race tests every frame).
RaycastResult EventSystem::RaycastTop(Vector2 screenPosition) const {
    RaycastResult top;
    ForEachHit(screenPosition, [&](Graphic& graphic) {
        top = {&graphic.object(), &graphic, screenPosition};
        return true;
    });
    return top;
}

void EventSystem::ProcessPress(Object* over) {
    PointerEventData& p = m_Pointer;
    m_Held = true;
    p.Reset();
    p.eligibleForClick = true;
    // Movement up to the press does not count, so ProcessDrag finds no delta in this frame.
    p.delta = Vector2(0.0f);
    p.dragging = false;
    p.useDragThreshold = true;
    p.pressPosition = p.position;
    p.pointerPressRaycast = p.pointerCurrentRaycast;

    // Pressing outside the selected object clears the selection. This precedes OnPointerDown,
    // whose handler may select something itself.
    if (m_Selected && ExecuteEvents::GetEventHandler<ISelectHandler>(over) != m_Selected.get()) {
        SetSelectedGameObject(nullptr);
    }
    Object* pressed = ExecuteEvents::ExecuteHierarchy(over, p, &IPointerDownHandler::OnPointerDown);
    // Objects that handle clicks but not presses are still recorded as pressed; otherwise
    // ProcessRelease would send them no click.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);

    const float now = Time::unscaledTime();
    // Presses on one object at 1.0, 1.2 and 1.6 seconds count 1, 2 and 1, as the last gap is over
    // 0.3.
    const bool repeat = pressed && pressed == m_LastPress.get() && now - p.clickTime < kMultiClickSeconds;
    p.clickCount = repeat ? p.clickCount + 1 : 1;
    p.clickTime = now;
    m_LastPress = pressed;
    p.pointerPress = pressed;
    p.rawPointerPress = over;

    p.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    ExecuteEvents::Execute(p.pointerDrag.get(), p, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::ProcessDrag() {
    PointerEventData& p = m_Pointer;
    if (!p.pointerDrag || p.delta == Vector2(0.0f)) return;
    if (!p.dragging) {
        // Measured from the press, so slow movement adds up: with a threshold of 10, a pointer 6
        // across and 8 up is exactly 10 away and starts the drag.
        const float moved = glm::length(p.position - p.pressPosition);
        if (p.useDragThreshold && moved < static_cast<float>(pixelDragThreshold)) return;
        ExecuteEvents::Execute(p.pointerDrag.get(), p, &IBeginDragHandler::OnBeginDrag);
        p.dragging = true;
        p.eligibleForClick = false;
        // A press taken by something that does not drag (a button in a list) is let go.
        if (p.pointerPress && p.pointerPress != p.pointerDrag) {
            ExecuteEvents::Execute(p.pointerPress.get(), p, &IPointerUpHandler::OnPointerUp);
            p.pointerPress.reset();
            p.rawPointerPress.reset();
        }
    }
    ExecuteEvents::Execute(p.pointerDrag.get(), p, &IDragHandler::OnDrag);
}

void EventSystem::ProcessRelease(Object* over) {
    PointerEventData& p = m_Pointer;
    m_Held = false;
    ExecuteEvents::Execute(p.pointerPress.get(), p, &IPointerUpHandler::OnPointerUp);
    Object* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // A click needs the same handler under the pointer at press and release, and no drag in
    // between.
    if (p.pointerPress && p.pointerPress.get() == clickHandler && p.eligibleForClick) {
        ExecuteEvents::Execute(p.pointerPress.get(), p, &IPointerClickHandler::OnPointerClick);
    }
    if (p.pointerDrag && p.dragging) ExecuteEvents::Execute(p.pointerDrag.get(), p, &IEndDragHandler::OnEndDrag);
    p.eligibleForClick = false;
    p.dragging = false;
    p.pointerPress.reset();
    p.rawPointerPress.reset();
    p.pointerDrag.reset();
}

void EventSystem::HandlePointerExitAndEnter(Object* newEnter) {
    PointerEventData& p = m_Pointer;
    Object* oldEnter = p.pointerEnter.get();
    if (oldEnter == newEnter) return;
    if (!newEnter) {
        ExitAll();
        return;
    }
    // Moving from A/B/C to A/D sends exit to C and B and enter to D; the shared A hears nothing.
    Object* common = CommonRoot(oldEnter, newEnter);
    for (Object* o = oldEnter; o && o != common; o = o->transform().parentObject()) {
        ExecuteEvents::Execute(o, p, &IPointerExitHandler::OnPointerExit);
        std::erase_if(p.hovered, [o](const Ref<Object>& h) { return !h || h.get() == o; });
    }
    p.pointerEnter = newEnter;
    for (Object* o = newEnter; o && o != common; o = o->transform().parentObject()) {
        ExecuteEvents::Execute(o, p, &IPointerEnterHandler::OnPointerEnter);
        p.hovered.emplace_back(o);
    }
}

void EventSystem::ExitAll() {
    PointerEventData& p = m_Pointer;
    // Works on a copy, since a handler is given the record and could change the hovered list
    // during the loop.
    for (const Ref<Object>& hovered : std::vector<Ref<Object>>(p.hovered)) {
        ExecuteEvents::Execute(hovered.get(), p, &IPointerExitHandler::OnPointerExit);
    }
    p.hovered.clear();
    p.pointerEnter.reset();
}

}  // namespace engine
