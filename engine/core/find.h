#pragma once
// Finding objects and components across every loaded scene, in hierarchy order.

#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"

namespace engine {

// T or a type derived from it, on an active object unless `includeInactive`.
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    World::Current().ForEachObject(includeInactive, [&](Object& o) { return (found = o.GetComponent<T>()); });
    return found;
}

template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    World::Current().ForEachObject(includeInactive, [&](Object& o) {
        for (T* match : o.GetComponents<T>()) found.push_back(match);
        return false;
    });
    return found;
}

// Exactly T, not a type derived from it.
template <typename T>
T* FindObjectOfExactType(bool includeInactive = false) {
    T* found = nullptr;
    World::Current().ForEachObject(includeInactive,
                                   [&](Object& o) { return (found = o.GetComponentOfExactType<T>()); });
    return found;
}

template <typename T>
int CountObjectsOfExactType(bool includeInactive = false) {
    int count = 0;
    World::Current().ForEachObject(includeInactive, [&](Object& o) {
        for (const auto& c : o.components()) {
            if (typeid(*c) == typeid(T)) ++count;
        }
        return false;
    });
    return count;
}

// Active objects only.
Object* FindWithTag(std::string_view tag);
std::vector<Object*> FindObjectsWithTag(std::string_view tag);
Object* FindObject(std::string_view name);

}  // namespace engine
