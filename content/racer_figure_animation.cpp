// The humanoid's state machine and what each state looks like. The racer's code sets bool flags; the machine
// follows them from any state in priority order, so the state is always the strongest flag that is set. The
// stand-up, present and stuck states are entered by trigger or by name and stay until the idle flag.

#include <string>
#include <vector>

#include "content/racer_figure.h"

namespace content {

namespace {

using engine::AnimatorCondition;
using engine::AnimatorConditionMode;
using engine::AnimatorParameterType;
using engine::AnimatorTransition;
using engine::Vector3;
using Pose = HumanoidPose::Pose;

// The flag states, strongest first; each is entered while its flag is set.
const std::vector<std::string> kFlagStates{"boost", "fall", "glider", "diveJump", "swim",
                                           "idleSwim", "surf", "left", "right", "center"};
const std::vector<std::string> kLeanStates{"left", "right", "center"};
// Entered by trigger or by name; left only for idle.
const std::vector<std::string> kHeldStates{"standup", "presentItem", "stuck"};

// One pass of a looping state is one stroke of its swinging limbs.
float StrokeSeconds(const std::string& state) {
    if (state == "swim") return 1.1f;
    if (state == "idleSwim" || state == "fall") return 0.8f;
    return 1.0f;
}

AnimatorCondition If(const std::string& flag) { return {flag, AnimatorConditionMode::If}; }
AnimatorCondition IfNot(const std::string& flag) { return {flag, AnimatorConditionMode::IfNot}; }

// Idle is the rest between flags: it holds only while no lean is asked for, or the two would take turns.
AnimatorTransition ToIdle(const std::string& from) {
    AnimatorTransition toIdle{from, "idle", {If("idle")}};
    for (const std::string& lean : kLeanStates) toIdle.conditions.push_back(IfNot(lean));
    return toIdle;
}

std::shared_ptr<const engine::AnimatorController> BuildHumanoidController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters.push_back({"idle", AnimatorParameterType::Bool});
    for (const std::string& flag : kFlagStates) controller->parameters.push_back({flag, AnimatorParameterType::Bool});
    controller->parameters.push_back({"standup", AnimatorParameterType::Trigger});
    controller->parameters.push_back({"stuck", AnimatorParameterType::Trigger});

    controller->states.push_back({"idle", 1.0f, true});
    for (const std::string& flag : kFlagStates) controller->states.push_back({flag, StrokeSeconds(flag), true});
    controller->states.push_back({"standup", 1.0f, false});
    controller->states.push_back({"presentItem", 1.5f, false});
    controller->states.push_back({"stuck", 1.0f, true});
    controller->defaultState = "idle";

