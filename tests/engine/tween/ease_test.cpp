/*
 * Checks the easing functions as plain arithmetic, with no world or tween involved. EaseEvaluate
 * takes a time, a duration and up to two shape parameters whose meaning depends on the ease:
 * overshoot for back, amplitude and period for elastic, flash count and decay for flashes. The
 * tests fix the end values, known points in between, overshoot, flashes and times outside the
 * normal range. The last one covers Easing, which wraps a named ease, a curve or a function behind
 * one call.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tween/ease.h"
#include "engine/tween/easing.h"

namespace engine {
namespace {

// The endpoint test walks this list, so an ease left out of it is not checked there.
const std::vector<Ease> kAllEases = {
    Ease::Linear,     Ease::InSine,     Ease::OutSine,      Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,  Ease::InCubic,    Ease::OutCubic,     Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,    Ease::OutQuint,     Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,  Ease::InCirc,     Ease::OutCirc,      Ease::InOutCirc,  Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,   Ease::OutBack,      Ease::InOutBack,  Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce, Ease::Flash,     Ease::InFlash,      Ease::OutFlash,   Ease::InOutFlash,
};

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOneWhateverTheDuration) {
    for (Ease ease : kAllEases) {
        // The three durations show that only the share of time matters at the ends. The same 3.0
        // is passed to each ease, so it also acts as back's overshoot and elastic's amplitude,
        // neither of which may move the ends.
        for (float duration : {1.0f, 0.4f, 3.0f}) {
            // Flashes end on the end value for an odd count of flashes.
            EXPECT_NEAR(EaseEvaluate(ease, 0.0f, duration, 3.0f), 0.0f, 1e-5f) << static_cast<int>(ease);
            EXPECT_NEAR(EaseEvaluate(ease, duration, duration, 3.0f), 1.0f, 1e-5f) << static_cast<int>(ease);
        }
    }
}

TEST(EaseTest, KnownMidpoints) {
    struct Case {
        Ease ease;
        float time;
        float expected;
    };
    // The values follow from the formulas. OutQuint at 0.5 is 1 - 0.5^5 = 0.96875, InExpo is 2^-5
    // = 1/32, and InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2. An In ease mirrors its Out ease, so
    // the two bounces at 0.5 add up to 1.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},          {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InQuart, 0.5f, 0.0625f},     {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutSine, 0.5f, 0.5f},       {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)}, {Ease::InExpo, 0.5f, 1.0f / 32.0f}, {Ease::OutExpo, 0.5f, 31.0f / 32.0f},
        {Ease::InOutExpo, 0.5f, 0.5f},       {Ease::InCirc, 0.6f, 0.2f},         {Ease::OutCirc, 0.4f, 0.8f},
        {Ease::InOutCirc, 0.5f, 0.5f},       {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.5f, 0.5f},     {Ease::InOutBack, 0.5f, 0.5f},      {Ease::InOutElastic, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EaseEvaluate(c.ease, c.time, 1.0f), c.expected, 1e-5f) << static_cast<int>(c.ease) << " at " << c.time;
    }
}

TEST(EaseTest, BackAndElasticOvershootTheEnd) {
    float backPeak = 0.0f;
    float elasticPeak = 0.0f;
    float inBackLow = 0.0f;
    // Samples every hundredth of the duration. The true peak may fall between two samples, which
    // the tolerance of 0.01 covers.
    for (int i = 0; i <= 100; ++i) {
        const float t = static_cast<float>(i) / 100.0f;
        backPeak = std::max(backPeak, EaseEvaluate(Ease::OutBack, t, 1.0f));
        elasticPeak = std::max(elasticPeak, EaseEvaluate(Ease::OutElastic, t, 1.0f));
        inBackLow = std::min(inBackLow, EaseEvaluate(Ease::InBack, t, 1.0f));
    }
    EXPECT_NEAR(backPeak, 1.1f, 0.01f) << "the default overshoot goes about 10 % past the end";
    EXPECT_GT(elasticPeak, 1.2f);
    // InBack is OutBack turned round, so its dip below the start is as deep as the other's rise
    // above the end.
    EXPECT_NEAR(inBackLow, -0.1f, 0.01f);
    // No overshoot turns back into a plain cubic.
    EXPECT_NEAR(EaseEvaluate(Ease::OutBack, 0.5f, 1.0f, 0.0f), 0.875f, 1e-5f);
}

TEST(EaseTest, ElasticPeriodIsInTheUnitsOfTheDuration) {
    // The same wave over a longer duration is the same curve when the period grows with it.
    EXPECT_NEAR(EaseEvaluate(Ease::OutElastic, 0.7f, 1.0f, 1.0f, 0.3f),
                EaseEvaluate(Ease::OutElastic, 1.4f, 2.0f, 1.0f, 0.6f), 1e-5f);
    // A period of zero selects a default. It must scale with the duration as well, or the two
    // calls, both at 70 % of their time, would disagree.
    EXPECT_NEAR(EaseEvaluate(Ease::OutElastic, 0.7f, 1.0f, 1.0f, 0.0f),
                EaseEvaluate(Ease::OutElastic, 1.4f, 2.0f, 1.0f, 0.0f), 1e-5f);
}

TEST(EaseTest, FlashesSwingBetweenStartAndEnd) {
    // Four flashes: up, down, up, down, finishing back on the start value.
    EXPECT_NEAR(EaseEvaluate(Ease::Flash, 0.25f, 1.0f, 4.0f), 1.0f, 1e-5f);
    // Each flash takes a quarter of the time, so the second one is back on the start value here.
    EXPECT_NEAR(EaseEvaluate(Ease::Flash, 0.5f, 1.0f, 4.0f), 0.0f, 1e-5f);
    // 0.625 * 4 = 2.5, halfway through the third flash, which rises.
    EXPECT_NEAR(EaseEvaluate(Ease::Flash, 0.625f, 1.0f, 4.0f), 0.5f, 1e-5f);
    EXPECT_NEAR(EaseEvaluate(Ease::Flash, 1.0f, 1.0f, 4.0f), 0.0f, 1e-5f);
    // 0.125 is halfway through the first flash. Easing in squares the half to 0.25, and easing out
    // gives 1 - 0.25 = 0.75.
    EXPECT_NEAR(EaseEvaluate(Ease::InFlash, 0.125f, 1.0f, 4.0f), 0.25f, 1e-5f) << "each flash eases in";
    EXPECT_NEAR(EaseEvaluate(Ease::OutFlash, 0.125f, 1.0f, 4.0f), 0.75f, 1e-5f);
}

TEST(EaseTest, FlashDecayShrinksOrGrowsTheSwingsButKeepsTheEnds) {
    // Positive decay: the peaks shrink towards the finishing value (0 for four flashes).
    const float firstPeak = EaseEvaluate(Ease::Flash, 0.25f, 1.0f, 4.0f, 1.0f);
    // With four flashes the peaks lie at the ends of the first and third, at 0.25 and 0.75.
    const float secondPeak = EaseEvaluate(Ease::Flash, 0.75f, 1.0f, 4.0f, 1.0f);
    EXPECT_LT(secondPeak, firstPeak);
    EXPECT_GT(secondPeak, 0.0f);
    // Negative decay on three flashes: small at first, full at the end.
    EXPECT_LT(EaseEvaluate(Ease::Flash, 1.0f / 3.0f, 1.0f, 3.0f, -1.0f), 0.5f);
    // With an odd count the last flash ends at its peak, and decay must leave that at exactly the
    // end value.
    EXPECT_NEAR(EaseEvaluate(Ease::Flash, 1.0f, 1.0f, 3.0f, -1.0f), 1.0f, 1e-5f);
    EXPECT_NEAR(EaseEvaluate(Ease::Flash, 0.0f, 1.0f, 3.0f, 1.0f), 0.0f, 1e-5f);
}

TEST(EaseTest, AZeroDurationCountsAsOverAndTimesBeyondExtrapolate) {
    // Time over duration would be 0 / 0 here, so the zero duration has to be handled before the
    // division.
    EXPECT_FLOAT_EQ(EaseEvaluate(Ease::InQuad, 0.0f, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(EaseEvaluate(Ease::Linear, 1.5f, 1.0f), 1.5f) << "a fade that runs past its duration goes on";
    // At 2.5 the circle formula takes the root of 1 - 1.5^2 = -1.25, which would be NaN if it were
    // evaluated as it stands.
    EXPECT_FALSE(std::isnan(EaseEvaluate(Ease::OutCirc, 2.5f, 1.0f)));
}

TEST(EaseTest, CustomCurvesAreReadOverTheShareOfTheDuration) {
    // The curve rises from 0 to 2 over the share 0 to 1, so 1 s out of 4 reads it at 0.25 and
    // gives 0.5. The curve's own time axis is not in seconds.
    const Easing curve(AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f));
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0, 4.0), 0.5f);
    const Easing function([](float share) { return share * share * share; });
    EXPECT_FLOAT_EQ(function.Evaluate(1.0, 2.0), 0.125f);
    // Out-quad at half time is 1 - 0.5^2 = 0.75.
    EXPECT_FLOAT_EQ(Easing().Evaluate(0.5, 1.0), 0.75f) << "the default ease is out-quad";
}

}  // namespace
}  // namespace engine
