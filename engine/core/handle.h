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
Handled* Resolve(HandleId id);
}  // namespace HandleTable

}  // namespace engine
