#pragma once
// Every component of a world by its concrete type, so a search by type visits the few components that can match
// instead of every object: a game asks for its managers and peers by type many times a frame, and a search that
// finds nothing (a peer not loaded) used to walk the whole hierarchy every time.

#include <cstddef>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;

class ComponentIndex {
public:
    ComponentIndex() = default;
    ComponentIndex(const ComponentIndex&) = delete;
    ComponentIndex& operator=(const ComponentIndex&) = delete;

    // From the moment it is attached to the moment it is freed.
    void Add(Component& component);
    void Remove(Component& component);

    // Alive, and on an object active in the hierarchy unless `includeInactive`: what a search by type may find.
    static bool Findable(const Component& component, bool includeInactive);

    // Calls `visit` for each component of a concrete type that converts to T, in no particular order, until it
    // returns true; then true. A visit must not add or free components.
    template <typename T, typename Visit>
    bool ForEachOf(Visit&& visit);
    // The same for components of exactly type T.
    template <typename T, typename Visit>
    bool ForEachOfExactType(Visit&& visit);

private:
    using Converts = bool (*)(Component&);
    struct TypeEntry {
        std::vector<Component*> members;
    };
    // What a search for one type has learnt of the concrete types: which convert, and which it could not test
    // yet (none of them were alive to try a cast on).
    struct Query {
        std::size_t scanned = 0;
        std::vector<std::size_t> matches;
        std::vector<std::size_t> untested;
    };

    const std::vector<std::size_t>& MatchesOf(std::type_index type, Converts converts);
    template <typename Visit>
    static bool VisitMembers(const TypeEntry& entry, Visit& visit);

    std::vector<TypeEntry> m_Types;  // never shrinks: a type's slot stays its own
    std::unordered_map<std::type_index, std::size_t> m_Slots;
    std::unordered_map<std::type_index, Query> m_Queries;
};

template <typename T, typename Visit>
bool ComponentIndex::ForEachOf(Visit&& visit) {
    const Converts converts = [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; };
    for (const std::size_t slot : MatchesOf(std::type_index(typeid(T)), converts)) {
        if (VisitMembers(m_Types[slot], visit)) return true;
    }
    return false;
}

template <typename T, typename Visit>
bool ComponentIndex::ForEachOfExactType(Visit&& visit) {
    const auto slot = m_Slots.find(std::type_index(typeid(T)));
    return slot != m_Slots.end() && VisitMembers(m_Types[slot->second], visit);
}

template <typename Visit>
bool ComponentIndex::VisitMembers(const TypeEntry& entry, Visit& visit) {
    for (Component* component : entry.members) {
        if (visit(*component)) return true;
    }
    return false;
}

}  // namespace engine
