#pragma once
// dynamic_cast of a component, with where each most-derived type keeps its T remembered. Searches cast every
// component they pass, and a cast that fails walks the component's whole class tree, comparing type names where the
// libraries hold their own copies of a type's information; a type known not to convert is turned away at once, and
// one known to convert is moved to its T without asking again.

#include <cstdint>
#include <optional>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace engine {

template <typename T, typename From>
T* ComponentCast(From* component) {
    if constexpr (std::is_base_of_v<T, From>) {
        // Every component is a Component: contacts ask for all of an object's components at each delivery.
        return component;
    } else {
        // Keyed by the type's information object: a type seen through two libraries' copies gets two entries,
        // each right. Every object of one most-derived type has the same layout, so the way from its From to its
        // T, once found, holds for all of them.
        thread_local std::unordered_map<const std::type_info*, std::optional<std::intptr_t>> offsets;
        const auto [entry, added] = offsets.try_emplace(&typeid(*component));
        const auto address = reinterpret_cast<std::intptr_t>(component);
        if (added) {
            if (T* cast = dynamic_cast<T*>(component)) entry->second = reinterpret_cast<std::intptr_t>(cast) - address;
        }
        return entry->second ? reinterpret_cast<T*>(address + *entry->second) : nullptr;
    }
}

}  // namespace engine
