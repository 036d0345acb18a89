/*
 * Decides at the start of a drag whether this view or its ancestors receive it, and keeps to that
 * choice until the drag ends. Awake gathers the ancestors' receivers into four lists, one for each
 * drag event. The handlers then either pass the event to their list or call the base scroll view.
 */
#include "uikit/pon_nested_scroll_rect.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace Pelmak::UI {

namespace {

// The first component of `object` that receives `Handler`'s event.
template <typename Handler>
bool AddFirstReceiver(engine::Object& object, std::vector<engine::Ref<engine::Component>>& receivers) {
    // The search stops at the first match, so an object adds at most one receiver to each list.
    for (const auto& component : object.components()) {
        if (dynamic_cast<Handler*>(component.get())) {
            receivers.emplace_back(component.get());
            return true;
        }
    }
    return false;
}

}  // namespace

void PonNestedScrollRect::Awake() {
    ScrollRect::Awake();
    GatherDragHandlers();
}

void PonNestedScrollRect::GatherDragHandlers() {
    // Emptied first, so that gathering again cannot enter a receiver twice and send it each event
    // twice.
    m_InitialisePotentialDragHandlers.clear();
    m_BeginDragHandlers.clear();
    m_DragHandlers.clear();
    m_EndDragHandlers.clear();
    int levels = 0;
    for (engine::Object* ancestor = transform().parentObject(); ancestor && levels < maxPropagationLevel;
         ancestor = ancestor->transform().parentObject()) {
        bool found =
            AddFirstReceiver<engine::IInitializePotentialDragHandler>(*ancestor, m_InitialisePotentialDragHandlers);
        // The search stands to the right of a plain |=, which does not short-circuit, so all four
        // lists are filled even when an earlier search has succeeded.
        found |= AddFirstReceiver<engine::IBeginDragHandler>(*ancestor, m_BeginDragHandlers);
        found |= AddFirstReceiver<engine::IDragHandler>(*ancestor, m_DragHandlers);
        found |= AddFirstReceiver<engine::IEndDragHandler>(*ancestor, m_EndDragHandlers);
        // With a limit of 1 and a plain container between this view and an outer scroll view, the
        // container is passed over, the outer view is gathered and the walk stops there.
        if (found) ++levels;
    }
}

template <typename Handler>
void PonNestedScrollRect::HandOn(const std::vector<engine::Ref<engine::Component>>& receivers,
                                 void (Handler::*handle)(engine::PointerEventData&),
                                 engine::PointerEventData& eventData) {
    for (const engine::Ref<engine::Component>& receiver : receivers) {
        // A receiver that is gone yields null, which casts to null and is skipped.
        if (auto* handler = dynamic_cast<Handler*>(receiver.get())) (handler->*handle)(eventData);
    }
}

void PonNestedScrollRect::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
    if (!interactable) return;
    // The direction is not known yet, so both sides are prepared: the ancestors and this view.
    HandOn(m_InitialisePotentialDragHandlers, &engine::IInitializePotentialDragHandler::OnInitializePotentialDrag,
           eventData);
    ScrollRect::OnInitializePotentialDrag(eventData);
}

// Equal movement stays with this view.
void PonNestedScrollRect::OnBeginDrag(engine::PointerEventData& eventData) {
    if (!interactable) return;
    const float dx = std::abs(eventData.delta.x), dy = std::abs(eventData.delta.y);
    // For a view that scrolls only horizontally, a delta of (3, 10) is handed on and (10, 3) is
    // kept. A view that scrolls both ways keeps every drag.
    m_Propagate = (!horizontal && dx > dy) || (!vertical && dx < dy);
    if (m_Propagate) {
        HandOn(m_BeginDragHandlers, &engine::IBeginDragHandler::OnBeginDrag, eventData);
    } else {
        ScrollRect::OnBeginDrag(eventData);
    }
}

void PonNestedScrollRect::OnDrag(engine::PointerEventData& eventData) {
    if (!interactable) return;
    // The choice made at the start is used, not this event's delta, so a drag that bends midway
    // stays with whoever began it.
    if (m_Propagate) {
        HandOn(m_DragHandlers, &engine::IDragHandler::OnDrag, eventData);
    } else {
        ScrollRect::OnDrag(eventData);
    }
}

void PonNestedScrollRect::OnEndDrag(engine::PointerEventData& eventData) {
    if (!interactable) return;
    if (m_Propagate) {
        HandOn(m_EndDragHandlers, &engine::IEndDragHandler::OnEndDrag, eventData);
    } else {
        ScrollRect::OnEndDrag(eventData);
    }
    // Cleared only after the end event is delivered, since that must reach the same side as the
    // begin event.
    m_Propagate = false;
}

}  // namespace Pelmak::UI
