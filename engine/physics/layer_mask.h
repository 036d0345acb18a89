#pragma once
// A set of physics layers (0-31) as bits of an int, the form every physics query takes.

namespace engine {

struct LayerMask {
    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    constexpr operator int() const { return value; }

    static constexpr LayerMask Everything() { return LayerMask(~0); }
    static constexpr LayerMask Layer(int layer) { return LayerMask(static_cast<int>(1u << layer)); }
    constexpr bool Contains(int layer) const { return (static_cast<unsigned>(value) >> layer) & 1u; }

    int value = 0;
};

}  // namespace engine
