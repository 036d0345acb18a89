#pragma once
// An AnimatorController with its names resolved to indices, ready to run: what an Animator steps through every
// frame without looking anything up by name. Transitions that name an unknown state or parameter are dropped
// with an error in the log, so a typo in content shows at once instead of a state that never changes.
// Animators that run one controller share one graph, resolved when the first of them took the controller.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/animator_controller.h"

namespace engine {

class AnimatorGraph {
public:
    struct Event {
        float normalizedTime;
        std::string name;
    };
    struct State {
        std::string name;
        float length;  // never below kMinStateLength
        bool loop;
        float speed;
        std::vector<Event> events;  // by time
    };
    struct Condition {
        int parameter;
        AnimatorConditionMode mode;
        float threshold;
    };
    struct Transition {
        int from;  // kAnyState for any state
        int to;
        std::vector<Condition> conditions;
        bool hasExitTime;
        float exitTime;
        bool canTransitionToSelf;
    };

    static constexpr int kAnyState = -1;
    static constexpr int kNone = -1;
    // Shorter states count as this long, so that one frame never runs through thousands of passes.
    static constexpr float kMinStateLength = 1e-3f;

    AnimatorGraph() = default;
    explicit AnimatorGraph(const AnimatorController& controller);

    // The graph of `controller` while the controller lives (an empty one for none). A controller is plain data
    // that content builds before handing it out: one changed after an animator took it keeps its first graph.
    static std::shared_ptr<const AnimatorGraph> Of(const std::shared_ptr<const AnimatorController>& controller);

    const std::vector<AnimatorParameter>& parameters() const { return m_Parameters; }
    const std::vector<State>& states() const { return m_States; }
    // Any-state transitions first, then the rest, each group in the controller's order.
    const std::vector<Transition>& transitions() const { return m_Transitions; }
    // Indices of the transitions that can leave `state`, in the same order: the any-state ones, then its own.
    const std::vector<int>& TransitionsFrom(int state) const {
        return m_TransitionsFrom[static_cast<std::size_t>(state)];
    }
    int defaultState() const { return m_DefaultState; }

    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    void AddTransition(const AnimatorTransition& transition);
    void IndexTransitionsByState();

    std::vector<AnimatorParameter> m_Parameters;
    // Game code sets parameters by name every frame; the first of a repeated name wins, as in the list.
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> m_ParameterByName;
    std::vector<State> m_States;
    std::vector<Transition> m_Transitions;
    std::vector<std::vector<int>> m_TransitionsFrom;  // by state
    int m_DefaultState = kNone;
};

}  // namespace engine
