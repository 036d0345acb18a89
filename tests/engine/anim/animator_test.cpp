#include <memory>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/animation_event_receiver.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/testing/test_world.h"

namespace engine {
namespace {

using Mode = AnimatorConditionMode;
using Type = AnimatorParameterType;

// Records the animation events its object receives.
class EventLog : public Component, public AnimationEventReceiver {
public:
    void OnAnimationEvent(std::string_view name) override { events.emplace_back(name); }
    std::vector<std::string> events;
};

// A small racer-like machine: idle loops, falls while "fall" is set, jumps on "jump" from anywhere and lands
// back in idle when the jump has run its course.
std::shared_ptr<AnimatorController> RacerController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters = {{"fall", Type::Bool}, {"jump", Type::Trigger}, {"speed", Type::Float, 0.5f}};
    controller->states = {
        {"idle", 1.0f, true, 1.0f, {{"step", 0.5f}}},
        {"fall", 1.0f, false},
        {"jump", 0.5f, false, 1.0f, {{"land", 0.25f, false}}},
        {"run", 1.0f, true, 1.0f, {{"kick", 0.0f}}},
    };
    controller->transitions = {
        {"idle", "fall", {{"fall", Mode::If}}},
        {"fall", "idle", {{"fall", Mode::IfNot}}},
        {"jump", "idle", {}, true, 1.0f},
        {"idle", "run", {{"speed", Mode::Greater, 2.0f}}},
        {"", "jump", {{"jump", Mode::If}}},
    };
    return controller;
}

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        World::BuildScope build(world.world());
        Object* racer = Object::Create("racer");
        animator = racer->AddComponent<Animator>(RacerController());
        receiver = racer->AddComponent<EventLog>();
        animator->onStateEntered.Add([this](std::string_view state) { entered.emplace_back(state); });
    }

    // Frames of 1/8 s add up exactly.
    testing::TestWorld world{{.frameSeconds = 0.125}};
    Animator* animator = nullptr;
    EventLog* receiver = nullptr;
    std::vector<std::string> entered;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateWithDefaultParameters) {
    EXPECT_EQ(entered, std::vector<std::string>{"idle"}) << "entered once the build woke it";
    EXPECT_TRUE(animator->IsInState("idle"));
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 0.5f);
    EXPECT_FALSE(animator->GetBool("fall"));
    EXPECT_TRUE(animator->HasState("run"));
    EXPECT_FALSE(animator->HasState("swim"));
}

TEST_F(AnimatorTest, ATriggerFiresItsTransitionOnceAndIsConsumed) {
    animator->SetTrigger("jump");
    world.Step();
    EXPECT_TRUE(animator->IsInState("jump"));
    EXPECT_FALSE(animator->GetBool("jump")) << "the transition used the trigger up";
    world.Step();
    EXPECT_EQ(entered, (std::vector<std::string>{"idle", "jump"})) << "no second jump from the same trigger";

    animator->SetTrigger("jump");
    animator->ResetTrigger("jump");
    animator->Play("idle");
    world.Step();
    EXPECT_TRUE(animator->IsInState("idle"));
}

TEST_F(AnimatorTest, ABoolSwitchesBothWays) {
    animator->SetBool("fall", true);
    world.Step();
    EXPECT_TRUE(animator->IsInState("fall"));
    world.Step(3);
    EXPECT_TRUE(animator->IsInState("fall"));
    animator->SetBool("fall", false);
    world.Step();
    EXPECT_TRUE(animator->IsInState("idle"));
}

// When several transitions hold at once, any-state ones go first, then the state's own in the listed order;
// transitions from other states never apply.
TEST_F(AnimatorTest, TheFirstTransitionThatHoldsWins) {
    animator->SetBool("fall", true);
    animator->SetFloat("speed", 3.0f);
    animator->SetTrigger("jump");
    world.Step();
    EXPECT_TRUE(animator->IsInState("jump")) << "the any-state jump, though listed last";

    animator->Play("idle");
    world.Step();
    EXPECT_TRUE(animator->IsInState("fall")) << "idle to fall is listed before idle to run";

    animator->SetBool("fall", false);
    animator->Play("jump");
    world.Step();
    EXPECT_TRUE(animator->IsInState("jump")) << "fall's way back to idle is not jump's";
}

TEST_F(AnimatorTest, AnExitTimeTransitionWaitsForTheStateToRunItsCourse) {
    animator->Play("jump");
    world.Step(3);  // 0.375 of 0.5 s
    EXPECT_TRUE(animator->IsInState("jump"));
    EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, 0.75f);
    world.Step();
    EXPECT_TRUE(animator->IsInState("idle"));
    EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, 0.0f);
}

