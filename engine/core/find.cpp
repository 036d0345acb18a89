/*
 * Looks up objects by tag or name by walking the current world's active objects afresh on each
 * call.
 */
#include "engine/core/find.h"

namespace engine {

Object* FindWithTag(std::string_view tag) {
    Object* found = nullptr;
    // The assignment yields a non-null pointer, so the first match makes the lambda true and ends
    // the walk.
    World::Current().ForEachObject(false, [&](Object& o) { return o.CompareTag(tag) && (found = &o); });
    return found;
}

std::vector<Object*> FindObjectsWithTag(std::string_view tag) {
    std::vector<Object*> found;
    World::Current().ForEachObject(false, [&](Object& o) {
        if (o.CompareTag(tag)) found.push_back(&o);
        return false;
    });
    return found;
}

Object* FindObject(std::string_view name) {
    Object* found = nullptr;
    World::Current().ForEachObject(false, [&](Object& o) { return o.name() == name && (found = &o); });
    return found;
}

}  // namespace engine
