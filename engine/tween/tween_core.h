#pragma once
// The timeline every tween and sequence shares: delay, loops, ease, playing state and callbacks. A top-level
// tween is ticked by the TweenSystem; one inside a sequence is driven by it instead. Handles (Tween, Sequence)
// share ownership, so a tween that died is still safe to ask and simply reports itself inactive.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/ref.h"
#include "engine/tween/easing.h"

namespace engine {

class SequenceCore;

enum class LoopType {
    Restart,      // every loop plays from the start again
    Yoyo,         // loops alternate forwards and backwards
    Incremental,  // every loop carries on from where the previous one ended (sequences restart instead)
};

using TweenCallback = std::function<void()>;

class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    explicit TweenCore(double duration) : m_Duration(duration > 0.0 ? duration : 0.0) {}
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Set-up. A tween inside a sequence takes its delay, duration and loops into the sequence when it joins.
    Easing easing;
    float delay = 0.0f;
    int loops = 1;  // -1 loops forever
    LoopType loopType = LoopType::Restart;
    bool ignoreTimeScale = false;
    bool relative = false;
    std::string id;
    void SetTarget(const Handled* target);
    const Handled* target() const { return m_Target.get(); }

    void SetOnStart(TweenCallback callback) { m_OnStart = Share(std::move(callback)); }
    void SetOnUpdate(TweenCallback callback) { m_OnUpdate = Share(std::move(callback)); }
    void SetOnStepComplete(TweenCallback callback) { m_OnStepComplete = Share(std::move(callback)); }
    void SetOnComplete(TweenCallback callback) { m_OnComplete = Share(std::move(callback)); }
    void SetOnKill(TweenCallback callback) { m_OnKill = Share(std::move(callback)); }

    // Control of a top-level tween; a tween inside a sequence follows its sequence and ignores these.
    void Tick(float deltaTime);
    void Kill(bool complete);
    void Complete();
    void Pause();
    void Play();
    void Restart();
    // Plays the timeline from where it is to `position` (seconds after the delay, loops included), firing what
    // it passes; reaching the end completes the tween.
    void Goto(double position, bool andPlay);
    // From(): the tween runs from its end value to the value its target has now, which it takes at once.
    virtual void ReverseToFrom() {}

    bool IsActive() const { return m_Active; }
    bool IsPlaying() const { return m_Active && m_Playing; }
    bool IsComplete() const { return m_Complete; }
    bool IsStarted() const { return m_Started; }
    bool IsNested() const { return m_Parent != nullptr; }
    double Elapsed(bool includeLoops) const;
    double Duration(bool includeLoops) const;
    int CompletedLoops() const { return m_CompletedLoops; }

    // The sequence's side.
    void AttachTo(SequenceCore& parent);
    void DriveTo(double position);
    void Rewind();

protected:
    // Takes the start values the first time the tween plays.
    virtual void Startup() {}
    // Shows the state at `cyclePosition` seconds into loop `loop`.
    virtual void Render(int loop, double cyclePosition) = 0;
    // Shows the state at the very start, when there is one to show.
    virtual void RewindContent() = 0;

    void SetDuration(double duration) { m_Duration = duration; }
    bool IsReversedLoop(int loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
    // The eased share of loop `loop` at `cyclePosition`, yoyo loops mirrored.
    float EasedShare(int loop, double cyclePosition) const;
    // The same as a time within the loop, exact when the ease is linear.
    double EasedTime(int loop, double cyclePosition) const;
    bool TargetLost() const { return m_HasTarget && !m_Target; }
    bool StartupDone() const { return m_StartupDone; }
    void MarkStartupDone() { m_StartupDone = true; }

    using SharedCallback = std::shared_ptr<const TweenCallback>;
    static SharedCallback Share(TweenCallback callback);
    // Runs a callback that may replace itself, kill this tween or drop every other owner of it.
    void Fire(const SharedCallback& callback);

private:
    void MoveTo(double position);
    void MoveForward(double position);
    void MoveBack(double position);
    void EnsureStarted();
    // A tween whose target was destroyed dies quietly: no callback runs for it any more.
    bool DiesWithLostTarget();

    double m_Duration;  // of one loop
    Ref<Handled> m_Target;
    bool m_HasTarget = false;
    SequenceCore* m_Parent = nullptr;

    SharedCallback m_OnStart;
    SharedCallback m_OnUpdate;
    SharedCallback m_OnStepComplete;
    SharedCallback m_OnComplete;
    SharedCallback m_OnKill;

    double m_Position = 0.0;  // seconds after the delay, loops included
    double m_DelayElapsed = 0.0;
    int m_CompletedLoops = 0;
    bool m_Active = true;
    bool m_Playing = true;
    bool m_Started = false;
    bool m_StartupDone = false;
    bool m_Complete = false;
};

}  // namespace engine
