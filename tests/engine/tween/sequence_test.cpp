/*
 * Builds tween timelines and steps a world through them, comparing two floats and a list of
 * recorded events with values worked out by hand. Tweens, delays, callbacks and nested sequences
 * are placed on one timeline, which then drives its children itself. The tests cover layout,
 * callback order, restart and yoyo loops, pausing, killing, destroyed targets and the rule that a
 * sequence must be complete before it starts to play. All tweens of the floats are linear, so each
 * expected value is a simple share of the way.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/testing/test_world.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

// An eighth of a second is exact in binary, so summed frames hit tween boundaries without rounding
// and some results can be compared exactly. Eight frames make one second.
constexpr double kFrame = 0.125;

class SequenceTest : public ::testing::Test {
protected:
    // The target is captured by reference and read through the getter, so a tween can take its
    // start value when its turn comes and not when it is built. The float must outlive the tween,
    // which the fixture's members do.
    Tween Linear(float& target, float end, float duration) {
        return Tweens::To<float>([&target] { return target; }, [&target](float v) { target = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    TweenCallback Note(std::string name) {
        return [this, name] { events.push_back(name + "@" + std::to_string(Time::time())); };
    }

    testing::TestWorld world{{.frameSeconds = kFrame}};
    float a = 0.0f;
    float b = 0.0f;
    std::vector<std::string> events;
};

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsLayOutTheTimeline) {
    Sequence sequence = Tweens::Sequence();
    sequence.Append(Linear(a, 1.0f, 1.0f))        // a: 0 to 1
        .Join(Linear(b, 1.0f, 0.5f))              // b: 0 to 0.5
        .AppendInterval(0.5f)                     // rest until 1.5
        .Append(Linear(a, 0.0f, 0.5f))            // a back: 1.5 to 2
        .Insert(0.25f, Linear(b, 2.0f, 0.25f).SetDelay(0.5f));  // b again: 0.75 to 1
    // The duration is the latest end on the timeline. The inserted tween ends at 0.25 + 0.5 + 0.25
    // = 1 and does not extend it.
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.0f);
    world.Step(2);  // 0.25
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    world.Step(4);  // 0.75: b's second tween starts from where its first ended
    EXPECT_FLOAT_EQ(b, 1.0f);
    // b runs from 1 to 2 between 0.75 and 1, so 0.875 is halfway, at 1.5.
    world.Step(1);  // 0.875
    EXPECT_FLOAT_EQ(b, 1.5f);
    world.Step(5);  // 1.5: resting
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 2.0f);
    world.Step(2);  // 1.75
    EXPECT_FLOAT_EQ(a, 0.5f);
    world.Step(2);
    EXPECT_EQ(a, 0.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, CallbacksFireInTimeOrderOncePerPassEvenWhenAFrameJumpsOverThem) {
    Sequence sequence = Tweens::Sequence();
    sequence.InsertCallback(0.0f, Note("zero"))
        .Append(Linear(a, 1.0f, 0.25f).OnComplete(Note("tween")))
        .AppendCallback(Note("after"))
        .InsertCallback(0.125f, Note("early"))
        .AppendInterval(0.0625f)
        .AppendCallback(Note("last"))
        .OnComplete(Note("done"));
    world.Step();  // t = 0.125
    EXPECT_EQ(events, (std::vector<std::string>{"zero@0.125000", "early@0.125000"}));
    // The tween ends at 0.25, the callback after it sits there too, and the last one is at 0.3125.
    // All are passed in this frame, in timeline order, and carry the frame's time, 0.375.
    world.Step(1, 0.25);  // one long frame to 0.375 passes the rest
    EXPECT_EQ(events, (std::vector<std::string>{"zero@0.125000", "early@0.125000", "tween@0.375000",
                                                "after@0.375000", "last@0.375000", "done@0.375000"}));
    EXPECT_EQ(a, 1.0f);
}

TEST_F(SequenceTest, ALongFrameStillPassesEveryCallbackInOrder) {
    Sequence sequence = Tweens::Sequence();
    // Places callbacks at 0.05, 0.1, 0.15 and 0.2, all inside the single frame of 0.25 s that
    // follows.
    for (int i = 0; i < 4; ++i) sequence.InsertCallback(0.05f * static_cast<float>(i + 1), Note(std::to_string(i)));
    world.Step(1, 0.25);
    ASSERT_EQ(events.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(events[i].substr(0, 1), std::to_string(i));
}

TEST_F(SequenceTest, RestartLoopsReplayFromTheStartAndFireCallbacksEachPass) {
    int calls = 0;
    int steps = 0;
    Sequence sequence = Tweens::Sequence();
    sequence.Append(Linear(a, 1.0f, 0.25f))
        .Append(Linear(a, 3.0f, 0.25f))
        .InsertCallback(0.25f, [&] { ++calls; })
        .SetLoops(3)
        .OnStepComplete([&] { ++steps; });
    // Reading the start value afresh on the second pass would begin at 3, where the first pass
    // left off, and give 2 here in place of 0.5.
    world.Step(5);  // 0.625: second pass, 0.125 in
    EXPECT_FLOAT_EQ(a, 0.5f) << "the tweens keep the start values they took on the first pass";
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(steps, 1);
    world.Step(2);  // 0.875
    EXPECT_FLOAT_EQ(a, 2.0f);
    EXPECT_EQ(calls, 2);
    // 1.1875 is 0.1875 into the third pass, three quarters of the first tween. The callback at
    // 0.25 of this pass is still ahead, so calls stays at 2.
    world.Step(1, 0.3125);  // to 1.1875, over the end of the second loop
    EXPECT_EQ(steps, 2);
    EXPECT_FLOAT_EQ(a, 0.75f);
    world.Step(3);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(a, 3.0f);
    EXPECT_EQ(calls, 3);
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
    std::vector<int> order;
    Sequence sequence = Tweens::Sequence();
    sequence.Append(Linear(a, 1.0f, 0.5f))
        .Append(Linear(b, 1.0f, 0.5f))
        .InsertCallback(0.25f, [&] { order.push_back(1); })
        .InsertCallback(0.75f, [&] { order.push_back(2); })
        .SetLoops(2, LoopType::Yoyo);
    // The second loop mirrors time: 2 - 1.125 = 0.875. There b is (0.875 - 0.5) / 0.5 = 0.75, and
    // a has not begun to go back.
    world.Step(9);  // 1.125: 0.875 on the timeline, on the way back
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.75f);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    // Going backwards passes 0.75 before 0.25, so the callbacks fire again in reverse order.
    world.Step(7);  // 2: back at the start
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 2, 1}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, ALoopingTweenWithADelayRepeatsInsideALoopingSequence) {
    Sequence sequence = Tweens::Sequence();
    // The delay of 0.125 and two loops of 0.25 end at 0.625, and the interval brings one pass to
    // exactly 1 s.
    sequence.Insert(0.0f, Linear(a, 1.0f, 0.25f).SetDelay(0.125f).SetLoops(2, LoopType::Yoyo))
        .AppendInterval(0.375f)
        .SetLoops(-1);
    // Passing false asks for the length of one pass; with endless loops the total would have no
    // finite value.
    EXPECT_FLOAT_EQ(sequence.Duration(false), 1.0f);
    world.Step(2);  // 0.25: out
    EXPECT_FLOAT_EQ(a, 0.5f);
    world.Step(2);  // 0.5: back
    EXPECT_FLOAT_EQ(a, 0.5f);
    world.Step(1);  // 0.625: home, resting
    EXPECT_EQ(a, 0.0f);
    // 0.375 into the second pass is the delay plus one full loop, where the yoyo turns round.
    world.Step(6);  // 1.375: the next pass, out at the top
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_EQ(sequence.CompletedLoops(), 1);
}

TEST_F(SequenceTest, NestedTweensDoNotTickOnTheirOwn) {
    Tween inner = Linear(a, 1.0f, 1.0f);
    Sequence sequence = Tweens::Sequence();
    sequence.AppendInterval(0.5f).Append(inner);
    // These four frames only use up the interval. Had the inner tween also run by itself, a would
    // already be 0.5.
    world.Step(4);
    EXPECT_EQ(a, 0.0f);
    sequence.Pause();
    world.Step(4);
    EXPECT_EQ(a, 0.0f);
    sequence.Play();
    world.Step(4);
    EXPECT_FLOAT_EQ(a, 0.5f);
    inner.Kill();
    EXPECT_TRUE(inner.IsActive()) << "the sequence owns its tweens";
    // Only the sequence counts as active; the nested tween is not counted separately.
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

TEST_F(SequenceTest, PrependShiftsEverythingAndASequenceNestsInAnother) {
    Sequence inner = Tweens::Sequence();
    inner.Append(Linear(b, 1.0f, 0.5f));
    Sequence outer = Tweens::Sequence();
    // Each prepend pushes back what is already there: the interval takes 0 to 0.25, the inner
    // sequence 0.25 to 0.75, and the tween of a 0.75 to 1.25.
    outer.Append(Linear(a, 1.0f, 0.5f)).Prepend(inner).PrependInterval(0.25f);
    EXPECT_FLOAT_EQ(outer.Duration(), 1.25f);
    world.Step(4);  // 0.5: inner half way
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_EQ(a, 0.0f);
    world.Step(4);  // 1.0
    EXPECT_EQ(b, 1.0f);
    EXPECT_FLOAT_EQ(a, 0.5f);
}

TEST_F(SequenceTest, KillWithCompletionRunsToTheEnd) {
    int calls = 0;
    Sequence sequence = Tweens::Sequence();
    sequence.Append(Linear(a, 1.0f, 1.0f)).AppendCallback([&] { ++calls; }).Append(Linear(a, 5.0f, 1.0f));
    world.Step();
    // Killing with completion plays out the rest of the timeline, including its callback, so a
    // ends on the second tween's value.
    sequence.Kill(true);
    EXPECT_EQ(a, 5.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(sequence.IsComplete());
}

TEST_F(SequenceTest, ASequenceWithADestroyedTargetDiesAndNestedTweensOfDeadTargetsAreSkipped) {
    Object* owner = Object::Create("owner");
    Object* part = Object::Create("part");
    Sequence sequence = Tweens::Sequence();
    // The first SetTarget binds only the tween of a to part; the last one, called on the sequence,
    // binds the whole of it to owner.
    sequence.Append(Linear(a, 1.0f, 1.0f).SetTarget(part)).Join(Linear(b, 1.0f, 1.0f)).SetTarget(owner);
    world.Step(2);
    Destroy(part);
    world.Step(2);  // part goes at the end of the first of these frames
    // Three frames of 0.125 reached a before its target went. The sequence survives that, so b has
    // had all four.
    EXPECT_FLOAT_EQ(a, 0.375f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    Destroy(owner);
    // The owner likewise goes at the end of a frame, so b gains one more step, from 0.5 to 0.625,
    // before the sequence dies.
    world.Step(2);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FLOAT_EQ(b, 0.625f);
}

TEST_F(SequenceTest, ItCannotChangeOnceItPlays) {
    Sequence sequence = Tweens::Sequence();
    sequence.Append(Linear(a, 1.0f, 0.5f));
    world.Step();
    Tween late = Linear(b, 1.0f, 0.5f);
    sequence.Append(late);
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.5f);
    EXPECT_EQ(world.log().Count(LogLevel::Warning, "cannot change once it has started"), 1);
    // Four frames are 0.5 s, the full duration of the late tween.
    world.Step(4);
    EXPECT_EQ(b, 1.0f) << "the refused tween plays on its own";
}

}  // namespace
}  // namespace engine
