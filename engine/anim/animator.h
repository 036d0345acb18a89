#pragma once
// Runs a state machine (AnimatorController) for its object: parameters set by game code, the current state and
// its time, transitions that switch instantly, and events at moments of a state. Each frame the state advances
// by Time::deltaTime() * speed * the state's speed; then the first transition that holds fires.
//
// What a state looks like is content's business: onStateEntered tells it which state to pose, and
// CurrentState().normalizedTime how far in it is.

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_graph.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {

struct AnimatorStateInfo {
    std::string_view name;       // empty when no state runs
    float normalizedTime = 0.0f;  // passes so far: 0 at the start, 1 at the end of the first pass, on past it
    float length = 0.0f;          // seconds of one pass
    bool loop = false;
};

class Animator : public Component {
public:
    // A parameter named once, for code that sets it every frame: it finds its index in the first graph it is
    // used with and again only when the animator's controller changes. It keeps that graph alive, so a newer graph
    // made at the same address can never pass for it.
    class ParameterId {
    public:
        explicit ParameterId(std::string_view name) : m_Name(name) {}
        const std::string& name() const { return m_Name; }

    private:
        friend class Animator;
        std::string m_Name;
        std::shared_ptr<const AnimatorGraph> m_Graph;
        int m_Index = AnimatorGraph::kNone;
    };

    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    const std::shared_ptr<const AnimatorController>& controller() const { return m_Controller; }
    // Parameters go back to their defaults and the default state is entered (once the object has woken).
    void SetController(std::shared_ptr<const AnimatorController> controller);

    float speed = 1.0f;

    // A name the controller does not have, or of another type, is logged as a warning and changes nothing.
    // Bools and triggers are both flags: either setter works on either.
    void SetBool(std::string_view name, bool value);
    void SetBool(ParameterId& id, bool value) { SetFlagAt(Flag(id), value); }
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetTrigger(std::string_view name) { SetFlag(name, true); }
    void ResetTrigger(std::string_view name) { SetFlag(name, false); }
    bool HasParameter(std::string_view name) const { return m_Graph->FindParameter(name) != AnimatorGraph::kNone; }

    // Enters a state at a normalized time at once; an unknown name is logged and ignored.
    void Play(std::string_view stateName, float normalizedTime = 0.0f);
    AnimatorStateInfo CurrentState() const;
    bool IsInState(std::string_view stateName) const;
    bool HasState(std::string_view stateName) const { return m_Graph->FindState(stateName) != AnimatorGraph::kNone; }

    // Raised with the state's name whenever a state is entered, by a transition or by Play.
    engine::Event<void(std::string_view)> onStateEntered;

protected:
    void Awake() override;
    void Update() override;

private:
    struct Value {
        bool flag = false;
        int integer = 0;
        float number = 0.0f;
    };

    void ResetParameters();
    void Enter(int state, float normalizedTime);
    void Advance(float seconds);
    // Delivers the events in (from, to], and one at `from` itself on the first step after entering; false when
    // a receiver switched the state.
    bool DeliverEvents(float from, float to, bool fromEntry);
    void Deliver(std::string_view eventName);
    bool TakeTransition();
    // No transition can hold while the state, the parameters and the exit times passed are what they were at the
    // last look that found none, so most frames need not look at all.
    bool TransitionsQuiet() const;
    void NoteQuiet();
    bool Holds(const AnimatorGraph::Transition& transition) const;
    bool Holds(const AnimatorGraph::Condition& condition) const;
    void SetFlag(std::string_view name, bool value);
    void SetFlagAt(int parameter, bool value) {  // nothing for kNone
        if (parameter == AnimatorGraph::kNone) return;
        m_Changes += m_Values[parameter].flag != value;
        m_Values[parameter].flag = value;
    }
    // The parameter's index when it exists and is one of the given types; otherwise a warning and kNone.
    int Parameter(std::string_view name, std::initializer_list<AnimatorParameterType> types) const;
    int FindParameter(std::string_view name) const;
    // The flag's index for `id` in this animator's graph, or kNone (warned of each time, as by name).
    int Flag(ParameterId& id) {
        return id.m_Graph == m_Graph && id.m_Index != AnimatorGraph::kNone ? id.m_Index : ResolveFlag(id);
    }
    int ResolveFlag(ParameterId& id);

    std::shared_ptr<const AnimatorController> m_Controller;
    std::shared_ptr<const AnimatorGraph> m_Graph = AnimatorGraph::Of(nullptr);
    std::vector<Value> m_Values;
    // Parameter indices by where their names were last passed from (FindParameter).
    static constexpr std::size_t kNameCacheSlots = 8;
    using NameCache = std::array<int, kNameCacheSlots>;
    static constexpr NameCache kNoNames = [] {
        NameCache none{};
        none.fill(AnimatorGraph::kNone);
        return none;
    }();
    mutable NameCache m_NameCache = kNoNames;
    int m_State = AnimatorGraph::kNone;
    float m_Time = 0.0f;
    bool m_FreshEntry = false;  // no step has run since the state was entered
    unsigned m_Entries = 0;     // counts state entries, so a step notices one made under it
    unsigned m_Changes = 0;     // counts changes of parameter values
    // What the last look that found no transition saw: the entry and change counts, and the earliest exit time
    // still ahead then.
    unsigned m_QuietEntries = 0;
    unsigned m_QuietChanges = 0;
    float m_QuietUntil = -1.0f;
    bool m_Woken = false;
};

}  // namespace engine
