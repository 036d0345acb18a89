#pragma once
// Finding objects and components across every loaded scene, in hierarchy order.

#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"

namespace engine {

// The first T in hierarchy order that `accept` takes, on an active object unless `includeInactive`. Only the
// components the world's index holds for T are asked; the hierarchy is walked only to order two or more, so
// `accept` may be asked twice of one component and must only look.
template <typename T, typename Accept>
T* FindFirstOfType(bool includeInactive, Accept&& accept) {
    World& world = World::Current();
    T* sole = nullptr;
    int count = 0;
    world.componentIndex().ForEachOf<T>([&](Component& component) {
        if (!ComponentIndex::Findable(component, includeInactive)) return false;
        T* candidate = dynamic_cast<T*>(&component);
        if (!accept(*candidate)) return false;
        sole = candidate;
        return ++count > 1;
    });
    if (count <= 1) return sole;
    T* found = nullptr;
    world.ForEachObject(includeInactive, [&](Object& o) {
        for (T* match : o.GetComponents<T>()) {
            if (accept(*match)) return (found = match) != nullptr;
        }
        return false;
    });
    return found;
}

// T or a type derived from it, on an active object unless `includeInactive`.
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    return FindFirstOfType<T>(includeInactive, [](const T&) { return true; });
}

template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    World& world = World::Current();
    const bool any = world.componentIndex().ForEachOf<T>(
        [&](Component& component) { return ComponentIndex::Findable(component, includeInactive); });
    if (!any) return found;
    world.ForEachObject(includeInactive, [&](Object& o) {
        for (T* match : o.GetComponents<T>()) found.push_back(match);
        return false;
    });
    return found;
}

// Exactly T, not a type derived from it.
template <typename T>
T* FindObjectOfExactType(bool includeInactive = false) {
    World& world = World::Current();
    Component* sole = nullptr;
    int count = 0;
    world.componentIndex().ForEachOfExactType<T>([&](Component& component) {
        if (!ComponentIndex::Findable(component, includeInactive)) return false;
        sole = &component;
        return ++count > 1;
    });
    if (count <= 1) return static_cast<T*>(sole);
    T* found = nullptr;
    world.ForEachObject(includeInactive, [&](Object& o) { return (found = o.GetComponentOfExactType<T>()); });
    return found;
}

template <typename T>
int CountObjectsOfExactType(bool includeInactive = false) {
    int count = 0;
    World::Current().componentIndex().ForEachOfExactType<T>([&](Component& component) {
        if (ComponentIndex::Findable(component, includeInactive)) ++count;
        return false;
    });
    return count;
}

// Active objects only.
Object* FindWithTag(std::string_view tag);
std::vector<Object*> FindObjectsWithTag(std::string_view tag);
Object* FindObject(std::string_view name);

}  // namespace engine