    controller->transitions.push_back({"", "standup", {If("standup")}});
    controller->transitions.push_back({"", "stuck", {If("stuck")}});
    std::vector<std::string> sources = kFlagStates;
    sources.push_back("idle");
    for (const std::string& from : sources) {
        for (const std::string& to : kFlagStates) {
            if (to != from) controller->transitions.push_back({from, to, {If(to)}});
        }
        if (from != "idle") controller->transitions.push_back(ToIdle(from));
    }
    for (const std::string& held : kHeldStates) controller->transitions.push_back(ToIdle(held));
    return controller;
}

// Limb angles: torso, head, left arm, right arm, left leg, right leg. Legs and arms hang along -Y at rest; a
// negative pitch swings them forward.
Pose Posed(Vector3 torso, Vector3 head, Vector3 armLeft, Vector3 armRight, Vector3 legLeft, Vector3 legRight,
           std::array<Vector3, HumanoidPose::kLimbCount> swing = {}) {
    return {{torso, head, armLeft, armRight, legLeft, legRight}, swing};
}

Pose Seated(float lean) {
    // Sliding feet first, leaning back, hands on the wall; a lean rolls the body towards the turn.
    return Posed({-20.0f, 0.0f, lean}, {15.0f, 0.0f, -lean * 0.5f}, {-25.0f, 0.0f, -25.0f - lean},
                 {-25.0f, 0.0f, 25.0f - lean}, {-80.0f, 0.0f, -4.0f}, {-80.0f, 0.0f, 4.0f});
}

constexpr float kLean = 22.0f;

std::shared_ptr<const HumanoidPose::PoseTable> BuildPoses() {
    auto poses = std::make_shared<HumanoidPose::PoseTable>();
    HumanoidPose::PoseTable& table = *poses;
    table["idle"] = Seated(0.0f);
    table["center"] = Seated(0.0f);
    table["left"] = Seated(kLean);
    table["right"] = Seated(-kLean);
    // Lying back, arms crossed over the head: the racer makes itself small.
    table["boost"] = Posed({-60.0f, 0, 0}, {40.0f, 0, 0}, {-170.0f, 0, 10.0f}, {-170.0f, 0, -10.0f},
                           {-90.0f, 0, -2.0f}, {-90.0f, 0, 2.0f});
    table["fall"] = Posed({-10.0f, 0, 0}, {-10.0f, 0, 0}, {0, 0, -140.0f}, {0, 0, 140.0f}, {-30.0f, 0, -10.0f},
                          {-30.0f, 0, 10.0f},
                          {Vector3(0), Vector3(0), Vector3(0, 0, 25.0f), Vector3(0, 0, 25.0f), Vector3(30.0f, 0, 0),
                           Vector3(30.0f, 0, 0)});
    // Prone under the glider, arms out to hold its bar.
    table["glider"] = Posed({60.0f, 0, 0}, {-50.0f, 0, 0}, {0, 0, -95.0f}, {0, 0, 95.0f}, {10.0f, 0, -5.0f},
                            {10.0f, 0, 5.0f});
    table["diveJump"] = Posed({80.0f, 0, 0}, {-20.0f, 0, 0}, {-180.0f, 0, 8.0f}, {-180.0f, 0, -8.0f},
                              {15.0f, 0, 0}, {15.0f, 0, 0});
    table["swim"] = Posed({75.0f, 0, 0}, {-55.0f, 0, 0}, {-120.0f, 0, 0}, {-120.0f, 0, 0}, {10.0f, 0, 0},
                          {10.0f, 0, 0},
                          {Vector3(0), Vector3(0), Vector3(100.0f, 0, 0), Vector3(100.0f, 0, 0), Vector3(20.0f, 0, 0),
                           Vector3(20.0f, 0, 0)});
    table["idleSwim"] = Posed({0, 0, 0}, {0, 0, 0}, {0, 0, -60.0f}, {0, 0, 60.0f}, {-10.0f, 0, 0}, {-10.0f, 0, 0},
                              {Vector3(0), Vector3(0), Vector3(0, 0, 20.0f), Vector3(0, 0, 20.0f),
                               Vector3(25.0f, 0, 0), Vector3(25.0f, 0, 0)});
    table["surf"] = Posed({0, 20.0f, 0}, {0, -15.0f, 0}, {0, 0, -75.0f}, {0, 0, 75.0f}, {-10.0f, 0, -12.0f},
                          {10.0f, 0, 12.0f});
    table["standup"] = Posed({0, 0, 0}, {-10.0f, 0, 0}, {0, 0, -150.0f}, {0, 0, 150.0f}, {0, 0, -4.0f},
                             {0, 0, 4.0f});
    table["presentItem"] = Posed({0, 0, 0}, {5.0f, 0, 0}, {0, 0, -10.0f}, {-100.0f, 0, 20.0f}, {0, 0, -4.0f},
                                 {0, 0, 4.0f});
    table["stuck"] = Posed({40.0f, 0, 0}, {-20.0f, 0, 0}, {-60.0f, 0, -30.0f}, {-60.0f, 0, 30.0f},
                           {-100.0f, 0, -10.0f}, {-100.0f, 0, 10.0f});
    table["Dance1"] = Posed({0, 0, 0}, {0, 0, 0}, {0, 0, -150.0f}, {0, 0, 150.0f}, {0, 0, -5.0f}, {0, 0, 5.0f},
                            {Vector3(0, 0, 10.0f), Vector3(0, 0, 10.0f), Vector3(0, 0, 25.0f), Vector3(0, 0, 25.0f),
                             Vector3(0), Vector3(0)});
    table["Dance2"] = Posed({0, 0, 0}, {0, 0, 0}, {-90.0f, 0, -20.0f}, {-90.0f, 0, 20.0f}, {0, 0, -5.0f},
                            {0, 0, 5.0f},
                            {Vector3(0, 25.0f, 0), Vector3(0, 15.0f, 0), Vector3(60.0f, 0, 0), Vector3(60.0f, 0, 0),
                             Vector3(0), Vector3(0)});
    return poses;
}

}  // namespace

const std::shared_ptr<const engine::AnimatorController>& HumanoidAnimatorController() {
    static const std::shared_ptr<const engine::AnimatorController> controller = BuildHumanoidController();
    return controller;
}

const std::shared_ptr<const HumanoidPose::PoseTable>& HumanoidPoses() {
    static const std::shared_ptr<const HumanoidPose::PoseTable> poses = BuildPoses();
    return poses;
}

const std::shared_ptr<const engine::AnimatorController>& AudienceAnimatorController() {
    static const std::shared_ptr<const engine::AnimatorController> controller =
        std::make_shared<engine::AnimatorController>(engine::AnimatorController{
            {}, {{"Dance1", 0.8f, true}, {"Dance2", 1.0f, true}}, {}, "Dance1"});
    return controller;
}

}  // namespace content
