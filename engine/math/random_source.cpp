/*
 * Expands a 32-bit seed into four state words, then steps them once per draw using only unsigned
 * integer arithmetic, which wraps on overflow.
 */
#include "engine/math/random_source.h"

#include <bit>
#include <cassert>

namespace engine {

namespace {

uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::array<uint32_t, 4> StateFromSeed(uint32_t seed) {
    uint64_t mixer = seed;
    const uint64_t low = SplitMix64(mixer);
    // Carries on from the mixer the first call advanced, so the two halves differ.
    const uint64_t high = SplitMix64(mixer);
    return {static_cast<uint32_t>(low), static_cast<uint32_t>(low >> 32), static_cast<uint32_t>(high),
            static_cast<uint32_t>(high >> 32)};
}

}  // namespace

Xoshiro128StarStar::Xoshiro128StarStar(uint32_t seed) : Xoshiro128StarStar(StateFromSeed(seed)) {}

Xoshiro128StarStar::Xoshiro128StarStar(std::array<uint32_t, 4> state) : m_State(state) {
    // Shifts, xors and rotations of zero stay zero, so such a state would draw 0 forever.
    assert((state[0] | state[1] | state[2] | state[3]) != 0 && "xoshiro128** never leaves the all-zero state");
}

uint32_t Xoshiro128StarStar::NextUInt() {
    uint32_t* s = m_State.data();
    const uint32_t result = std::rotl(s[1] * 5u, 7) * 9u;
    // Kept now because s[1] changes before this is used.
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = std::rotl(s[3], 11);
    return result;
}

}  // namespace engine
