/*
 * Drives coroutines and delayed calls by stepping a test world frame by frame. A routine started
 * on a component runs at once up to its first wait, then resumes in the phase that wait names:
 * fixed step, frame or end of frame. The tests record progress in a log or in counters and compare
 * them after each step, covering clocks, stopping, nesting, conditions and asynchronous
 * operations. A parameterised test at the end checks how many fixed steps a time scale yields.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/testing/test_world.h"
#include "tests/param_name.h"

namespace engine {
namespace {

// A bare component, needed because routines and delayed calls belong to one.
class Host : public Component {};

class RoutineTest : public ::testing::Test {
protected:
    Host& MakeHost() { return *Object::Create("host")->AddComponent<Host>(); }
    // Each frame of 0.1 s holds two fixed steps of 0.05 s; the counts expected below depend on
    // this ratio.
    testing::TestWorld world{{.frameSeconds = 0.1, .fixedDeltaTime = 0.05f}};
    std::vector<std::string> log;
};

TEST_F(RoutineTest, TheFirstStepRunsAtOnceAndEachWaitResumesInItsPhase) {
    Host& host = MakeHost();
    // The lambda is kept in a named local because a coroutine reaches captures through the closure
    // object, which must still exist whenever the routine resumes. Passing a temporary lambda
    // would leave them dangling.
    auto routine = [&]() -> Routine {
        log.push_back("first");
        co_await NextFrame();
        log.push_back("frame");
        co_await NextFixedStep();
        log.push_back("fixed");
        co_await EndOfFrame();
        log.push_back("end");
    };
    RoutineHandle handle = host.StartCoroutine(routine());
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    EXPECT_TRUE(handle.IsRunning());
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "frame"})) << "this frame's fixed steps came before the wait";
    // The fixed steps come first in this frame and the end of the frame last, so both remaining
    // waits finish within one step.
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "frame", "fixed", "end"}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, FixedStepWaitsResumeAfterEachSimulationStep) {
    Host& host = MakeHost();
    int steps = 0;
    auto routine = [&]() -> Routine {
        for (;;) {
            // The wait comes before the count, so starting the routine adds nothing: three frames
            // of two steps make exactly 6.
            co_await NextFixedStep();
            ++steps;
        }
    };
    host.StartCoroutine(routine());
    world.Step(3);  // 0.1 s frames over 0.05 s steps
    EXPECT_EQ(steps, 6);
}

TEST_F(RoutineTest, ZeroSecondsStillWaitsAFrame) {
    Host& host = MakeHost();
    bool resumed = false;
    auto routine = [&]() -> Routine {
        co_await WaitSeconds(0.0);
        resumed = true;
    };
    host.StartCoroutine(routine());
    EXPECT_FALSE(resumed);
    world.Step();
    EXPECT_TRUE(resumed);
}

TEST_F(RoutineTest, GameSecondsFollowTheTimeScaleAndRealSecondsDoNot) {
    Host& host = MakeHost();
    bool game = false;
    bool real = false;
    auto gameWait = [&]() -> Routine {
        co_await WaitSeconds(1.0);
        game = true;
    };
    auto realWait = [&]() -> Routine {
        co_await WaitRealSeconds(1.0);
        real = true;
    };
    // At scale 0 the game clock stands still while 11 frames pass 1.1 s of real time. The frame
    // beyond ten keeps rounding in the summed 0.1 s from deciding the result.
    Time::SetTimeScale(0.0f);
    host.StartCoroutine(gameWait());
    host.StartCoroutine(realWait());
    world.Step(11);
    EXPECT_TRUE(real);
    EXPECT_FALSE(game);
    Time::SetTimeScale(0.5f);
    world.Step(19);
    EXPECT_FALSE(game) << "0.95 s of game time";
    // 21 frames at half speed make 1.05 s of game time, just past the wait of one second.
    world.Step(2);
    EXPECT_TRUE(game);
}

TEST_F(RoutineTest, ARoutineCanStopItselfAndStopsWithItsOwnersObject) {
    Host& host = MakeHost();
    RoutineHandle self;
    int ticks = 0;
    auto stopping = [&]() -> Routine {
        for (;;) {
            ++ticks;
            // The handle is assigned only after the first tick has run inside StartCoroutine, so
            // the routine waits for its second tick to use it. Stopping does not cut the body
            // short: it runs on to the next co_await and is not resumed from there.
            if (ticks == 2) host.StopCoroutine(self);
            co_await NextFrame();
        }
    };
    self = host.StartCoroutine(stopping());
    world.Step(5);
    EXPECT_EQ(ticks, 2);

    int looping = 0;
    auto forever = [&]() -> Routine {
        for (;;) {
            ++looping;
            co_await NextFrame();
        }
    };
    RoutineHandle loop = host.StartCoroutine(forever());
    // Deactivating the object ends the routine for good. Activating it again does not revive it,
    // so the count stays at the 1 from its immediate first step.
    host.object().SetActive(false);
    EXPECT_FALSE(loop.IsRunning());
    host.object().SetActive(true);
    world.Step(3);
    EXPECT_EQ(looping, 1);
    EXPECT_FALSE(host.StartCoroutine(forever()).id == 0);
}

// Stopping all of an owner's routines reaches those still running after others of its ended, one of them the
// routine that asks, and leaves another owner's alone.
TEST_F(RoutineTest, StoppingAllOfAnOwnersRoutinesReachesThoseLeftAfterOthersEnded) {
    Host& host = MakeHost();
    Host& other = MakeHost();
    int looping = 0;
    int othersLooping = 0;
    auto once = []() -> Routine { co_return; };
    auto aFrame = []() -> Routine { co_await NextFrame(); };
    // The counter is a parameter and the lambda captures nothing, so one lambda serves both
    // owners; each counter must outlive the routine that refers to it.
    auto forever = [](int& count) -> Routine {
        for (;;) {
            ++count;
            co_await NextFrame();
        }
    };
    auto stopsAll = [&host]() -> Routine {
        co_await NextFrame();
        co_await NextFrame();
        host.StopAllCoroutines();
        // Without this last wait the routine would finish by itself, and the check that it is not
        // running would prove nothing about the stop.
        co_await NextFrame();
    };
    // This one is over before the call returns, and the next ends in the first frame, so the
    // owner's routines have gaps by the time the stop comes.
    host.StartCoroutine(once());
    host.StartCoroutine(aFrame());
    host.StartCoroutine(forever(looping));
    RoutineHandle stopper = host.StartCoroutine(stopsAll());
    other.StartCoroutine(forever(othersLooping));
    // The loop counts 1 on starting, 2 in the first frame and 3 in the second, where it runs ahead
    // of the stopping routine started after it. The other owner's loop goes on to 1 + 4 = 5.
    world.Step(4);
    EXPECT_EQ(looping, 3) << "started, then two frames before the stop in the second";
    EXPECT_EQ(othersLooping, 5);
    EXPECT_FALSE(stopper.IsRunning());

    host.StartCoroutine(forever(looping));
    host.StopAllCoroutines();
    world.Step();
    EXPECT_EQ(looping, 4) << "one started after the first stop stops with the next";
}

TEST_F(RoutineTest, NestedRoutinesRunAsStepsOfTheirParentAndStopWithIt) {
    Host& host = MakeHost();
    // The name is taken by value so that the coroutine keeps its own copy across the wait; a
    // reference to the temporary string would be dead by then.
    auto child = [&](std::string name) -> Routine {
        log.push_back(name + " begins");
        co_await NextFrame();
        log.push_back(name + " ends");
    };
    auto parent = [&]() -> Routine {
        co_await child("a");
        log.push_back("between");
        co_await child("b");
        log.push_back("done");
    };
    RoutineHandle handle = host.StartCoroutine(parent());
    EXPECT_EQ(log, std::vector<std::string>{"a begins"});
    // One frame ends the first child, and the parent carries on within the same frame up to the
    // wait inside the second.
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a begins", "a ends", "between", "b begins"}));
    // Stopping the parent drops the child it is waiting for, so the log never gains "b ends".
    host.StopCoroutine(handle);
    world.Step(2);
    EXPECT_EQ(log.back(), "b begins");
}

TEST_F(RoutineTest, ConditionsAreCheckedFromTheNextFrame) {
    Host& host = MakeHost();
    // True from the start, so only the rule that a condition is first looked at in the next frame
    // can hold the routine back.
    bool gate = true;
    bool passed = false;
    auto routine = [&]() -> Routine {
        co_await WaitUntil([&] { return gate; });
        passed = true;
    };
    host.StartCoroutine(routine());
    EXPECT_FALSE(passed);
    world.Step();
    EXPECT_TRUE(passed);
}

TEST_F(RoutineTest, AsyncOperationsResumeTheirWaiterWhenDone) {
    Host& host = MakeHost();
    // Shared ownership lets the test complete the operation while the routine is waiting on it.
    auto operation = std::make_shared<AsyncOperation>();
    bool resumed = false;
    auto routine = [&]() -> Routine {
        co_await operation;
        resumed = true;
    };
    host.StartCoroutine(routine());
    world.Step(3);
    EXPECT_FALSE(resumed);
    operation->Complete();
    world.Step();
    EXPECT_TRUE(resumed);
}

TEST_F(RoutineTest, DelayedCallsFireOnceDueAndCanBeCancelled) {
    Host& host = MakeHost();
    int fired = 0;
    int repeated = 0;
    // With 0.1 s frames, 0.25 s falls between the second frame at 0.2 and the third at 0.3, so the
    // call fires in the third.
    host.Invoke("Fire", 0.25f, [&] { ++fired; });
    host.Invoke("Cancelled", 0.1f, [&] { ADD_FAILURE() << "cancelled call ran"; });
    host.InvokeRepeating("Tick", 0.0f, 0.1f, [&] { ++repeated; });
    host.CancelInvoke("Cancelled");
    EXPECT_TRUE(host.IsInvoking("Fire"));
    world.Step(2);
    EXPECT_EQ(fired, 0);
    world.Step(1);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(host.IsInvoking("Fire"));
    EXPECT_EQ(repeated, 3);
}

struct StepCase {
    const char* name;
    float timeScale;
    int frames;
    // Game seconds divided by the fixed step: 60 frames at 1/60 s make 1 s, and 1 / 0.02 is 50
    // steps. Half speed gives 25 and a pause none.
    int expectedSteps;
    // GoogleTest finds this function by argument lookup and uses it to print the parameter in its
    // messages.
    friend void PrintTo(const StepCase& c, std::ostream* os) { *os << "time scale " << c.timeScale; }
};

class FixedStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(FixedStepTest, FixedStepsFollowScaledTime) {
    // Builds its own world in place of a fixture's, because the time scale comes from the
    // parameter.
    testing::TestWorld world{{.frameSeconds = 1.0 / 60.0, .fixedDeltaTime = 0.02f, .timeScale = GetParam().timeScale}};
    world.Step(GetParam().frames);
    EXPECT_EQ(world.world().time().fixedStepCount, GetParam().expectedSteps);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, FixedStepTest,
                         ::testing::Values(StepCase{"fullSpeed", 1.0f, 60, 50}, StepCase{"halfSpeed", 0.5f, 60, 25},
                                           StepCase{"paused", 0.0f, 60, 0}),
                         test_names::ByName());

}  // namespace
}  // namespace engine
