/*
 * Checks the static Random functions against both the built-in generator and a scripted source.
 * Seeded tests look at replay and spread, while scripted ones feed in the extreme numbers and
 * count the draws. The source is shared by the whole program, so the fixture puts the built-in one
 * back after each test.
 */
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/random.h"

namespace engine {
namespace {

constexpr uint32_t kMaxUInt = std::numeric_limits<uint32_t>::max();

// Hands out the given numbers in turn, over and over, and counts how many were taken.
class ScriptedSource final : public RandomSource {
public:
    ScriptedSource(std::vector<uint32_t> numbers, int& draws) : m_Numbers(std::move(numbers)), m_Draws(draws) {}

    // The count doubles as the read position, so setting it to zero also restarts the script. The
    // list must not be empty, as its size is the divisor.
    uint32_t NextUInt() override { return m_Numbers[static_cast<std::size_t>(m_Draws++) % m_Numbers.size()]; }

private:
    std::vector<uint32_t> m_Numbers;
    // Refers to the fixture's counter, because the test hands the source over to Random and keeps
    // no pointer to it.
    int& m_Draws;
};

class RandomTest : public ::testing::Test {
protected:
    // The scripted source refers to a member of this fixture, so Random must stop using it before
    // the fixture goes away.
    void TearDown() override { Random::ResetSource(); }

    void Script(std::vector<uint32_t> numbers) {
        m_Draws = 0;
        Random::SetSource(std::make_unique<ScriptedSource>(std::move(numbers), m_Draws));
    }

    int m_Draws = 0;
};

std::vector<float> DrawMixed(int count) {
    std::vector<float> drawn;
    for (int i = 0; i < count; ++i) {
        drawn.push_back(Random::Value());
        drawn.push_back(static_cast<float>(Random::Range(-1000, 1000)));
        drawn.push_back(Random::Range(-5.0f, 5.0f));
    }
    return drawn;
}

TEST_F(RandomTest, BuiltInGeneratorIsXoshiro128StarStar) {
    // The published algorithm's first outputs from the state {1, 2, 3, 4}.
    Xoshiro128StarStar generator(std::array<uint32_t, 4>{1, 2, 3, 4});
    // The first output comes from the second state word, 2: 2 * 5 = 10, rotated left by 7 is 1280,
    // times 9 is 11520. The step then turns that word into 0, which gives the second output.
    for (uint32_t expected : {11520u, 0u, 5927040u, 70819200u, 2031721883u, 1637235492u}) {
        EXPECT_EQ(generator.NextUInt(), expected);
    }
}

TEST_F(RandomTest, ASeedReplaysTheSameNumbers) {
    Random::InitState(42);
    const std::vector<float> first = DrawMixed(20);
    Random::InitState(42);
    EXPECT_EQ(DrawMixed(20), first);
    Random::InitState(43);
    EXPECT_NE(DrawMixed(20), first);
}

TEST_F(RandomTest, IntRangeNeverReturnsItsMax) {
    Random::InitState(7);
    std::array<int, 10> hits{};
    for (int i = 0; i < 10000; ++i) {
        const int value = Random::Range(0, 10);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 10);
        ++hits[static_cast<std::size_t>(value)];
    }
    // An even spread gives about 1000 hits a value with a deviation near 30, so 800 leaves wide
    // room. The fixed seed makes the outcome the same on every run.
    for (int count : hits) EXPECT_GT(count, 800);
}

TEST_F(RandomTest, ScriptedExtremesMapToTheDocumentedEnds) {
    // Each call below takes one number, so the calls alternate between the lowest and the highest
    // draw. A call that drew twice would shift all that follow.
    Script({0, kMaxUInt});
    EXPECT_EQ(Random::Range(3, 10), 3);
    EXPECT_EQ(Random::Range(3, 10), 9);
    EXPECT_EQ(Random::Range(0.1f, 0.3f), 0.1f);
    // The float range includes its max, unlike the int range, and must hit it exactly despite
    // rounding.
    EXPECT_EQ(Random::Range(0.1f, 0.3f), 0.3f);
    EXPECT_EQ(Random::Value(), 0.0f);
    EXPECT_EQ(Random::Value(), 1.0f);
    // The width of this range, 4294967295, does not fit an int, so it has to be worked out in a
    // wider or unsigned type.
    EXPECT_EQ(Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
              std::numeric_limits<int>::min());
    EXPECT_EQ(Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
              std::numeric_limits<int>::max() - 1);
}

TEST_F(RandomTest, EmptyIntRangeReturnsMinWithoutDrawing) {
    Script({kMaxUInt});
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    // A draw here would shift the numbers that later calls get from the same seed.
    EXPECT_EQ(m_Draws, 0);
}

TEST_F(RandomTest, ScriptedSourceSurvivesInitStateUntilReset) {
    Script({0});
    Random::InitState(1);
    EXPECT_EQ(Random::Value(), 0.0f);
    Random::ResetSource();
    const float builtIn = Random::Value();
    Random::InitState(1);
    // Equal values show that the earlier InitState seeded the built-in generator even while the
    // script was in place.
    EXPECT_EQ(Random::Value(), builtIn);
}

TEST_F(RandomTest, ShapesStayInsideTheirBoundsEvenAtTheExtremes) {
    for (uint32_t extreme : {0u, kMaxUInt, kMaxUInt / 2}) {
        SCOPED_TRACE(extreme);
        Script({extreme});
        EXPECT_NEAR(glm::length(Random::OnUnitSphere()), 1.0f, 1e-5f);
        EXPECT_LE(glm::length(Random::InsideUnitSphere()), 1.0f + 1e-5f);
        EXPECT_LE(glm::length(Random::InsideUnitCircle()), 1.0f + 1e-5f);
        EXPECT_NEAR(glm::length(Random::RandomRotation()), 1.0f, 1e-5f);
    }
    Script({1u << 20, 3u << 29, 5u << 28});
    Random::RandomRotation();
    EXPECT_EQ(m_Draws, 3);
}

TEST_F(RandomTest, SeededShapesSpreadOverTheirWholeVolume) {
    Random::InitState(99);
    Vector3 sum{0.0f};
    float largest = 0.0f;
    for (int i = 0; i < 4000; ++i) {
        const Vector3 point = Random::InsideUnitSphere();
        ASSERT_LE(glm::length(point), 1.0f + 1e-5f);
        sum += point;
        largest = std::max(largest, glm::length(point));
    }
    // The mean of evenly spread points stays near the centre, with a deviation of about 0.007 an
    // axis.
    EXPECT_LT(glm::length(sum / 4000.0f), 0.05f);
    // About 14 percent of the volume lies beyond radius 0.95 (1 - 0.95^3), so thousands of points
    // must reach it.
    EXPECT_GT(largest, 0.95f);
}

}  // namespace
}  // namespace engine
