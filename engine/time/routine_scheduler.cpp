/*
 * Runs coroutines in steps. Start registers a routine and resumes it at once; a wait that suspends
 * it goes through WaitAwaiter::await_suspend into Suspend, which records where to continue and
 * when, and the three phase methods later resume those that are due. Release ends a routine, but
 * its state stays in m_Routines, flagged as ended, until Compact removes it after the outermost
 * phase, so loops by index and references to states hold during a phase.
 */
#include "engine/time/routine_scheduler.h"

#include <algorithm>
#include <cassert>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/time/time.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (auto& state : m_Routines) {
        if (state->frame) state->frame.destroy();
    }
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine) return {};
    if (owner && !owner->object().activeInHierarchy()) {
        Log::Warning("Routine not started: its owner \"{}\" is inactive", owner->name());
        return {};
    }
    auto state = std::make_unique<RoutineState>();
    state->id = ++m_LastId;
    state->frame = routine.Release();
    // Set before the first resume: a wait in the first step finds its state through root, and
    // nested routines copy it from their awaiter.
    state->frame.promise().root = state.get();
    state->resumePoint = state->frame;
    state->owner = owner;
    state->ownerRef = owner;
    if (owner) ++m_LiveByOwner[owner];
    RoutineState& started = *state;
    m_ById[started.id] = &started;
    m_Routines.push_back(std::move(state));
    const RoutineHandle handle{started.id};
    Resume(started);
    return handle;
}

// A routine that stops itself cannot have its frame destroyed while that frame executes, so it is
// just flagged; it runs on to its next wait or its end, where Resume releases it.
void RoutineScheduler::Stop(RoutineHandle handle) {
    auto it = m_ById.find(handle.id);
    if (it == m_ById.end()) return;
    RoutineState& state = *it->second;
    state.stopRequested = true;
    if (!state.running) Release(state);
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    // Routines without an owner are not counted in m_LiveByOwner, so a null owner returns here and
    // stops nothing.
    if (!m_LiveByOwner.contains(owner)) return;
    // Stopping can start other routines, so walk by index.
    for (std::size_t i = 0; i < m_Routines.size(); ++i) {
        if (m_Routines[i]->owner == owner && !m_Routines[i]->ended) Stop(RoutineHandle{m_Routines[i]->id});
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    auto it = m_ById.find(handle.id);
    return it != m_ById.end() && !it->second->ended && !it->second->stopRequested;
}

std::size_t RoutineScheduler::runningCount() const {
    return static_cast<std::size_t>(std::count_if(m_Routines.begin(), m_Routines.end(),
                                                  [](const auto& s) { return !s->ended && !s->stopRequested; }));
}

// Stamps hold the count when the wait began: a NextFrame wait begun in frame 10 is due once
// frameCount exceeds 10. An EndOfFrame wait begun earlier in frame 10 is due at that frame's end,
// while one begun during that phase is stamped 11.
void RoutineScheduler::Suspend(RoutineState& state, std::coroutine_handle<> resumePoint, Wait wait) {
    state.resumePoint = resumePoint;
    switch (wait.kind) {
        case WaitKind::FixedStep: state.waitStamp = m_Time.fixedStepCount; break;
        // A wait for the end of the frame begun while that phase runs belongs to the next frame.
        case WaitKind::EndOfFrame: state.waitStamp = m_Time.frameCount + (m_Phase == Phase::EndOfFrame ? 1 : 0); break;
        default: state.waitStamp = m_Time.frameCount; break;
    }
    if (wait.kind == WaitKind::GameSeconds) state.waitUntil = m_Time.time + wait.seconds;
    if (wait.kind == WaitKind::RealSeconds) state.waitUntil = m_Time.unscaledTime + wait.seconds;
    state.wait = std::move(wait);
}

void RoutineScheduler::ResumeAfterFixedStep() {
    ResumeDue(Phase::FixedStep, [this](const RoutineState& s) {
        return s.wait.kind == WaitKind::FixedStep && s.waitStamp < m_Time.fixedStepCount;
    });
}

void RoutineScheduler::ResumeFrame() {
    ResumeDue(Phase::Frame, [this](const RoutineState& s) {
        const bool laterFrame = s.waitStamp < m_Time.frameCount;
        switch (s.wait.kind) {
            case WaitKind::NextFrame: return laterFrame;
            case WaitKind::GameSeconds: return laterFrame && m_Time.time >= s.waitUntil;
            case WaitKind::RealSeconds: return laterFrame && m_Time.unscaledTime >= s.waitUntil;
            // The frame test comes first, so the condition is not called in the frame the wait
            // began.
            case WaitKind::Until: return laterFrame && s.wait.condition();
            case WaitKind::While: return laterFrame && !s.wait.condition();
            // No frame test here: a finished operation can resume its routine in the frame the
            // wait began.
            case WaitKind::Operation: return !s.wait.operation || s.wait.operation->isDone();
            case WaitKind::FixedStep:
            case WaitKind::EndOfFrame: return false;
        }
        return false;
    });
}

void RoutineScheduler::ResumeEndOfFrame() {
    ResumeDue(Phase::EndOfFrame, [this](const RoutineState& s) {
        return s.wait.kind == WaitKind::EndOfFrame && s.waitStamp <= m_Time.frameCount;
    });
}

template <typename IsDue>
void RoutineScheduler::ResumeDue(Phase phase, IsDue&& isDue) {
    // Phases can nest, so the outer one is restored at the end, and compaction waits until none is
    // active because it shifts the indices an outer loop uses.
    const Phase outer = m_Phase;
    m_Phase = phase;
    // Routines started during this phase wait from now on, so the count is fixed at the start.
    const std::size_t count = m_Routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState& state = *m_Routines[i];
        if (state.ended || state.running) continue;
        if (isDue(state)) Resume(state);
    }
    m_Phase = outer;
    if (m_Phase == Phase::None) Compact();
}

