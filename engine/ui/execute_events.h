#pragma once
// Delivering one UI event: to every enabled receiver on an object, or to the nearest object up the tree that has
// one. Scroll views hand drags on to an outer view this way:
//   ExecuteEvents::ExecuteHierarchy(transform().parentObject(), eventData, &IDragHandler::OnDrag);

#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/enabled_components.h"

namespace engine::ExecuteEvents {

template <typename Handler>
bool CanHandle(const Object& object) {
    return HasEnabledComponent<Handler>(object);
}

// `start` or its nearest ancestor with an enabled receiver, or null.
template <typename Handler>
Object* GetEventHandler(Object* start) {
    for (Object* o = start; o; o = o->transform().parentObject()) {
        if (CanHandle<Handler>(*o)) return o;
    }
    return nullptr;
}

// Calls `method` on every enabled receiver on `target`; false when there was none. A receiver destroyed or
// disabled by an earlier one in the same delivery is skipped.
template <typename Handler, typename Data>
bool Execute(Object* target, Data& data, void (Handler::*method)(Data&)) {
    if (!target) return false;
    std::vector<Ref<Component>> receivers;
    for (Handler* handler : EnabledComponents<Handler>(*target)) receivers.emplace_back(dynamic_cast<Component*>(handler));
    for (const Ref<Component>& receiver : receivers) {
        Component* component = receiver.get();
        if (!component || !component->isActiveAndEnabled()) continue;
        (dynamic_cast<Handler*>(component)->*method)(data);
    }
    return !receivers.empty();
}

// Delivers to the nearest receiver at or above `root`; returns the object that took the event, or null.
template <typename Handler, typename Data>
Object* ExecuteHierarchy(Object* root, Data& data, void (Handler::*method)(Data&)) {
    Object* handler = GetEventHandler<Handler>(root);
    Execute(handler, data, method);
    return handler;
}

}  // namespace engine::ExecuteEvents
