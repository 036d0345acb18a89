#pragma once
// The set-up and control calls every tween handle offers. Set-up calls return the handle, so they chain:
//   Tweens::To(get, set, 1.0f, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete(done);
// Every call is safe on an empty handle and on a tween that died: set-up does nothing, queries read as a dead
// tween (inactive, not playing, no time).

#include <functional>
#include <memory>
#include <string>

#include "engine/tween/tween_core.h"

namespace engine {

class Object;
class Component;

template <typename Self>
class TweenControls {
public:
    Self& SetEase(Ease ease, float overshootOrAmplitude = kDefaultOvershoot, float period = 0.0f);
    Self& SetEase(AnimationCurve curve);
    Self& SetEase(std::function<float(float)> ease);
    Self& SetDelay(float seconds);
    // `count` -1 loops forever; 0 plays once, like 1.
    Self& SetLoops(int count, LoopType type = LoopType::Restart);
    // Real time instead of game time: the tween runs on while the time scale is 0.
    Self& SetIgnoreTimeScale(bool ignore = true);
    // The end value counts from the value the tween starts at.
    Self& SetRelative(bool isRelative = true);
    // The tween dies quietly, with no callback, once its target is destroyed; Tweens::Kill(target) finds it.
    Self& SetTarget(const Handled* target);
    Self& SetId(std::string id);

    Self& OnStart(TweenCallback callback);         // the first time it plays, after its delay
    Self& OnUpdate(TweenCallback callback);        // after every update that moved it
    Self& OnStepComplete(TweenCallback callback);  // at the end of every loop
    Self& OnComplete(TweenCallback callback);      // at the end of the last loop
    Self& OnKill(TweenCallback callback);          // when it dies by a kill or by completing

    // `complete` jumps to the end first (as Complete does).
    void Kill(bool complete = false) const;
    // Jumps to the end, firing what lies between (a tween that loops forever ends its current loop), and dies.
    void Complete() const;
    void Pause() const;
    void Play() const;
    // Back to the start, delay included, and playing.
    void Restart() const;
    // Plays from where it is to `position` seconds after the delay (loops included), firing what it passes.
    void Goto(float position, bool andPlay = false) const;

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds played after the delay: over all loops, or within the current one.
    float Elapsed(bool includeLoops = true) const;
    // One loop, or all of them (infinity when it loops forever).
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;

private:
    TweenCore* core() const { return static_cast<const Self*>(this)->m_Core.get(); }
    template <typename Change>
    Self& Set(Change&& change) {
        if (TweenCore* tween = core()) change(*tween);
        return static_cast<Self&>(*this);
    }
    template <typename Action>
    void Act(Action&& action) const {
        if (TweenCore* tween = core()) action(*tween);
    }
    template <typename Result, typename Read>
    Result Get(Read&& read, Result fallback) const {
        const TweenCore* tween = core();
        return tween ? static_cast<Result>(read(*tween)) : fallback;
    }
};

}  // namespace engine
