#pragma once
// Every scene object and component registers in one table of slots; a weak handle names a slot and the
// generation it expects, so a handle to something destroyed resolves to nothing instead of dangling.

#include <cstdint>

namespace engine {

struct HandleId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live slot

    friend bool operator==(HandleId, HandleId) = default;
};

// Base of everything a Ref can point to. Registration lasts exactly as long as the object.
class Handled {
public:
    HandleId handleId() const { return m_HandleId; }

protected:
    Handled();
    ~Handled();
    Handled(const Handled&) = delete;
    Handled& operator=(const Handled&) = delete;

private:
    HandleId m_HandleId;
};

namespace HandleTable {

struct Slot {
    Handled* target = nullptr;
    std::uint32_t generation = 1;
};

// The slots as the table last laid them out. Resolving runs for every Ref read, so it is inline and reads them
// without going through the table's own storage.
struct View {
    const Slot* slots = nullptr;
    std::uint32_t count = 0;
};
inline View g_View;

inline Handled* Resolve(HandleId id) {
    if (id.index >= g_View.count) return nullptr;
    const Slot& slot = g_View.slots[id.index];
    return slot.generation == id.generation ? slot.target : nullptr;
}

}  // namespace HandleTable

}  // namespace engine