// Frames with nothing new are not looked at again, so both orders matter: the parameter set long before the exit
// time, and set long after it.
TEST_F(AnimatorTest, ATransitionOnExitTimeAndAParameterFiresOnceBothHold) {
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters = {{"swim", Type::Bool}, {"depth", Type::Float}};
    controller->states = {{"dive", 1.0f, false}, {"swim", 1.0f, false}};
    controller->transitions = {{"dive", "swim", {{"swim", Mode::If}, {"depth", Mode::Greater, 1.0f}}, true, 0.5f}};
    Animator& early = *Object::Create("early")->AddComponent<Animator>(controller);
    Animator& late = *Object::Create("late")->AddComponent<Animator>(controller);
    early.SetBool("swim", true);
    early.SetFloat("depth", 2.0f);
    world.Step(3);
    EXPECT_TRUE(early.IsInState("dive")) << "0.375 s in, before the exit time";
    world.Step();
    EXPECT_TRUE(early.IsInState("swim")) << "at the exit time";

    world.Step(8);
    late.SetBool("swim", true);
    world.Step(2);
    EXPECT_TRUE(late.IsInState("dive")) << "one of the two conditions holds";
    late.SetFloat("depth", 1.5f);
    world.Step();
    EXPECT_TRUE(late.IsInState("swim")) << "the frame after the last condition came to hold";
}

TEST_F(AnimatorTest, EventsFireOncePerPassAtNormalizedOrAbsoluteTimes) {
    world.Step(20);  // 2.5 s of the looping idle: through 0.5, 1.5 and 2.5
    EXPECT_EQ(receiver->events, (std::vector<std::string>{"step", "step", "step"}));

    receiver->events.clear();
    animator->Play("jump");
    world.Step(8);  // land at 0.25 s, then idle from 0.5 s
    EXPECT_EQ(receiver->events, (std::vector<std::string>{"land", "step"}));

    receiver->events.clear();
    animator->SetFloat("speed", 3.0f);
    world.Step();  // into run, whose event at 0 waits for its first step
    EXPECT_TRUE(receiver->events.empty());
    world.Step(9);  // the first step, then on through the end of the first pass
    EXPECT_EQ(receiver->events, (std::vector<std::string>{"kick", "kick"}));
}

TEST_F(AnimatorTest, PlayingFromATimeSkipsTheEventsBeforeIt) {
    animator->Play("idle", 0.625f);
    EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, 0.625f);
    world.Step(6);  // to 1.375: the first pass's event lay before the start
    EXPECT_TRUE(receiver->events.empty());
    world.Step();  // to 1.5
    EXPECT_EQ(receiver->events, std::vector<std::string>{"step"});
}

TEST_F(AnimatorTest, SpeedScalesTimeAndADisabledAnimatorStands) {
    animator->speed = 2.0f;
    animator->Play("jump");
    world.Step(2);
    EXPECT_TRUE(animator->IsInState("idle"));

    animator->SetEnabled(false);
    animator->SetFloat("speed", 3.0f);
    world.Step(4);
    EXPECT_TRUE(animator->IsInState("idle"));
    EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, NumericConditionsCompareWithTheirThreshold) {
    struct Case {
        Type type;
        Mode mode;
        float threshold;
        float value;
        bool switches;
    };
    const Case cases[] = {
        {Type::Int, Mode::Greater, 1, 2, true},   {Type::Int, Mode::Greater, 2, 2, false},
        {Type::Int, Mode::Less, 0, -1, true},     {Type::Int, Mode::Equals, 2, 2, true},
        {Type::Int, Mode::NotEqual, 2, 2, false}, {Type::Float, Mode::Greater, 0.5f, 0.75f, true},
        {Type::Float, Mode::Less, 0.5f, 0.5f, false}, {Type::Float, Mode::Equals, 0.25f, 0.25f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " " + std::to_string(c.value));
        auto controller = std::make_shared<AnimatorController>();
        controller->parameters = {{"p", c.type}};
        controller->states = {{"a"}, {"b"}};
        controller->transitions = {{"a", "b", {{"p", c.mode, c.threshold}}}};
        Animator& machine = *Object::Create("machine")->AddComponent<Animator>(controller);
        if (c.type == Type::Int) machine.SetInteger("p", static_cast<int>(c.value));
        else machine.SetFloat("p", c.value);
        world.Step();
        EXPECT_EQ(machine.IsInState("b"), c.switches);
    }
}

TEST_F(AnimatorTest, UnknownNamesAreReportedAndChangeNothing) {
    animator->SetBool("swim", true);
    animator->SetInteger("fall", 3);
    animator->Play("swim");
    EXPECT_TRUE(animator->IsInState("idle"));
    EXPECT_EQ(world.log().Count(LogLevel::Warning, "no parameter 'swim'"), 1);
    EXPECT_EQ(world.log().Count(LogLevel::Warning, "parameter 'fall' is a bool"), 1);
    EXPECT_EQ(world.log().Count(LogLevel::Warning, "no state 'swim'"), 1);

    auto broken = RacerController();
    broken->transitions.push_back({"idle", "swim"});
    broken->transitions.push_back({"idle", "run", {{"sped", Mode::If}}});
    animator->SetController(broken);
    EXPECT_EQ(world.log().Count(LogLevel::Error, "unknown state 'swim'"), 1);
    EXPECT_EQ(world.log().Count(LogLevel::Error, "unknown parameter 'sped'"), 1);
    EXPECT_TRUE(animator->IsInState("idle"));
}

