#pragma once
// Enabled components of one type on active objects of the current world, in hierarchy order. Cameras and lights
// are looked up this way each frame, so a destroyed or disabled one can never be returned.

#include <vector>

#include "engine/core/find.h"
#include "engine/core/world.h"

namespace engine {

// The first one `accept` takes, or null (also with no current world).
template <typename T, typename Accept>
T* FindEnabledComponent(Accept&& accept) {
    if (!World::TryCurrent()) return nullptr;
    return FindFirstOfType<T>(false, [&](T& component) { return component.enabled() && accept(component); });
}

template <typename T>
std::vector<T*> FindEnabledComponents() {
    std::vector<T*> found;
    World* world = World::TryCurrent();
    if (!world) return found;
    world->ForEachObject(false, [&](Object& object) {
        for (T* component : object.GetComponents<T>()) {
            if (component->enabled()) found.push_back(component);
        }
        return false;
    });
    return found;
}

}  // namespace engine
