/*
 * Picks an index by adding up weights until the sum reaches a random share of the total.
 */
#include "liveops/support/random_utils.h"

#include <numeric>

namespace Pelmak::Util {

std::optional<std::size_t> RandomUtils::BiasedRandomIndex(std::size_t itemCount, std::span<const float> biases,
                                                          std::optional<float> totalBias) {
    if (biases.empty() || itemCount < biases.size()) {
        engine::Log::Error("[RandomUtils.BiasedRandomListItem] {} items for {} weights", itemCount, biases.size());
        return std::nullopt;
    }
    const float total = totalBias.value_or(std::accumulate(biases.begin(), biases.end(), 0.0f));
    const float r = engine::Random::Value() * total;
    float runningSum = 0.0f;
    for (std::size_t i = 0; i < biases.size(); ++i) {
        runningSum += biases[i];
        // With weights 1, 2, 1 the total is 4; a draw of 0.5 gives r = 2, the sums run 1, 3, and
        // index 1 is picked.
        if (r <= runningSum) return i;
    }
    // Reached when the given total is larger than the real sum and r lands above it.
    return biases.size() - 1;
}

}  // namespace Pelmak::Util