void RoutineScheduler::Resume(RoutineState& state) {
    assert(!state.running && !state.ended);
    state.running = true;
    // Continues the innermost coroutine; a nested one that finishes hands control to its awaiter
    // within this same call, so done() below is asked of the outermost frame.
    state.resumePoint.resume();
    state.running = false;
    if (state.frame.done()) {
        if (state.frame.promise().exception) {
            try {
                std::rethrow_exception(state.frame.promise().exception);
            } catch (const std::exception& error) {
                Log::Error("Routine {} ended by an exception: {}", state.id, error.what());
            } catch (...) {
                Log::Error("Routine {} ended by an exception", state.id);
            }
        }
        Release(state);
    } else if (state.stopRequested) {
        Release(state);
    }
}

void RoutineScheduler::Release(RoutineState& state) {
    if (state.ended) return;
    // Marked and unregistered before the frame goes, so destructors that stop this id find nothing
    // and a second Release returns early.
    state.ended = true;
    ++m_EndedCount;
    m_ById.erase(state.id);
    if (state.owner) ForgetOne(state.owner);
    // Destroying the frame also destroys the nested routines it holds; do it last, it may run destructors
    // that start or stop other routines.
    Routine::Handle frame = std::exchange(state.frame, {});
    if (frame) frame.destroy();
}

void RoutineScheduler::ForgetOne(const Component* owner) {
    const auto live = m_LiveByOwner.find(owner);
    if (--live->second == 0) m_LiveByOwner.erase(live);
}

// Most phases end no routine, and then there is nothing to close up.
void RoutineScheduler::Compact() {
    if (m_EndedCount == 0) return;
    std::erase_if(m_Routines, [](const auto& state) { return state->ended; });
    m_EndedCount = 0;
}

void WaitAwaiter::await_suspend(Routine::Handle routine) {
    RoutineState* root = routine.promise().root;
    assert(root && "a wait outside a started routine");
    // The root's state is filed, but the handle is that of the coroutine that waits, perhaps a
    // nested one, so resuming continues right there.
    World::Current().routines().Suspend(*root, routine, std::move(wait));
}

bool RoutineHandle::IsRunning() const {
    World* world = World::TryCurrent();
    // Ids start at 1, so 0 marks a handle that names no routine.
    return id != 0 && world && world->routines().IsRunning(*this);
}

}  // namespace engine
