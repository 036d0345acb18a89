/*
 * Runs the life of a tween: delay, loops, callbacks and death. A free tween is advanced by Tick
 * and a nested one by its sequence through DriveTo; both end in MoveTo, which starts the tween if
 * needed, moves it forward or back and fires the callbacks. Derived classes supply what is shown
 * through Render. A callback may kill the tween, so the active flag is checked again after
 * callbacks before going on.
 */
#include "engine/tween/tween_core.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"

namespace engine {

void TweenCore::SetTarget(const Handled* target) {
    m_Target = Ref<Handled>(const_cast<Handled*>(target));
    // Records whether a target was given at all; passing null clears it.
    m_HasTarget = target != nullptr;
}

TweenCore::SharedCallback TweenCore::Share(TweenCallback callback) {
    if (!callback) return nullptr;
    return std::make_shared<const TweenCallback>(std::move(callback));
}

void TweenCore::Fire(const SharedCallback& callback) {
    if (!callback) return;
    // The copies keep the callback and the tween alive during the call, even if the callback
    // replaces itself or drops the last handle.
    const SharedCallback keepCallback = callback;
    const std::shared_ptr<TweenCore> keepSelf = weak_from_this().lock();
    (*keepCallback)();
}

void TweenCore::Tick(float deltaTime) {
    if (!m_Active || !m_Playing || m_Parent) return;
    if (DiesWithLostTarget()) return;
    double step = deltaTime;
    if (m_DelayElapsed < delay) {
        m_DelayElapsed += step;
        if (m_DelayElapsed < delay) return;
        // The time left over after the delay is played in the same tick. With a delay of 0.5, 0.4
        // already waited and a tick of 0.3, the tween moves by 0.2.
        step = m_DelayElapsed - delay;
        m_DelayElapsed = delay;
    }
    MoveTo(m_Position + step);
}

void TweenCore::Kill(bool complete) {
    if (!m_Active) return;
    if (DiesWithLostTarget()) return;
    if (m_Parent) {
        Log::Warning("A tween inside a sequence lives and dies with its sequence; kill the sequence instead");
        return;
    }
    if (complete) {
        // Complete fires the kill callback itself when it finishes, so this branch returns without
        // firing it.
        Complete();
        return;
    }
    // Cleared before the callback, so a Kill called from inside it returns at once.
    m_Active = false;
    Fire(m_OnKill);
}

void TweenCore::Complete() {
    if (!m_Active || m_Parent) return;
    if (DiesWithLostTarget()) return;
    m_DelayElapsed = delay;
    // A tween that loops forever completes at the end of the loop it is in.
    if (loops < 0) loops = m_CompletedLoops + 1;
    // The loop count is finite by now; an infinite position would keep MoveForward looping. With 2
    // loops of length 1 done, an endless tween gets 3 loops and moves to 3.
    MoveTo(Duration(true));
}

void TweenCore::Pause() { m_Playing = false; }

void TweenCore::Play() { m_Playing = true; }

void TweenCore::Restart() {
    if (!m_Active || m_Parent) return;
    Rewind();
    m_Playing = true;
}

void TweenCore::Goto(double position, bool andPlay) {
    if (!m_Active || m_Parent) return;
    if (DiesWithLostTarget()) return;
    // Jumping skips whatever is left of the delay.
    m_DelayElapsed = delay;
    if (andPlay) m_Playing = true;
    MoveTo(std::clamp(position, 0.0, Duration(true)));
}

double TweenCore::Elapsed(bool includeLoops) const {
    if (includeLoops) return m_Position;
    // Once complete, all loops are counted as done and the subtraction would give 0: 3 loops of 2
    // seconds end at 6 - 6. The full loop length is returned instead.
    return m_Complete ? m_Duration : m_Position - m_Duration * m_CompletedLoops;
}

double TweenCore::Duration(bool includeLoops) const {
    if (!includeLoops) return m_Duration;
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return m_Duration * loops;
}

void TweenCore::AttachTo(SequenceCore& parent) {
    m_Parent = &parent;
    // A tween paused before it joined is set playing again.
    m_Playing = true;
    // A sequence cannot hold a tween that never ends.
    if (loops < 0) {
        Log::Warning("A tween that loops forever plays once inside a sequence");
        loops = 1;
    }
    // The sequence has already added the delay to the item's start time.
    delay = 0.0f;
    m_DelayElapsed = 0.0;
}

void TweenCore::DriveTo(double position) {
    // A nested tween that lost its target is skipped but not marked dead.
    if (!m_Active || TargetLost()) return;
    // A finished tween the playhead has left behind has nothing new to show.
    if (m_Complete && position >= Duration(true)) return;
    MoveTo(position);
}

void TweenCore::Rewind() {
    m_Position = 0.0;
    m_DelayElapsed = 0.0;
    m_CompletedLoops = 0;
    m_Complete = false;
    // Content that never started has nothing to restore. The startup flags stay set, so replaying
    // does not fire OnStart again.
    if (m_StartupDone && !TargetLost()) RewindContent();
}

float TweenCore::EasedShare(int loop, double cyclePosition) const {
    const bool reversed = IsReversedLoop(loop);
    if (m_Duration <= 0.0) return easing.Evaluate(reversed ? 0.0 : 1.0, 1.0);
    // A reversed loop reads the ease from the far end: 0.5 into a 2 second loop is evaluated at
    // 1.5.
    return easing.Evaluate(reversed ? m_Duration - cyclePosition : cyclePosition, m_Duration);
}

double TweenCore::EasedTime(int loop, double cyclePosition) const {
    // A linear ease stays in double and avoids the rounding of the float share.
    if (!easing.IsLinear()) return static_cast<double>(EasedShare(loop, cyclePosition)) * m_Duration;
    return IsReversedLoop(loop) ? m_Duration - cyclePosition : cyclePosition;
}

void TweenCore::MoveTo(double position) {
    // Remembered so that OnComplete fires only on the move that reaches the end.
    const bool wasComplete = m_Complete;
    EnsureStarted();
    if (!m_Active) return;
    // An equal position counts as forward, which lets a zero-length tween complete at position 0.
    if (position >= m_Position) {
        MoveForward(position);
    } else {
        MoveBack(position);
    }
    if (!m_Active) return;
    Fire(m_OnUpdate);
    if (!m_Active || !m_Complete || wasComplete) return;
    Fire(m_OnComplete);
    // Inside a sequence a tween stays for the sequence's next loop; on its own it is done.
    if (m_Active && !m_Parent) {
        m_Active = false;
        Fire(m_OnKill);
    }
}

void TweenCore::EnsureStarted() {
    if (!m_StartupDone) {
        // Each flag is set before its call, so a callback that moves the tween again does not
        // start it twice.
        m_StartupDone = true;
        Startup();
    }
    if (!m_Started) {
        m_Started = true;
        Fire(m_OnStart);
    }
}

void TweenCore::MoveForward(double position) {
    if (m_Complete) return;
    // Passes one loop per round, so a long step still shows each loop's end and fires its
    // callback. With length 1, going from 0.5 to 2.5 renders the ends of loops 0 and 1, then loop
    // 2 at 0.5.
    for (;;) {
        const double cycleStart = m_Duration * m_CompletedLoops;
        const double cycleEnd = cycleStart + m_Duration;
        if (m_Duration > 0.0 && position < cycleEnd) {
            m_Position = position;
            Render(m_CompletedLoops, position - cycleStart);
            return;
        }
        Render(m_CompletedLoops, m_Duration);
        m_Position = cycleEnd;
        ++m_CompletedLoops;
        if (!m_Active) return;
        Fire(m_OnStepComplete);
        if (!m_Active) return;
        if (loops >= 0 && m_CompletedLoops >= loops) {
            m_Complete = true;
            return;
        }
        // A zero-length loop that repeats forever passes once per update.
        if (m_Duration <= 0.0) return;
    }
}

void TweenCore::MoveBack(double position) {
    m_Complete = false;
    // A zero-length tween has no earlier point to show, and the division below needs a length
    // above 0.
    if (m_Duration <= 0.0) {
        Rewind();
        return;
    }
    int loop = static_cast<int>(std::floor(position / m_Duration));
    // The exact end belongs to the last loop: position 6 with 3 loops of 2 gives 3, capped to 2.
    // Loops crossed on the way back fire no step callback.
    if (loops >= 0) loop = std::min(loop, loops - 1);
    m_CompletedLoops = std::max(loop, 0);
    m_Position = position;
    Render(m_CompletedLoops, position - m_Duration * m_CompletedLoops);
}

// Ends the tween without firing OnKill and tells the caller to stop.
bool TweenCore::DiesWithLostTarget() {
    if (!TargetLost()) return false;
    m_Active = false;
    m_Playing = false;
    return true;
}

}  // namespace engine
