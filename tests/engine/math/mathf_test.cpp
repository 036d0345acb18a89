/*
 * Checks the scalar helpers for angles, wrapping, rounding, interpolation and damping. Most tests
 * pass a table of CASE rows to ExpectCases, which compares floats within 1e-4 and prints the
 * failing call. Integer results are compared exactly and outside the tables, because a float
 * cannot hold every int. The damping tests instead carry a value and its velocity from one call to
 * the next.
 */
#include <initializer_list>
#include <limits>

#include <gtest/gtest.h>

#include "engine/math/mathf.h"

namespace engine {
namespace {

struct ScalarCase {
    float actual;
    float expected;
    const char* call;
};

// Keeps the source text of the call beside its result, so a failing row names the expression that
// produced it.
#define CASE(call, expected) ScalarCase{call, expected, #call}

void ExpectCases(std::initializer_list<ScalarCase> cases) {
    for (const ScalarCase& row : cases) EXPECT_NEAR(row.actual, row.expected, 1e-4f) << row.call;
}

TEST(Mathf, AngleHelpers) {
    // Differences take the short way round: from 350 to 10 is -340 + 360 = 20. LerpAngle adds its
    // share of that to the start without wrapping, so halfway is 350 + 10 = 360, not 0.
    // MoveTowardsAngle returns the target as given once the step covers the gap: 10, not 370.
    ExpectCases({
        CASE(Mathf::DeltaAngle(0, 90), 90),
        CASE(Mathf::DeltaAngle(0, 270), -90),
        CASE(Mathf::DeltaAngle(350, 10), 20),
        CASE(Mathf::DeltaAngle(10, 350), -20),
        CASE(Mathf::DeltaAngle(-170, 170), -20),
        CASE(Mathf::DeltaAngle(0, 720), 0),
        // A half turn reads as +180 from either side: the range is (-180, 180].
        CASE(Mathf::DeltaAngle(10, 190), 180),
        CASE(Mathf::DeltaAngle(190, 10), 180),
        CASE(Mathf::LerpAngle(350, 10, 0.5f), 360),
        CASE(Mathf::LerpAngle(10, 350, 0.5f), 0),
        CASE(Mathf::LerpAngle(0, 270, 0.5f), -45),
        CASE(Mathf::LerpAngle(0, 90, 2), 90),
        CASE(Mathf::MoveTowardsAngle(350, 10, 5), 355),
        CASE(Mathf::MoveTowardsAngle(350, 10, 30), 10),
        CASE(Mathf::MoveTowardsAngle(10, 350, 5), 5),
    });
}

TEST(Mathf, WrappingHelpers) {
    // A negative input wraps upwards, so -10 becomes 350. PingPong repeats over twice the length:
    // for -1 and length 2, -1 wraps to 3 within 4, and 2 - |3 - 2| = 1. A zero length gives 0 in
    // both.
    ExpectCases({
        CASE(Mathf::Repeat(370, 360), 10),
        CASE(Mathf::Repeat(-10, 360), 350),
        CASE(Mathf::Repeat(360, 360), 0),
        CASE(Mathf::Repeat(2.5f, 1), 0.5f),
        // Rounding would otherwise return the length itself for a hair below zero.
        CASE(Mathf::Repeat(-1e-8f, 360), 0),
        CASE(Mathf::Repeat(5, 0), 0),
        CASE(Mathf::PingPong(0, 2), 0),
        CASE(Mathf::PingPong(1, 2), 1),
        CASE(Mathf::PingPong(3, 2), 1),
        CASE(Mathf::PingPong(4, 2), 0),
        CASE(Mathf::PingPong(-1, 2), 1),
        CASE(Mathf::PingPong(5, 0), 0),
    });
}

TEST(Mathf, RoundingHelpers) {
    // Ties go to the even neighbour, on both sides of zero. 16777216 is 2^24, where floats no
    // longer have a fractional part, so it must pass unchanged. Sign counts both zeros as
    // positive.
    ExpectCases({
        CASE(Mathf::RoundHalfToEven(0.5f), 0),
        CASE(Mathf::RoundHalfToEven(1.5f), 2),
        CASE(Mathf::RoundHalfToEven(2.5f), 2),
        CASE(Mathf::RoundHalfToEven(3.5f), 4),
        CASE(Mathf::RoundHalfToEven(-0.5f), 0),
        CASE(Mathf::RoundHalfToEven(-1.5f), -2),
        CASE(Mathf::RoundHalfToEven(-2.5f), -2),
        CASE(Mathf::RoundHalfToEven(2.4999f), 2),
        CASE(Mathf::RoundHalfToEven(2.5001f), 3),
        CASE(Mathf::RoundHalfToEven(16777216.0f), 16777216.0f),
        CASE(Mathf::Sign(0), 1),
        CASE(Mathf::Sign(-0.0f), 1),
        CASE(Mathf::Sign(-3), -1),
    });
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(-3.5f), -4);
    // A plain cast would cut -0.5 to 0; the floor has to go down to -1.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(1.001f), 2);
}

TEST(Mathf, ToIntSaturatesInsteadOfOverflowing) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // Converting a float outside the int range is undefined in C++, so the limits must be applied
    // before the cast. Note that kMax itself has no exact float: it rounds to 2147483648.
    EXPECT_EQ(Mathf::RoundToInt(1e10f), kMax);
    EXPECT_EQ(Mathf::FloorToInt(-1e10f), kMin);
    EXPECT_EQ(Mathf::CeilToInt(Mathf::kInfinity), kMax);
    // NaN compares false with everything, so range checks alone cannot place it; the agreed answer
    // is 0.
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(Mathf::SaturatingAdd(kMax, 1), kMax);
    EXPECT_EQ(Mathf::SaturatingAdd(kMax - 1, 1), kMax);
    EXPECT_EQ(Mathf::SaturatingAdd(kMax, -1), kMax - 1);
    EXPECT_EQ(Mathf::SaturatingAdd(kMin, -1), kMin);
    EXPECT_EQ(Mathf::SaturatingAdd(-2, 5), 3);
}