// Animators of one controller share what it resolves to, never their parameters or their states.
TEST_F(AnimatorTest, AnimatorsOfOneControllerRunApart) {
    Animator* rival = Object::Create("rival")->AddComponent<Animator>(animator->controller());
    animator->SetTrigger("jump");
    rival->SetFloat("speed", 3.0f);
    world.Step();
    EXPECT_TRUE(animator->IsInState("jump"));
    EXPECT_TRUE(rival->IsInState("run"));
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 0.5f);
    EXPECT_FALSE(rival->GetBool("jump"));
}

// A controller freed and another made at its address must not run the first one's graph.
TEST(AnimatorGraphTest, AControllerMadeWhereAFreedOneLayGetsItsOwnGraph) {
    alignas(AnimatorController) unsigned char storage[sizeof(AnimatorController)];
    auto placed = [&storage](const char* state) {
        return std::shared_ptr<const AnimatorController>(new (storage) AnimatorController{{}, {{state}}, {}, ""},
                                                         [](const AnimatorController* c) { c->~AnimatorController(); });
    };
    auto first = placed("first");
    const std::shared_ptr<const AnimatorGraph> graph = AnimatorGraph::Of(first);
    EXPECT_EQ(AnimatorGraph::Of(first), graph) << "one graph for one controller";
    first.reset();
    const auto second = placed("second");
    EXPECT_EQ(AnimatorGraph::Of(second)->FindState("second"), 0);
    EXPECT_EQ(AnimatorGraph::Of(second)->FindState("first"), AnimatorGraph::kNone);
}

// Replacing the machine from inside one of its own events must leave the step on the new machine.
class Swapper : public Component, public AnimationEventReceiver {
public:
    void OnAnimationEvent(std::string_view) override {
        GetComponent<Animator>()->SetController(std::make_shared<AnimatorController>());
    }
};

// Names are looked up faster by where they come from; one buffer reused for another name still finds that one.
TEST_F(AnimatorTest, ANameFromAReusedBufferFindsWhatItNowSays) {
    std::string name = "fall";
    animator->SetBool(name, true);
    name = "jump";
    animator->SetBool(name, true);
    name = "speed";
    animator->SetFloat(name, 4.0f);
    EXPECT_TRUE(animator->GetBool("fall"));
    EXPECT_TRUE(animator->GetBool("jump"));
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 4.0f);
    EXPECT_EQ(world.log().Count(LogLevel::Warning, ""), 0);
}

// A kept id sets what its name does, finds its flag again in a new controller that lays its parameters out
// otherwise, and for a name the controller lacks (or gives another type) warns and changes nothing, every time.
TEST_F(AnimatorTest, AKeptParameterIdFollowsTheControllerItIsUsedWith) {
    Animator::ParameterId fall{"fall"};
    Animator::ParameterId jump{"jump"};
    animator->SetBool(fall, true);
    world.Step();
    EXPECT_TRUE(animator->IsInState("fall"));
    animator->SetBool(fall, false);
    world.Step();
    EXPECT_TRUE(animator->IsInState("idle"));

    auto reordered = RacerController();
    reordered->parameters = {{"speed", Type::Float, 0.5f}, {"jump", Type::Trigger}, {"fall", Type::Bool}};
    animator->SetController(reordered);
    animator->SetBool(fall, true);
    EXPECT_TRUE(animator->GetBool("fall"));
    EXPECT_FALSE(animator->GetBool("jump"));
    animator->SetBool(jump, true);
    world.Step();
    EXPECT_TRUE(animator->IsInState("jump"));

    auto lacking = RacerController();
    lacking->parameters = {{"fall", Type::Float}, {"speed", Type::Float, 0.5f}};
    animator->SetController(lacking);
    for (int i = 0; i < 2; ++i) {
        animator->SetBool(fall, true);
        animator->SetBool(jump, true);
    }
    EXPECT_FLOAT_EQ(animator->GetFloat("fall"), 0.0f);
    EXPECT_EQ(world.log().Count(LogLevel::Warning, "parameter 'fall' is a float"), 2);
    EXPECT_EQ(world.log().Count(LogLevel::Warning, "no parameter 'jump'"), 2);
}

TEST_F(AnimatorTest, AReceiverMayReplaceTheControllerMidStep) {
    animator->object().AddComponent<Swapper>();
    world.Step(5);
    EXPECT_EQ(animator->CurrentState().name, "");
    EXPECT_EQ(receiver->events, std::vector<std::string>{"step"});
}

}  // namespace
}  // namespace engine
