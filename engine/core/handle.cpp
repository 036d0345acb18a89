#include "engine/core/handle.h"

#include <cassert>
#include <vector>

namespace engine {

namespace {

using HandleTable::Slot;

struct Table {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty so a default HandleId never resolves
    std::vector<std::uint32_t> free;
};

// Never freed: objects held in statics may outlive every other static at exit.
Table& TheTable() {
    static Table* table = new Table;
    return *table;
}

}  // namespace

Handled::Handled() {
    Table& table = TheTable();
    std::uint32_t index;
    if (!table.free.empty()) {
        index = table.free.back();
        table.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(table.slots.size());
        table.slots.push_back(Slot{});
        HandleTable::g_View = {table.slots.data(), static_cast<std::uint32_t>(table.slots.size())};
    }
    Slot& slot = table.slots[index];
    slot.target = this;
    m_HandleId = {index, slot.generation};
}

Handled::~Handled() {
    Table& table = TheTable();
    Slot& slot = table.slots[m_HandleId.index];
    assert(slot.target == this);
    slot.target = nullptr;
    if (++slot.generation == 0) slot.generation = 1;
    table.free.push_back(m_HandleId.index);
}

}  // namespace engine
