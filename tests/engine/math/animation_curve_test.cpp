/*
 * Checks curve evaluation against values worked out by hand: between keys, at and beyond the ends,
 * and under the wrap modes. Curves come from the factory functions or from explicit keys. Edge
 * cases cover no keys, one key, repeated times, NaN and infinite tangents.
 */
#include <limits>

#include <gtest/gtest.h>

#include "engine/math/animation_curve.h"

namespace engine {
namespace {

TEST(AnimationCurve, LinearIsAStraightLineBetweenItsKeys) {
    const AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 10);
    // Off-centre samples only land on the line when the tangents are scaled by the key interval.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 2.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 5.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 7.5f);
}

TEST(AnimationCurve, EaseInOutIsSymmetricAndFlatAtTheEnds) {
    const AnimationCurve curve = AnimationCurve::EaseInOut(1, 0, 3, 10);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 5.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f) + curve.Evaluate(2.5f), 10.0f);
    // A quarter of the way along, 3u^2 - 2u^3 with u = 0.25 is 0.15625, times the rise of 10. A
    // straight line would give 2.5.
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 1.5625f);
    EXPECT_LT(curve.Evaluate(1.02f), 0.01f);
}

TEST(AnimationCurve, ClampsToTheEndValuesOutsideItsKeys) {
    const AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 10);
    EXPECT_EQ(curve.Evaluate(-1.0f), 0.0f);
    EXPECT_EQ(curve.Evaluate(5.0f), 10.0f);
    // NaN is answered with the first key's value instead of spreading into the result.
    EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

TEST(AnimationCurve, LoopAndPingPongRepeatTheKeyedSpan) {
    // The keyed span runs from 1 to 3 with slope 5, so times wrap by 2. Looping takes 5.5 to 1.5
    // and 0.5 to 2.5, while ping-pong mirrors 3.5 back to 2.5.
    AnimationCurve curve{Keyframe{1, 0, 5, 5}, Keyframe{3, 10, 5, 5}};
    curve.preWrapMode = WrapMode::Loop;
    curve.postWrapMode = WrapMode::Loop;
    EXPECT_FLOAT_EQ(curve.Evaluate(4.0f), 5.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(5.5f), 2.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 7.5f);
    curve.postWrapMode = WrapMode::PingPong;
    EXPECT_FLOAT_EQ(curve.Evaluate(3.5f), 7.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(5.5f), 2.5f);
}

TEST(AnimationCurve, EmptyAndSingleKeyCurves) {
    EXPECT_EQ(AnimationCurve{}.Evaluate(3.0f), 0.0f);
    AnimationCurve single{Keyframe{2, 7}};
    // One key spans no time, so looping has no length to wrap by and the key's value holds
    // everywhere.
    single.postWrapMode = WrapMode::Loop;
    for (float t : {-5.0f, 2.0f, 9.0f}) EXPECT_EQ(single.Evaluate(t), 7.0f) << t;
    // Equal start and end times collapse to one key.
    EXPECT_EQ(AnimationCurve::Linear(1, 4, 1, 8).length(), 1u);
    EXPECT_EQ(AnimationCurve::Constant(0, 1, 3).Evaluate(0.4f), 3.0f);
}

TEST(AnimationCurve, AddKeyKeepsTimeOrderAndRefusesADuplicateTime) {
    // The keys are given out of order on purpose. AddKey returns the sorted index, or -1 for a
    // taken time, and the refused 99 leaves the 50 at time 1 in place.
    AnimationCurve curve{Keyframe{2, 20}, Keyframe{0, 0}};
    EXPECT_EQ(curve.AddKey(Keyframe{1, 50}), 1);
    EXPECT_EQ(curve.AddKey(Keyframe{3, 30}), 3);
    EXPECT_EQ(curve.AddKey(Keyframe{1, 99}), -1);
    ASSERT_EQ(curve.length(), 4u);
    for (std::size_t i = 0; i < curve.length(); ++i) EXPECT_EQ(curve.keys()[i].time, static_cast<float>(i));
    EXPECT_EQ(curve.Evaluate(1.0f), 50.0f);
    EXPECT_EQ(curve.Evaluate(0.5f), 25.0f);
}

TEST(AnimationCurve, InfiniteTangentHoldsTheEarlierValue) {
    constexpr float kStep = std::numeric_limits<float>::infinity();
    const AnimationCurve curve{Keyframe{0, 1, 0, kStep}, Keyframe{1, 5, 0, 0}};
    EXPECT_EQ(curve.Evaluate(0.9f), 1.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 5.0f);
}

}  // namespace
}  // namespace engine
