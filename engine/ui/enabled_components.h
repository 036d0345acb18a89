#pragma once
// Components of an object that implement an interface and take part right now (enabled, object active).

#include <vector>

#include "engine/core/object.h"

namespace engine {

template <typename Interface>
std::vector<Interface*> EnabledComponents(const Object& object) {
    std::vector<Interface*> found = object.GetComponents<Interface>();
    std::erase_if(found, [](Interface* i) {
        const auto* component = dynamic_cast<const Component*>(i);
        return !component || !component->isActiveAndEnabled();
    });
    return found;
}

template <typename Interface>
bool HasEnabledComponent(const Object& object) {
    for (Interface* i : object.GetComponents<Interface>()) {
        const auto* component = dynamic_cast<const Component*>(i);
        if (component && component->isActiveAndEnabled()) return true;
    }
    return false;
}

}  // namespace engine
