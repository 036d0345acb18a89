#pragma once
// Weighted pick: an item chosen with a probability in proportion to its weight.

#include <optional>
#include <span>
#include <vector>

#include "engine/core/log.h"
#include "engine/math/random.h"

namespace Pelmak::Util {

class RandomUtils {
public:
    // r = a uniform draw in [0, 1] times `totalBias` (the sum of the weights when not given); the first item whose
    // running weight sum reaches r, else the last weighted one. No item, with an error line, for no weights or
    // fewer items than weights.
    template <typename T>
    static std::optional<T> BiasedRandomListItem(std::span<const T> items, std::span<const float> biases,
                                                 std::optional<float> totalBias = std::nullopt) {
        const auto index = BiasedRandomIndex(items.size(), biases, totalBias);
        if (!index) return std::nullopt;
        return items[*index];
    }
    template <typename T>
    static std::optional<T> BiasedRandomListItem(const std::vector<T>& items, const std::vector<float>& biases,
                                                 std::optional<float> totalBias = std::nullopt) {
        return BiasedRandomListItem(std::span<const T>(items), std::span<const float>(biases), totalBias);
    }

    static std::optional<std::size_t> BiasedRandomIndex(std::size_t itemCount, std::span<const float> biases,
                                                        std::optional<float> totalBias);
};

}  // namespace Pelmak::Util
