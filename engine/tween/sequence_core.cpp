/*
 * Keeps a time-sorted list of tweens and callbacks and plays it by moving a playhead. Building
 * goes through Insert and Place, which also grow the length that the base class uses as the
 * duration of one loop. While playing, the base class calls Render, which turns the loop position
 * into a timeline time and sweeps the items between the old playhead and the new one. A sequence
 * is itself a TweenCore, so one can sit inside another and be driven the same way.
 */
#include "engine/tween/sequence_core.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"

namespace engine {

SequenceCore::SequenceCore() : TweenCore(0.0) {
    // The tweens inside carry their own eases; the sequence's time runs straight unless told otherwise.
    easing = Easing(Ease::Linear);
}

bool SequenceCore::Insert(double time, const std::shared_ptr<TweenCore>& tween) {
    if (!CanChange() || !CanJoin(tween)) return false;
    // The start has to be worked out before AttachTo, which zeroes the delay: time 2 with a delay
    // of 0.5 starts at 2.5. The length is read after it, because AttachTo turns endless loops into
    // one and the length would otherwise be infinite.
    const double start = std::max(time, 0.0) + tween->delay;
    tween->AttachTo(*this);
    // The stored time includes the delay, so a later Join starts with the delayed tween and not at
    // the time asked for.
    m_LastInsertTime = start;
    Place({start, tween->Duration(true), tween, nullptr});
    return true;
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) { return Insert(m_Length, tween); }

bool SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) { return Insert(m_LastInsertTime, tween); }

bool SequenceCore::Prepend(const std::shared_ptr<TweenCore>& tween) {
    // Insert checks again, but the test is needed here too: ShiftAll would already have moved the
    // timeline when Insert refused.
    if (!CanChange() || !CanJoin(tween)) return false;
    // A tween that loops forever plays once inside a sequence (AttachTo says so when it joins).
    const double length = tween->loops < 0 ? tween->Duration(false) : tween->Duration(true);
    // The room made covers the delay as well. With a delay of 0.5 and a length of 2, the rest
    // moves by 2.5 and the new tween fills 0.5 to 2.5.
    ShiftAll(tween->delay + length);
    return Insert(0.0, tween);
}

bool SequenceCore::AppendInterval(double seconds) {
    if (!CanChange()) return false;
    // An interval adds no item, only length, so the next Append lands after the gap. A negative
    // interval counts as 0.
    m_Length += std::max(seconds, 0.0);
    SetDuration(m_Length);
    return true;
}

bool SequenceCore::PrependInterval(double seconds) {
    if (!CanChange()) return false;
    ShiftAll(std::max(seconds, 0.0));
    return true;
}

bool SequenceCore::InsertCallback(double time, TweenCallback callback) {
    if (!CanChange() || !callback) return false;
    // A callback placed past the end extends the sequence up to its time.
    Place({std::max(time, 0.0), 0.0, nullptr, Share(std::move(callback))});
    return true;
}

bool SequenceCore::AppendCallback(TweenCallback callback) { return InsertCallback(m_Length, std::move(callback)); }

void SequenceCore::Render(int loop, double cyclePosition) {
    // An ease may overshoot its range, so the time is held within the timeline.
    const double time = std::clamp(EasedTime(loop, cyclePosition), 0.0, m_Length);
    bool includeFrom = false;
    if (loop != m_PassLoop) {
        // A yoyo turns where it is; every other kind of loop starts its pass from the beginning again.
        const bool firstPass = m_PassLoop < 0;
        if (firstPass || loopType != LoopType::Yoyo) {
            if (!firstPass) RewindContent();
            m_Playhead = 0.0;
            includeFrom = true;
        }
        // Set after RewindContent, which resets it to -1.
        m_PassLoop = loop;
    }
    const double from = m_Playhead;
    m_Playhead = time;
    if (time >= from) {
        SweepForward(from, time, includeFrom);
    } else {
        SweepBackward(from, time);
    }
}

void SequenceCore::RewindContent() {
    // Latest first, so a value several tweens share ends at the earliest one's start.
    for (auto it = m_Items.rbegin(); it != m_Items.rend(); ++it) {
        if (it->tween) it->tween->Rewind();
    }
    m_Playhead = 0.0;
    m_PassLoop = -1;
}

bool SequenceCore::CanChange() const {
    if (IsActive() && !IsStarted()) return true;
    Log::Warning("A sequence cannot change once it has started or died");
    return false;
}

bool SequenceCore::CanJoin(const std::shared_ptr<TweenCore>& tween) const {
    if (tween && tween.get() != this && tween->IsActive() && !tween->IsNested() && !tween->IsStarted()) return true;
    Log::Warning("Only a live tween that has not started and is in no other sequence can join a sequence");
    return false;
}

void SequenceCore::Place(Item item) {
    // upper_bound finds the spot behind items of equal time, which keeps ties in the order they
    // were added. Placing 1 among 0, 1, 1, 2 gives index 3.
    const auto at = std::upper_bound(m_Items.begin(), m_Items.end(), item.time,
                                     [](double time, const Item& placed) { return time < placed.time; });
    m_Length = std::max(m_Length, item.time + item.length);
    SetDuration(m_Length);
    m_Items.insert(at, std::move(item));
}

void SequenceCore::ShiftAll(double seconds) {
    for (Item& item : m_Items) item.time += seconds;
    m_LastInsertTime += seconds;
    m_Length += seconds;
    SetDuration(m_Length);
}

void SequenceCore::SweepForward(double from, double to, bool includeFrom) {
    // Items cannot be added once the sequence runs, so indices stay valid through the callbacks.
    for (std::size_t i = 0; i < m_Items.size() && IsActive(); ++i) {
        const Item& item = m_Items[i];
        if (item.time > to) break;
        if (item.tween) {
            // The position is capped at the item's length, so a tween jumped over still reaches
            // its end. For a tween from 1 to 3, a sweep from 0 to 5 drives it to 2.
            if (item.time + item.length >= from) item.tween->DriveTo(std::min(to - item.time, item.length));
        } else if (item.time > from || (includeFrom && item.time == from)) {
            Fire(item.callback);
        }
    }
}

void SequenceCore::SweepBackward(double from, double to) {
    // Runs latest first, the mirror of the forward sweep, and stops as soon as a callback ends the
    // sequence.
    for (std::size_t i = m_Items.size(); i-- > 0 && IsActive();) {
        const Item& item = m_Items[i];
        if (item.time > from) continue;
        if (item.tween) {
            if (item.time + item.length >= to && item.tween->IsStarted()) {
                // A tween whose start lies after `to` goes back to its own 0; one from 1 to 3 is
                // driven to 1 when `to` is 2.
                item.tween->DriveTo(std::max(to - item.time, 0.0));
            }
        } else if (item.time < from && item.time >= to) {
            Fire(item.callback);
        }
    }
}

}  // namespace engine
