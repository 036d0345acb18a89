#pragma once
// dynamic_cast of a component, with whether each most-derived type converts to T remembered. Searches cast every
// component they pass, and a cast that fails walks the component's whole class tree, comparing type names where the
// libraries hold their own copies of a type's information; a type known not to convert is turned away at once.

#include <typeinfo>
#include <unordered_map>

namespace engine {

template <typename T, typename From>
T* ComponentCast(From* component) {
    // Keyed by the type's information object: a type seen through two libraries' copies gets two entries, each right.
    thread_local std::unordered_map<const std::type_info*, bool> converts;
    const auto [entry, added] = converts.try_emplace(&typeid(*component), false);
    if (added) entry->second = dynamic_cast<T*>(component) != nullptr;
    return entry->second ? dynamic_cast<T*>(component) : nullptr;
}

}  // namespace engine
