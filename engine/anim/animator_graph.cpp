/*
 * Resolves a controller's names to indices once, so that stepping through it needs no search by
 * name. The constructor builds the parameter table and the states, then the transitions that refer
 * to them, and last a list per state of the transitions that can leave it. Of hands out one
 * finished, constant graph per living controller, found by the controller's address.
 */
#include "engine/anim/animator_graph.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/log.h"

namespace engine {

AnimatorGraph::AnimatorGraph(const AnimatorController& controller) : m_Parameters(controller.parameters) {
    for (int i = 0; i < static_cast<int>(m_Parameters.size()); ++i) {
        m_ParameterByName.try_emplace(m_Parameters[i].name, i);
    }
    for (const AnimatorState& source : controller.states) {
        // The minimum keeps the division below, and the one in Animator::Advance, away from zero.
        State state{source.name, std::max(source.length, kMinStateLength), source.loop, source.speed, {}};
        for (const AnimatorStateEvent& event : source.events) {
            // In a state of length 2, an event at 0.5 seconds becomes 0.25.
            state.events.push_back({event.normalizedTime ? event.time : event.time / state.length, event.name});
        }
        // The animator delivers a pass's events in this order; a stable sort leaves events at the
        // same moment as content listed them.
        std::stable_sort(state.events.begin(), state.events.end(),
                         [](const Event& a, const Event& b) { return a.normalizedTime < b.normalizedTime; });
        m_States.push_back(std::move(state));
    }
    // An unknown default leaves kNone rather than falling back to the first state, so nothing runs
    // until Play.
    m_DefaultState = controller.defaultState.empty() ? (m_States.empty() ? kNone : 0)
                                                     : FindState(controller.defaultState);
    if (m_DefaultState == kNone && !controller.defaultState.empty()) {
        Log::Error("Animator controller: default state '{0}' does not exist", controller.defaultState);
    }
    for (bool anyState : {true, false}) {
        for (const AnimatorTransition& transition : controller.transitions) {
            if (transition.from.empty() == anyState) AddTransition(transition);
        }
    }
    IndexTransitionsByState();
}

std::shared_ptr<const AnimatorGraph> AnimatorGraph::Of(const std::shared_ptr<const AnimatorController>& controller) {
    static const auto kEmpty = std::make_shared<const AnimatorGraph>();
    if (!controller) return kEmpty;
    struct Resolved {
        std::weak_ptr<const AnimatorController> controller;
        std::shared_ptr<const AnimatorGraph> graph;
    };
    static std::unordered_map<const AnimatorController*, Resolved> resolved;
    const auto found = resolved.find(controller.get());
    // A controller made where a freed one lay is another controller.
    if (found != resolved.end() && found->second.controller.lock() == controller) return found->second.graph;
    // Swept only when a new graph is built. Animators hold their own pointer to a graph, so
    // dropping an entry here takes nothing from them.
    std::erase_if(resolved, [](const auto& entry) { return entry.second.controller.expired(); });
    auto graph = std::make_shared<const AnimatorGraph>(*controller);
    resolved[controller.get()] = {controller, graph};
    return graph;
}

// Any-state transitions come first in the list, so one pass keeps each state's order.
void AnimatorGraph::IndexTransitionsByState() {
    m_TransitionsFrom.assign(m_States.size(), {});
    for (int i = 0; i < static_cast<int>(m_Transitions.size()); ++i) {
        const int from = m_Transitions[static_cast<std::size_t>(i)].from;
        if (from != kAnyState) {
            m_TransitionsFrom[static_cast<std::size_t>(from)].push_back(i);
            continue;
        }
        // With any-to-c at index 0 and a-to-b at index 1, state a lists 0 and 1, while b and c
        // list just 0.
        for (std::vector<int>& leaving : m_TransitionsFrom) leaving.push_back(i);
    }
}

int AnimatorGraph::FindParameter(std::string_view name) const {
    const auto found = m_ParameterByName.find(name);
    return found == m_ParameterByName.end() ? kNone : found->second;
}

int AnimatorGraph::FindState(std::string_view name) const {
    for (int i = 0; i < static_cast<int>(m_States.size()); ++i) {
        if (m_States[i].name == name) return i;
    }
    return kNone;
}

void AnimatorGraph::AddTransition(const AnimatorTransition& source) {
    const int from = source.from.empty() ? kAnyState : FindState(source.from);
    const int to = FindState(source.to);
    // kAnyState and kNone are the same number, so only the source name tells a valid any-state
    // transition from an unknown state.
    if (from == kNone && !source.from.empty()) {
        Log::Error("Animator controller: transition from unknown state '{0}' dropped", source.from);
        return;
    }
    if (to == kNone) {
        Log::Error("Animator controller: transition to unknown state '{0}' dropped", source.to);
        return;
    }
    Transition transition{from, to, {}, source.hasExitTime, source.exitTime, source.canTransitionToSelf};
    for (const AnimatorCondition& condition : source.conditions) {
        const int parameter = FindParameter(condition.parameter);
        if (parameter == kNone) {
            Log::Error("Animator controller: transition to '{0}' tests unknown parameter '{1}', dropped", source.to,
                       condition.parameter);
            // The whole transition goes, since without this condition it would fire more readily
            // than content asked.
            return;
        }
        transition.conditions.push_back({parameter, condition.mode, condition.threshold});
    }
    m_Transitions.push_back(std::move(transition));
}

}  // namespace engine
