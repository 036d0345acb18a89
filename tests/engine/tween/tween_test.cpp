/*
 * Drives tweens through getter and setter lambdas on plain variables and checks values, states and
 * callback order as a test world steps them. Most tests share the fixture's one float, which a
 * tween reads for its start and then writes, so a leftover value becomes the next tween's start.
 * Time moves only through the world's steps, while calls such as Kill, Complete, Goto and Restart
 * act at once, between steps.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/testing/test_world.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

// Frames of 1/8 s keep every time in these tests exact in binary.
constexpr double kFrame = 0.125;

// The lambdas capture the fixture, so two tweens from FloatTween in one test write the same value.
class TweenTest : public ::testing::Test {
protected:
    // Linear ease replaces the default so that expected values are plain fractions: an end of 8
    // over 1 s reads 2 after two frames.
    Tween FloatTween(float end, float duration) {
        return Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    // The log keeps the order in which callbacks fire. Tests clear it midway when they care about
    // just the later events.
    void Record(Tween& tween) {
        tween.OnStart([this] { events.push_back("start"); })
            .OnStepComplete([this] { events.push_back("step"); })
            .OnComplete([this] { events.push_back("complete"); })
            .OnKill([this] { events.push_back("kill"); });
    }

    testing::TestWorld world{{.frameSeconds = kFrame}};
    float value = 0.0f;
    std::vector<std::string> events;
};

TEST_F(TweenTest, MovesFromTheValueAtItsStartToTheEndWithItsEase) {
    value = 2.0f;
    Tween tween = Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, 4.0f, 1.0f);
    world.Step(4);
    // Half way, out-quad gives 1 - 0.5 * 0.5 = 0.75, so the value is 3.5 where a linear tween
    // would show 3.
    EXPECT_FLOAT_EQ(value, 2.0f + 2.0f * 0.75f) << "out-quad unless told otherwise";
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.5f);
    EXPECT_TRUE(tween.IsPlaying());
    world.Step(4);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, OtherValueKindsBlendAndIntsRound) {
    int count = 0;
    Color color = Color::black;
    Vector2 point{0.0f};
    Tweens::To<int>([&] { return count; }, [&](int v) { count = v; }, 5, 1.0f).SetEase(Ease::Linear);
    Tweens::To<Color>([&] { return color; }, [&](Color c) { color = c; }, Color::white, 1.0f).SetEase(Ease::Linear);
    Tweens::To<Vector2>([&] { return point; }, [&](Vector2 p) { point = p; }, Vector2(4.0f, -8.0f), 1.0f)
        .SetEase(Ease::Linear);
    world.Step(3);  // 0.375 s: 1.875 rounds to 2
    EXPECT_EQ(count, 2);
    EXPECT_FLOAT_EQ(color.g, 0.375f);
    EXPECT_FLOAT_EQ(point.y, -3.0f);
    world.Step(1);  // 0.5 s: 2.5 rounds to the even 2
    EXPECT_EQ(count, 2);
}

TEST_F(TweenTest, ItNeverCompletesWhenMadeAndAZeroDurationOneCompletesAtTheNextUpdate) {
    // Making the tween changes nothing yet, which leaves room to chain settings and callbacks
    // before its first update, even with no duration.
    Tween tween = FloatTween(3.0f, 0.0f);
    Record(tween);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(events.empty());
    world.Step();
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "step", "complete", "kill"}));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, DelayHoldsTheStartValueUntilItPasses) {
    int starts = 0;
    value = 1.0f;
    // The start callback waits for the delay too: three frames are 0.375 s, still short of 0.5 s.
    FloatTween(2.0f, 1.0f).SetDelay(0.5f).OnStart([&] { ++starts; });
    world.Step(3);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(starts, 0);
    world.Step(2);  // 0.125 s past the delay
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(value, 1.125f);
}

TEST_F(TweenTest, RestartLoopsJumpBackYoyoLoopsComeBackAndIncrementalOnesCarryOn) {
    float restart = 0.0f;
    float yoyo = 0.0f;
    float incremental = 0.0f;
    int steps = 0;
    // Capturing the reference parameter by reference binds to the caller's float, so the lambdas
    // stay valid after make returns.
    auto make = [](float& v) { return Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f); };
    make(restart).SetEase(Ease::Linear).SetLoops(3, LoopType::Restart).OnStepComplete([&] { ++steps; });
    Tween y = make(yoyo).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    make(incremental).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
    world.Step(12);  // 1.5 s
    EXPECT_FLOAT_EQ(restart, 0.5f);
    EXPECT_EQ(steps, 1);
    // In-quad half way gives 0.25, and the mirrored way back passes the same point. Easing the
    // return afresh would give 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(yoyo, 0.25f) << "the way back mirrors the way out";
    // Each incremental loop starts where the last one ended: 1 from the first loop plus half of
    // the second.
    EXPECT_FLOAT_EQ(incremental, 1.5f);
    EXPECT_EQ(y.CompletedLoops(), 1);
    world.Step(4);  // 2 s
    // An even number of yoyo loops ends on the start value, not on the end value.
    EXPECT_FLOAT_EQ(yoyo, 0.0f);
    EXPECT_FALSE(y.IsActive());
    world.Step(8);
    EXPECT_FLOAT_EQ(restart, 1.0f);
    EXPECT_EQ(steps, 3);
    EXPECT_FLOAT_EQ(incremental, 3.0f);
}

TEST_F(TweenTest, ALongFrameCrossesSeveralLoopsAtOnce) {
    int steps = 0;
    Tween tween = FloatTween(1.0f, 0.25f).SetLoops(-1).OnStepComplete([&] { ++steps; });
    // 0.3125 s is one loop of 0.25 s plus 0.0625 s, a quarter of the next. The remainder must
    // carry over: after the second such frame 0.625 s have passed, two loops and a half.
    world.Step(1, 0.3125);  // within the cap on a frame's length
    EXPECT_EQ(steps, 1);
    EXPECT_FLOAT_EQ(value, 0.25f);
    world.Step(1, 0.3125);
    EXPECT_EQ(steps, 2);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_TRUE(tween.IsActive()) << "a tween that loops forever never completes";
    EXPECT_EQ(tween.Duration(), std::numeric_limits<float>::infinity());
}

TEST_F(TweenTest, KillLeavesTheValueUnlessToldToComplete) {
    Tween kept = FloatTween(8.0f, 1.0f);
    Record(kept);
    world.Step(2);
    // Drops the start event, so the check below sees just what Kill adds. A plain kill reports
    // neither a step nor a completion.
    events.clear();
    kept.Kill();
    EXPECT_FLOAT_EQ(value, 2.0f);
    EXPECT_EQ(events, std::vector<std::string>{"kill"});
    EXPECT_FALSE(kept.IsActive());
    EXPECT_FALSE(kept.IsComplete());
    world.Step(4);
    EXPECT_FLOAT_EQ(value, 2.0f);

    // The next tween takes its start from value, which the killed one left at 2.
    value = 0.0f;
    events.clear();
    Tween completed = FloatTween(8.0f, 1.0f).SetLoops(2);
    Record(completed);
    // Killed with completion before any update, the tween still reports its whole run: the start,
    // one step for each of its two loops, then complete and kill.
    completed.Kill(true);
    EXPECT_FLOAT_EQ(value, 8.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "step", "step", "complete", "kill"}));
    EXPECT_TRUE(completed.IsComplete());
    completed.Kill(true);
    completed.Restart();
    EXPECT_EQ(events.size(), 5u) << "a dead tween is safe to touch and does nothing";
}

TEST_F(TweenTest, CompletingATweenThatLoopsForeverEndsItsCurrentLoop) {
    Tween tween = FloatTween(1.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
    world.Step(12);  // half way back in the second loop
    // With no last loop to jump to, completion goes to the end of the loop under way. That is the
    // second yoyo loop, which runs back to the start value 0.
    tween.Complete();
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_TRUE(tween.IsComplete());
}

TEST_F(TweenTest, ADestroyedTargetKillsItsTweenQuietly) {
    Object* target = Object::Create("target");
    Tween tween = FloatTween(1.0f, 1.0f).SetTarget(target);
    Record(tween);
    bool updated = false;
    tween.OnUpdate([&] { updated = true; });
    world.Step(2);
    ASSERT_TRUE(updated);
    Destroy(target);
    world.Step();  // destruction happens at the end of this frame
    updated = false;
    events.clear();
    // Taken after the destroying frame, because the tween may still have moved during it. From
    // here on, neither the value nor the log may change.
    const float reached = value;
    world.Step(10);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(updated);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(value, reached);
    // Even an explicit kill with completion adds no event once the target's destruction has ended
    // the tween.
    tween.Kill(true);
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenTest, TweensOfATargetOrAnIdDieTogether) {
    Object* a = Object::Create("a");
    Object* b = Object::Create("b");
    Tween ofA1 = FloatTween(1.0f, 1.0f).SetTarget(a);
    // This tween has both a target and an id. Killing by target removes it first, so the later
    // kill by id counts just the tween of b.
    Tween ofA2 = FloatTween(1.0f, 1.0f).SetTarget(a).SetId("pulse");
    Tween ofB = FloatTween(1.0f, 1.0f).SetTarget(b).SetId("pulse");
    EXPECT_TRUE(Tweens::IsTweening(a));
    EXPECT_EQ(Tweens::Kill(a), 2);
    EXPECT_FALSE(ofA1.IsActive());
    EXPECT_FALSE(ofA2.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_EQ(Tweens::Kill("pulse", true), 1);
    EXPECT_TRUE(ofB.IsComplete());
    // The handle is dropped at once, yet the tween stays active and is counted by KillAll.
    FloatTween(1.0f, 1.0f);
    EXPECT_EQ(Tweens::KillAll(), 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, RealTimeTweensRunWhileTheGameIsPaused) {
    float real = 0.0f;
    Tweens::To<float>([&] { return real; }, [&](float v) { real = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetIgnoreTimeScale();
    FloatTween(1.0f, 1.0f);
    Time::SetTimeScale(0.0f);
    world.Step(4);
    EXPECT_FLOAT_EQ(real, 0.5f);
    EXPECT_EQ(value, 0.0f);
    // At double speed two frames are 0.5 s of game time but 0.25 s of real time, so one tween
    // gains 0.5 and the other goes from 0.5 to 0.75.
    Time::SetTimeScale(2.0f);
    world.Step(2);
    EXPECT_FLOAT_EQ(real, 0.75f);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, PauseRestartAndGoto) {
    Tween tween = FloatTween(4.0f, 1.0f).SetDelay(0.25f);
    world.Step(4);  // 0.25 s past the delay
    tween.Pause();
    world.Step(4);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    world.Step(2);
    EXPECT_FLOAT_EQ(value, 2.0f);
    // The position given to Goto does not include the delay: 0.25 s of a 1 s tween to 4 is 1,
    // whereas counting the 0.25 s delay would give 0.
    tween.Goto(0.25f);
    EXPECT_FLOAT_EQ(value, 1.0f) << "going back shows the earlier value at once";
    tween.Restart();
    EXPECT_EQ(value, 0.0f);
    world.Step(2);
    EXPECT_EQ(value, 0.0f) << "the delay runs again";
    world.Step(2);
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenTest, RelativeAndFromTweens) {
    value = 10.0f;
    // The end is an offset from the value at the start: 10 + 5 = 15.
    FloatTween(5.0f, 1.0f).SetRelative();
    world.Step(8);
    EXPECT_FLOAT_EQ(value, 15.0f);

    // From swaps the ends: the tween runs from 20 back to the current 15, passing 17.5 half way.
    FloatTween(20.0f, 1.0f).From();
    EXPECT_FLOAT_EQ(value, 20.0f) << "a from-tween shows its start at once";
    world.Step(4);
    EXPECT_FLOAT_EQ(value, 17.5f);
    world.Step(4);
    EXPECT_FLOAT_EQ(value, 15.0f);

    // With an explicit start the given end stays the end, so the tween runs from 4 to 0 and the
    // current 15 plays no part.
    FloatTween(0.0f, 1.0f).From(4.0f);
    EXPECT_FLOAT_EQ(value, 4.0f);
    world.Step(8);
    EXPECT_FLOAT_EQ(value, 0.0f);
}

TEST_F(TweenTest, CallbacksMayMakeAndKillTweensWhileTheyRun) {
    Tween second;
    // One frame covers the whole duration, so a single step runs both callbacks of this tween. The
    // one made in OnComplete has no duration, yet it must still be active after that step.
    Tween first = FloatTween(1.0f, 0.125f).OnComplete([&] { second = FloatTween(0.0f, 0.0f); });
    Tween victim = FloatTween(1.0f, 1.0f);
    // Kills another tween in the middle of the update that is stepping them both.
    first.OnUpdate([&] { victim.Kill(); });
    world.Step();
    EXPECT_FALSE(victim.IsActive());
    ASSERT_TRUE(second.IsActive()) << "a tween made during the update first moves in the next one";
    world.Step();
    EXPECT_TRUE(second.IsComplete());
}

}  // namespace
}  // namespace engine
