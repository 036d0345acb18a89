/*
 * Checks the weighted pick of RandomUtils with a fixed random source, so that each expected item
 * follows from a known draw. Pick installs the source for its call, and TearDown resets it because
 * it would otherwise stay in place for later tests.
 */
#include "liveops/support/random_utils.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "liveops_fixture.h"

namespace {

using liveops_testing::FixedSource;
using Pelmak::Util::RandomUtils;

class RandomUtilsTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Random::ResetSource(); }
    std::optional<char> Pick(uint32_t draw, std::vector<float> weights, std::optional<float> total,
                             std::vector<char> items = {'a', 'b'}) {
        engine::Random::SetSource(std::make_unique<FixedSource>(draw));
        return RandomUtils::BiasedRandomListItem(items, weights, total);
    }
};

TEST_F(RandomUtilsTest, FirstItemWhoseRunningSumReachesTheDraw) {
    constexpr uint32_t kOne = UINT32_MAX;
    struct Case {
        uint32_t draw;
        std::vector<float> weights;
        std::optional<float> total;
        char expected;
    };
    // With weights 1 and 3 the running sums are 1 and 4. At a total of 1.5 the largest draw passes
    // the first sum and stops at the second, so b is picked.
    const Case cases[] = {
        {kOne, {1, 3}, 1.0f, 'a'},          // r = 1 <= 1
        {kOne, {1, 3}, 1.5f, 'b'},          // r = 1.5
        {0, {0, 1}, std::nullopt, 'a'},     // r = 0 picks the weight 0
        {kOne, {1, 1}, 4.0f, 'b'},          // r beyond every sum: the last
        {kOne, {1, 3}, std::nullopt, 'b'},  // the sum of the weights when no total is given
    };
    for (const Case& c : cases) EXPECT_EQ(Pick(c.draw, c.weights, c.total), c.expected);
}

TEST_F(RandomUtilsTest, NoItemForNoWeightsOrTooFewItems) {
    engine::LogCapture log;
    EXPECT_EQ(Pick(0, {}, std::nullopt), std::nullopt);
    // Three weights against the two default items give nothing, while one weight for two items, as
    // below, is allowed.
    EXPECT_EQ(Pick(0, {1, 1, 1}, std::nullopt), std::nullopt);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "[RandomUtils.BiasedRandomListItem]"), 2);
    EXPECT_EQ(Pick(0, {1}, std::nullopt, {'z', 'y'}), 'z');
}

}  // namespace
