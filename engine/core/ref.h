#pragma once
// Ref<T>: the only way game code keeps hold of another object or component beyond one call. It reads empty
// once its target is destroyed; reaching through an empty one fails loudly, naming the type, instead of
// dereferencing null.

#include <type_traits>

#include "engine/core/assert.h"
#include "engine/core/handle.h"
#include "engine/core/type_name.h"

namespace engine {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_Id(target ? static_cast<const Handled*>(target)->handleId() : HandleId{}) {}

    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const {
        Handled* target = HandleTable::Resolve(m_Id);
        return target ? static_cast<T*>(target) : nullptr;
    }
    T* operator->() const { return Alive(); }
    T& operator*() const { return *Alive(); }
    explicit operator bool() const { return get() != nullptr; }

    void reset() { m_Id = {}; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* Alive() const {
        T* target = get();
        KESTRUNE_ASSERT(target, "Ref<" + ShortTypeName<T>() + "> has no live target (never set, or destroyed)");
        return target;
    }

    HandleId m_Id;
};

// Ref to a target of a more derived type, or empty when the target is not one.
template <typename To, typename From>
Ref<To> RefCast(const Ref<From>& from) {
    return Ref<To>(dynamic_cast<To*>(from.get()));
}

}  // namespace engine
