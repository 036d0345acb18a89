/*
 * Files each component under a slot for its concrete type, and answers a search for a type with
 * the slots whose components convert to it. A component carries its own index, slot and position,
 * written when it joins, so leaving takes no search. Slots are numbered by m_Types and keep their
 * numbers, so what a query has learnt stays right as new types appear.
 */
#include "engine/core/component_index.h"

#include <algorithm>
#include <cassert>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

void ComponentIndex::Add(Component& component) {
    assert(!component.m_Index && "a component joins one index once");
    const auto [slot, added] = m_Slots.try_emplace(std::type_index(typeid(component)), m_Types.size());
    if (added) m_Types.emplace_back();
    std::vector<Component*>& members = m_Types[slot->second].members;
    component.m_Index = this;
    component.m_IndexSlot = slot->second;
    component.m_IndexPosition = members.size();
    members.push_back(&component);
}

void ComponentIndex::Remove(Component& component) {
    assert(component.m_Index == this);
    std::vector<Component*>& members = m_Types[component.m_IndexSlot].members;
    Component* last = members.back();
    // The last member fills the gap, so order is not kept: removing A from [A, B, C] leaves [C,
    // B], with C's position now 0.
    members[component.m_IndexPosition] = last;
    last->m_IndexPosition = component.m_IndexPosition;
    members.pop_back();
    component.m_Index = nullptr;
}

bool ComponentIndex::Findable(const Component& component, bool includeInactive) {
    return !component.m_Destroyed && (includeInactive || component.object().activeInHierarchy());
}

// Whether a concrete type converts is fixed, but finding out takes one of its components: a type is tried once,
// when a search first meets it alive.
const std::vector<std::size_t>& ComponentIndex::MatchesOf(std::type_index type, Converts converts) {
    Query& query = m_Queries[type];
    for (; query.scanned < m_Types.size(); ++query.scanned) query.untested.push_back(query.scanned);
    std::erase_if(query.untested, [&](std::size_t slot) {
        const std::vector<Component*>& members = m_Types[slot].members;
        // An empty type stays in the untested list for a later search; a tested one leaves it,
        // matched or not.
        if (members.empty()) return false;
        if (converts(*members.front())) query.matches.push_back(slot);
        return true;
    });
    return query.matches;
}

}  // namespace engine
