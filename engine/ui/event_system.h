#pragma once
// Turns the pointer into UI events on each frame it moves, goes down or up, or the hierarchy under it changes.
// The graphics under the pointer are hit-tested from the top (canvas order, then hierarchy order, later siblings
// first), honouring canvas groups and masks; the first hit decides which objects get the press, the click, the
// hover and the drag family. A click comes with the release when the release is over the object that took the
// press and no drag began. One event system is current per world: the last one enabled.

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/graphic_walk.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

class EventSystem : public Component {
public:
    static EventSystem* current();

    int pixelDragThreshold = 10;  // screen pixels the pointer must move before a drag begins

    Object* currentSelectedGameObject() const { return m_Selected.get(); }
    // Deselects the present object and selects `selected` (null: none), each told through its handlers.
    void SetSelectedGameObject(Object* selected);
    // Whether a graphic that stops hits lies under the pointer.
    bool IsPointerOverGameObject() const;
    // Every graphic under `screenPosition` that stops hits, topmost first.
    void RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results) const;
    // Delivers a scroll (mouse wheel or trackpad) at a screen position to the nearest scroll receiver.
    void SendScroll(Vector2 screenPosition, Vector2 scrollDelta);

    const PointerEventData& pointer() const { return m_Pointer; }
    int ExecutionOrder() const override { return -1000; }  // UI events land before the frame's other updates

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Calls `visit(Graphic&)` for each graphic that stops hits under `screenPosition`, topmost first, until it
    // returns true.
    template <typename Visit>
    void ForEachHit(Vector2 screenPosition, Visit&& visit) const;
    RaycastResult RaycastTop(Vector2 screenPosition) const;
    void ProcessPress(Object* over);
    void ProcessDrag();
    void ProcessRelease(Object* over);
    void HandlePointerExitAndEnter(Object* newEnter);
    void ExitAll();

    mutable std::vector<GraphicEntry> m_Entries;  // one canvas's graphics during a hit test, kept for its capacity
    PointerEventData m_Pointer;
    Ref<Object> m_LastPress;
    Ref<Object> m_Selected;
    std::uint64_t m_RaycastHierarchy = 0;  // the world's hierarchy version at the latest hit test
    bool m_HasPosition = false;
    bool m_Held = false;
};

}  // namespace engine
