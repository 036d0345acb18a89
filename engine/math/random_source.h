#pragma once
// Where random numbers come from. The game's shared stream (Random) draws from one of these; tests install a
// scripted one to make every draw predictable.

#include <array>
#include <cstdint>

namespace engine {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform over the whole uint32_t range.
    virtual uint32_t NextUInt() = 0;
};

// xoshiro128** (Blackman and Vigna): small, fast and specified bit for bit, so a seed replays the same numbers
// on every compiler and standard library.
class Xoshiro128StarStar final : public RandomSource {
public:
    // The four state words are filled from `seed` by SplitMix64, which never yields the forbidden all-zero state
    // in practice and spreads nearby seeds far apart.
    explicit Xoshiro128StarStar(uint32_t seed);
    // A state given word by word, for reproducing published sequences; must not be all zero.
    explicit Xoshiro128StarStar(std::array<uint32_t, 4> state);

    uint32_t NextUInt() override;

private:
    std::array<uint32_t, 4> m_State;
};

}  // namespace engine
