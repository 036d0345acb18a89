#pragma once
// Keeps every started routine and resumes each in the frame phase its wait names.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/time/routine.h"

namespace engine {

class Component;
struct TimeState;

struct RoutineState {
    std::uint64_t id = 0;
    Routine::Handle frame;                  // the started coroutine; owns every nested one
    std::coroutine_handle<> resumePoint;    // the innermost coroutine waiting
    const Component* owner = nullptr;       // identity only; `ownerRef` says whether it still lives
    Ref<Component> ownerRef;
    Wait wait;
    std::int64_t waitStamp = 0;             // frame or fixed-step count when the wait began
    double waitUntil = 0.0;
    bool running = false;
    bool stopRequested = false;
    bool ended = false;
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(const TimeState& time) : m_Time(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the first step at once. A null owner makes a routine that only Stop or the world's end stops.
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAllOf(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t runningCount() const;

    void ResumeAfterFixedStep();
    void ResumeFrame();
    void ResumeEndOfFrame();

    // Called by a routine's wait as it suspends.
    void Suspend(RoutineState& state, std::coroutine_handle<> resumePoint, Wait wait);

private:
    enum class Phase { None, FixedStep, Frame, EndOfFrame };

    template <typename IsDue>
    void ResumeDue(Phase phase, IsDue&& isDue);
    void Resume(RoutineState& state);
    void Release(RoutineState& state);
    void ForgetOne(const Component* owner);
    void Compact();

    const TimeState& m_Time;
    std::vector<std::unique_ptr<RoutineState>> m_Routines;
    std::unordered_map<std::uint64_t, RoutineState*> m_ById;
    // How many routines of each owner have not ended: most components own none, and destroying one asks.
    std::unordered_map<const Component*, std::size_t> m_LiveByOwner;
    std::uint64_t m_LastId = 0;
    std::size_t m_EndedCount = 0;  // routines ended since the last Compact
    Phase m_Phase = Phase::None;
};

}  // namespace engine
