/*
 * Steps one object's state machine over an index-based AnimatorGraph. Each update moves the
 * state's normalized time, delivers the events that time passed, then takes at most one
 * transition. Parameter names become indices shared by the graph's parameters and m_Values.
 * Receivers and listeners may switch states or replace the controller in the middle of a step, and
 * a step learns of it from m_Entries. Together with m_Changes, that count also lets frames skip
 * the transition search when nothing relevant has moved.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/anim/animation_event_receiver.h"
#include "engine/core/log.h"
#include "engine/time/time.h"

namespace engine {
namespace {

// One frame delivers the events of at most this many passes of a looping state.
constexpr int kMaxPassesPerStep = 64;

// Bools and triggers are both flags.
constexpr std::initializer_list<AnimatorParameterType> kFlagTypes{AnimatorParameterType::Bool,
                                                                  AnimatorParameterType::Trigger};

bool IsFlag(AnimatorParameterType type) { return std::ranges::find(kFlagTypes, type) != kFlagTypes.end(); }

std::string_view TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}

bool Compare(float value, AnimatorConditionMode mode, float threshold) {
    switch (mode) {
        case AnimatorConditionMode::If: return value != 0.0f;
        case AnimatorConditionMode::IfNot: return value == 0.0f;
        case AnimatorConditionMode::Greater: return value > threshold;
        case AnimatorConditionMode::Less: return value < threshold;
        case AnimatorConditionMode::Equals: return value == threshold;
        case AnimatorConditionMode::NotEqual: return value != threshold;
    }
    return false;
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }

// The graph is set first because the steps after it read m_Graph. A state chosen by an earlier
// Play is forgotten.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    m_Controller = std::move(controller);
    m_Graph = AnimatorGraph::Of(m_Controller);
    // The cached indices belong to the old graph and could lie past the end of the new one's
    // parameters.
    m_NameCache = kNoNames;
    ResetParameters();
    m_State = AnimatorGraph::kNone;
    m_Time = 0.0f;
    ++m_Entries;  // a step under way must not read the old graph's state
    if (m_Woken && m_Graph->defaultState() != AnimatorGraph::kNone) Enter(m_Graph->defaultState(), 0.0f);
}

// Keeps m_Values parallel to the graph's parameters. Each default is stored in all three forms, so
// 2.6 gives flag true, integer 3 and number 2.6; the parameter's type decides which one is read.
void Animator::ResetParameters() {
    m_Values.clear();
    for (const AnimatorParameter& parameter : m_Graph->parameters()) {
        m_Values.push_back({parameter.defaultValue != 0.0f, static_cast<int>(std::lround(parameter.defaultValue)),
                            parameter.defaultValue});
    }
}

void Animator::SetBool(std::string_view name, bool value) { SetFlag(name, value); }

bool Animator::GetBool(std::string_view name) const {
    const int i = Parameter(name, kFlagTypes);
    return i != AnimatorGraph::kNone && m_Values[i].flag;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (const int i = Parameter(name, {AnimatorParameterType::Int}); i != AnimatorGraph::kNone) {
        // Only a real change counts, so code that sets the same value every frame does not end the
        // quiet stretch that TransitionsQuiet looks for.
        m_Changes += m_Values[i].integer != value;
        m_Values[i].integer = value;
    }
}

int Animator::GetInteger(std::string_view name) const {
    const int i = Parameter(name, {AnimatorParameterType::Int});
    return i == AnimatorGraph::kNone ? 0 : m_Values[i].integer;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const int i = Parameter(name, {AnimatorParameterType::Float}); i != AnimatorGraph::kNone) {
        m_Changes += !(m_Values[i].number == value);
        m_Values[i].number = value;
    }
}

float Animator::GetFloat(std::string_view name) const {
    const int i = Parameter(name, {AnimatorParameterType::Float});
    return i == AnimatorGraph::kNone ? 0.0f : m_Values[i].number;
}

void Animator::SetFlag(std::string_view name, bool value) { SetFlagAt(Parameter(name, kFlagTypes), value); }

// Runs when the id was last used with another graph or has no valid index. Animators sharing a
// controller share its graph, so one id serves them all without a new search.
int Animator::ResolveFlag(ParameterId& id) {
    if (id.m_Graph != m_Graph) {
        id.m_Graph = m_Graph;
        const int found = m_Graph->FindParameter(id.m_Name);
        const bool isFlag = found != AnimatorGraph::kNone && IsFlag(m_Graph->parameters()[found].type);
        id.m_Index = isFlag ? found : AnimatorGraph::kNone;
    }
    return id.m_Index != AnimatorGraph::kNone ? id.m_Index : Parameter(id.m_Name, kFlagTypes);
}

int Animator::Parameter(std::string_view name, std::initializer_list<AnimatorParameterType> types) const {
    const int i = FindParameter(name);
    if (i == AnimatorGraph::kNone) {
        Log::Warning("Animator on '{0}': no parameter '{1}'", object().name(), name);
        return AnimatorGraph::kNone;
    }
    const AnimatorParameterType type = m_Graph->parameters()[i].type;
    for (AnimatorParameterType allowed : types) {
        if (type == allowed) return i;
    }
    Log::Warning("Animator on '{0}': parameter '{1}' is a {2}", object().name(), name, TypeName(type));
    return AnimatorGraph::kNone;
}

// Game code names parameters with the same literals frame after frame, so a small cache by the name's address
// spares most lookups the hash. The cached parameter's name is still compared, so text from a reused buffer finds
// what it says. Each address has two slots to choose from: with one, names used together whose addresses met in a
// slot (which the binary's layout decides) kept pushing each other out.
int Animator::FindParameter(std::string_view name) const {
    const std::uint64_t hash = reinterpret_cast<std::uintptr_t>(name.data()) * 0x9E3779B97F4A7C15ull;
    // The top three bits pick one of eight slots and the next three the other: top bits 101011
    // give slot 5, then 43 % 8 = 3. The shift by 61 relies on kNameCacheSlots being 8.
    const std::size_t first = static_cast<std::size_t>(hash >> 61);
    const std::size_t second = static_cast<std::size_t>(hash >> 58) % kNameCacheSlots;
    const auto holds = [&](std::size_t slot) {
        const int cached = m_NameCache[slot];
        return cached != AnimatorGraph::kNone && m_Graph->parameters()[static_cast<std::size_t>(cached)].name == name;
    };
    if (holds(first)) return m_NameCache[first];
    if (holds(second)) return m_NameCache[second];
    const int found = m_Graph->FindParameter(name);
    if (found == AnimatorGraph::kNone) return found;
    const bool firstTaken = m_NameCache[first] != AnimatorGraph::kNone;
    // The second slot is filled only when the first is taken and the second is free; with both
    // taken the first is overwritten.
    m_NameCache[firstTaken && m_NameCache[second] == AnimatorGraph::kNone ? second : first] = found;
    return found;
}

// Playing the current state restarts it. Times past 1 are allowed: 2.5 starts a looping state half
// way through its third pass.
void Animator::Play(std::string_view stateName, float normalizedTime) {
    const int state = m_Graph->FindState(stateName);
    if (state == AnimatorGraph::kNone) {
        Log::Warning("Animator on '{0}': no state '{1}'", object().name(), stateName);
        return;
    }
    Enter(state, normalizedTime);
}

AnimatorStateInfo Animator::CurrentState() const {
    if (m_State == AnimatorGraph::kNone) return {};
    const AnimatorGraph::State& state = m_Graph->states()[m_State];
    return {state.name, m_Time, state.length, state.loop};
}

bool Animator::IsInState(std::string_view stateName) const {
    return m_State != AnimatorGraph::kNone && m_Graph->states()[m_State].name == stateName;
}

void Animator::Awake() {
    m_Woken = true;
    // A Play made while the object was being built has already chosen the state.
    if (m_State == AnimatorGraph::kNone && m_Graph->defaultState() != AnimatorGraph::kNone) {
        Enter(m_Graph->defaultState(), 0.0f);
    }
}

void Animator::Update() { Advance(Time::deltaTime() * speed); }

// State, time and count are set before listeners run, so CurrentState already shows them the new
// state. A listener may itself call Play or SetController, so callers must not rely on the old
// state or graph afterwards.
void Animator::Enter(int state, float normalizedTime) {
    m_State = state;
    m_Time = normalizedTime;
    m_FreshEntry = true;
    ++m_Entries;
    onStateEntered(m_Graph->states()[state].name);
}

void Animator::Advance(float seconds) {
    if (m_State == AnimatorGraph::kNone) return;
    const AnimatorGraph::State& state = m_Graph->states()[m_State];
    const float from = m_Time;
    // Time is in passes, not seconds: 0.1 s in a state of length 2 at speed 1 adds 0.05. It is not
    // clamped, so a state that does not loop runs on past 1.
    m_Time += seconds * state.speed / state.length;
    const bool fromEntry = m_FreshEntry;
    // Cleared before delivery, so that a state entered by a receiver keeps its own mark for the
    // next step.
    m_FreshEntry = false;
    if (!DeliverEvents(from, m_Time, fromEntry)) return;
    if (!TransitionsQuiet() && !TakeTransition()) NoteQuiet();
}

// Lays the events of each pass on the running time line and delivers those the step covers. Going
// from 1.8 to 2.3, a looping state with events at 0.1 and 0.9 checks passes 1 and 2 and delivers
// at 1.9, then 2.1.
bool Animator::DeliverEvents(float from, float to, bool fromEntry) {
    if (!(to > from)) return true;  // events run forwards only
    if (m_Graph->states()[m_State].events.empty()) return true;
    const unsigned entries = m_Entries;
    // The graph may be replaced by a receiver, so the state is read afresh for every event.
    auto state = [this]() -> const AnimatorGraph::State& { return m_Graph->states()[m_State]; };
    const bool loop = state().loop;
    const int lastPass = loop ? static_cast<int>(std::floor(to)) : 0;
    // A step from 0 to 100.5 covers passes 37 to 100, the last 64; events of earlier passes are
    // dropped. A state that does not loop has only pass 0.
    const int firstPass = loop ? std::max(static_cast<int>(std::floor(from)), lastPass - kMaxPassesPerStep + 1) : 0;
    for (int pass = firstPass; pass <= lastPass; ++pass) {
        for (std::size_t i = 0; i < state().events.size(); ++i) {
            const float at = static_cast<float>(pass) + state().events[i].normalizedTime;
            const bool passed = at > from || (fromEntry && at == from);
            if (!passed || at > to) continue;
            Deliver(state().events[i].name);
            // This must come before the loop reads state() again: a new controller may leave
            // m_State at kNone, which cannot be used as an index.
            if (m_Entries != entries) return false;
        }
    }
    return true;
}

void Animator::Deliver(std::string_view eventName) {
    // A copy, because a receiver may replace the controller that holds the name.
    const std::string name(eventName);
    for (AnimationEventReceiver* receiver : object().GetComponents<AnimationEventReceiver>()) {
        receiver->OnAnimationEvent(name);
    }
}

bool Animator::TakeTransition() {
    for (const int index : m_Graph->TransitionsFrom(m_State)) {
        const AnimatorGraph::Transition& transition = m_Graph->transitions()[static_cast<std::size_t>(index)];
        if (!Holds(transition)) continue;
        for (const AnimatorGraph::Condition& condition : transition.conditions) {
            if (m_Graph->parameters()[condition.parameter].type == AnimatorParameterType::Trigger) {
                // Consumed before Enter, so a trigger set again by a state listener survives.
                // m_Changes need not count this, because Enter ends the quiet stretch anyway.
                m_Values[condition.parameter].flag = false;
            }
        }
        Enter(transition.to, 0.0f);
        return true;
    }
    return false;
}

bool Animator::TransitionsQuiet() const {
    // If a look at 0.4 found nothing and the next exit time is 1, later frames skip the search
    // until m_Time reaches 1, where Holds begins to accept it.
    return m_Entries == m_QuietEntries && m_Changes == m_QuietChanges && m_Time < m_QuietUntil;
}

// Time only runs forwards within a state, so a transition that did not hold can only come to hold by a
// parameter's change, a new state, or its exit time arriving.
void Animator::NoteQuiet() {
    m_QuietEntries = m_Entries;
    m_QuietChanges = m_Changes;
    m_QuietUntil = std::numeric_limits<float>::infinity();
    for (const int index : m_Graph->TransitionsFrom(m_State)) {
        const AnimatorGraph::Transition& transition = m_Graph->transitions()[static_cast<std::size_t>(index)];
        // An exit time already reached is left out, since time is not what blocks that transition.
        // With none ahead, infinity stays.
        if (transition.hasExitTime && transition.exitTime > m_Time) {
            m_QuietUntil = std::min(m_QuietUntil, transition.exitTime);
        }
    }
}

bool Animator::Holds(const AnimatorGraph::Transition& transition) const {
    if (transition.from == AnimatorGraph::kAnyState) {
        // Without this, an any-state transition whose conditions stay true would restart its
        // target on every step.
        if (transition.to == m_State && !transition.canTransitionToSelf) return false;
    } else if (transition.from != m_State) {
        return false;
    }
    if (transition.hasExitTime && m_Time < transition.exitTime) return false;
    for (const AnimatorGraph::Condition& condition : transition.conditions) {
        if (!Holds(condition)) return false;
    }
    return true;
}

bool Animator::Holds(const AnimatorGraph::Condition& condition) const {
    const Value& value = m_Values[condition.parameter];
    switch (m_Graph->parameters()[condition.parameter].type) {
        case AnimatorParameterType::Bool:
        // A flag compares as 1 or 0 against 0.5, whatever the condition's threshold: Greater then
        // works like If and Less like IfNot, while Equals never holds and NotEqual always does.
        case AnimatorParameterType::Trigger: return Compare(value.flag ? 1.0f : 0.0f, condition.mode, 0.5f);
        case AnimatorParameterType::Int:
            return Compare(static_cast<float>(value.integer), condition.mode, condition.threshold);
        case AnimatorParameterType::Float: return Compare(value.number, condition.mode, condition.threshold);
    }
    return false;
}

}  // namespace engine
