#pragma once
// A state machine as content describes it: parameters, states and the transitions between them. It is plain
// data; an Animator runs it, and several animators may share one.

#include <string>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Bool, Int, Float, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0.0f;  // non-zero is true for a bool or trigger; an int's default is rounded
};

enum class AnimatorConditionMode {
    If,        // bool true, trigger set
    IfNot,     // bool false, trigger not set
    Greater,   // int or float above the threshold
    Less,      // int or float below the threshold
    Equals,    // int or float equal to the threshold
    NotEqual,  // int or float other than the threshold
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

// A transition switches at once, when all its conditions hold and, with an exit time, once the state's
// normalized time (which counts the passes of a looping state: 2.5 is half way through the third) has reached
// exitTime. The triggers its conditions test are consumed when it fires.
struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    bool canTransitionToSelf = false;  // only for transitions from any state
};

// A named moment in a state, delivered to the object's AnimationEventReceivers each time the state passes it.
struct AnimatorStateEvent {
    std::string name;
    float time = 0.0f;
    bool normalizedTime = true;  // false: time is in seconds from the state's start
};

struct AnimatorState {
    std::string name;
    float length = 1.0f;  // seconds of one pass at speed 1
    bool loop = false;
    float speed = 1.0f;
    std::vector<AnimatorStateEvent> events;
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    // Transitions from any state are tried first, then those from the current state, each in this order.
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // empty: the first state
};

}  // namespace engine