TEST(Mathf, InterpolationHelpers) {
    // SmoothStep eases with 3t^2 - 2t^3: at t = 0.25 that is 0.1875 - 0.03125 = 0.15625, or 1.5625
    // on 0 to 10. InverseLerp over an empty range gives 0. A negative step makes MoveTowards back
    // away from the target.
    ExpectCases({
        CASE(Mathf::Lerp(0, 10, 0.25f), 2.5f),
        CASE(Mathf::Lerp(0, 10, 1.5f), 10),
        CASE(Mathf::Lerp(0, 10, -1), 0),
        CASE(Mathf::LerpUnclamped(0, 10, 1.5f), 15),
        CASE(Mathf::InverseLerp(0, 10, 5), 0.5f),
        CASE(Mathf::InverseLerp(10, 0, 2.5f), 0.75f),
        CASE(Mathf::InverseLerp(0, 10, 20), 1),
        CASE(Mathf::InverseLerp(5, 5, 7), 0),
        CASE(Mathf::SmoothStep(0, 10, 0.5f), 5),
        CASE(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f),
        CASE(Mathf::SmoothStep(0, 10, 2), 10),
        CASE(Mathf::SmoothStep(4, 2, 0.75f), 2.3125f),
        CASE(Mathf::MoveTowards(0, 10, 3), 3),
        CASE(Mathf::MoveTowards(10, 0, 3), 7),
        CASE(Mathf::MoveTowards(0, 10, 20), 10),
        CASE(Mathf::MoveTowards(0, 10, -1), -1),
        CASE(Mathf::Clamp(5.0f, 0.0f, 1.0f), 1),
        CASE(Mathf::Clamp01(-2), 0),
        CASE(static_cast<float>(Mathf::Clamp(-4, 0, 3)), 0),
    });
}

TEST(Mathf, ApproximatelyIsRelativeAndExactNearZero) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    // The allowance grows with the values: 0.5 in a million is a relative 5e-7 and passes, while
    // 1e-5 beside 1 does not.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, -0.0f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(Mathf, SmoothDampSettlesOnTargetWithinSpeedLimit) {
    float value = 0.0f;
    float velocity = 0.0f;
    constexpr float kStep = 1.0f / 60.0f;
    constexpr float kMaxSpeed = 20.0f;
    for (int frame = 0; frame < 600; ++frame) {
        const float previous = value;
        // The velocity is updated through the reference and must be carried to the next call;
        // resetting it each frame would lose the motion built up so far.
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, kMaxSpeed, kStep);
        ASSERT_LE(value, 10.0f) << "overshot at frame " << frame;
        // The limit is 20 / 60, about 0.333 a frame, with one percent of slack for rounding.
        ASSERT_LE(value - previous, kMaxSpeed * kStep * 1.01f) << "too fast at frame " << frame;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    EXPECT_NEAR(velocity, 0.0f, 1e-2f);
}

TEST(Mathf, SmoothDampWithoutTimePassingChangesNothing) {
    float velocity = 2.0f;
    // With a zero time step, working the velocity out as distance over time would be 0 / 0, so the
    // old velocity must be kept.
    EXPECT_EQ(Mathf::SmoothDamp(3.0f, 3.0f, velocity, 0.3f, Mathf::kInfinity, 0.0f), 3.0f);
    EXPECT_EQ(velocity, 2.0f);
}

}  // namespace
}  // namespace engine
