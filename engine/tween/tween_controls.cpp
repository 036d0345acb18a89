/*
 * Implements the chainable calls shared by the Tween and Sequence handles. Each one passes a small
 * lambda to Set, Act or Get, which runs it on the core at once or skips it when the handle is
 * empty. Because the lambda runs before the call returns, it can capture the arguments by
 * reference and move from them. The bodies live here and not in the header, so the handle types
 * must be instantiated at the end.
 */
#include "engine/tween/tween_controls.h"

#include <algorithm>
#include <utility>

#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace engine {

template <typename Self>
Self& TweenControls<Self>::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    // Replaces the whole easing, so the last SetEase call of a chain wins whichever overload it
    // uses.
    return Set([&](TweenCore& t) { t.easing = Easing(ease, overshootOrAmplitude, period); });
}

template <typename Self>
Self& TweenControls<Self>::SetEase(AnimationCurve curve) {
    return Set([&](TweenCore& t) { t.easing = Easing(std::move(curve)); });
}

template <typename Self>
Self& TweenControls<Self>::SetEase(std::function<float(float)> ease) {
    return Set([&](TweenCore& t) { t.easing = Easing(std::move(ease)); });
}

template <typename Self>
Self& TweenControls<Self>::SetDelay(float seconds) {
    // Set the delay before placing the tween in a sequence: the sequence reads it on insertion,
    // adds it to the start time and then zeroes it.
    return Set([&](TweenCore& t) { t.delay = seconds; });
}

template <typename Self>
Self& TweenControls<Self>::SetLoops(int count, LoopType type) {
    return Set([&](TweenCore& t) {
        // Each negative count becomes -1, the mark for endless: -5 gives -1, 0 gives 1, 3 stays 3.
        // A sequence measures its tweens with their loops when they are placed, so this too
        // belongs before that.
        t.loops = count < 0 ? -1 : std::max(count, 1);  // no loops at all still plays once
        t.loopType = type;
    });
}

template <typename Self>
Self& TweenControls<Self>::SetIgnoreTimeScale(bool ignore) {
    return Set([&](TweenCore& t) { t.ignoreTimeScale = ignore; });
}

template <typename Self>
Self& TweenControls<Self>::SetRelative(bool isRelative) {
    return Set([&](TweenCore& t) { t.relative = isRelative; });
}

template <typename Self>
Self& TweenControls<Self>::SetTarget(const Handled* target) {
    return Set([&](TweenCore& t) { t.SetTarget(target); });
}

template <typename Self>
Self& TweenControls<Self>::SetId(std::string id) {
    return Set([&](TweenCore& t) { t.id = std::move(id); });
}

template <typename Self>
Self& TweenControls<Self>::OnStart(TweenCallback callback) {
    return Set([&](TweenCore& t) { t.SetOnStart(std::move(callback)); });
}

template <typename Self>
Self& TweenControls<Self>::OnUpdate(TweenCallback callback) {
    return Set([&](TweenCore& t) { t.SetOnUpdate(std::move(callback)); });
}

template <typename Self>
Self& TweenControls<Self>::OnStepComplete(TweenCallback callback) {
    return Set([&](TweenCore& t) { t.SetOnStepComplete(std::move(callback)); });
}

template <typename Self>
Self& TweenControls<Self>::OnComplete(TweenCallback callback) {
    return Set([&](TweenCore& t) { t.SetOnComplete(std::move(callback)); });
}

template <typename Self>
Self& TweenControls<Self>::OnKill(TweenCallback callback) {
    return Set([&](TweenCore& t) { t.SetOnKill(std::move(callback)); });
}

template <typename Self>
void TweenControls<Self>::Kill(bool complete) const {
    // The handle keeps its core after the kill, so it can still be queried; only the core's state
    // changes.
    Act([&](TweenCore& t) { t.Kill(complete); });
}

template <typename Self>
void TweenControls<Self>::Complete() const {
    Act([](TweenCore& t) { t.Complete(); });
}

template <typename Self>
void TweenControls<Self>::Pause() const {
    Act([](TweenCore& t) { t.Pause(); });
}

template <typename Self>
void TweenControls<Self>::Play() const {
    Act([](TweenCore& t) { t.Play(); });
}

template <typename Self>
void TweenControls<Self>::Restart() const {
    Act([](TweenCore& t) { t.Restart(); });
}

template <typename Self>
void TweenControls<Self>::Goto(float position, bool andPlay) const {
    Act([&](TweenCore& t) { t.Goto(position, andPlay); });
}

template <typename Self>
bool TweenControls<Self>::IsActive() const {
    return Get([](const TweenCore& t) { return t.IsActive(); }, false);
}

template <typename Self>
bool TweenControls<Self>::IsPlaying() const {
    return Get([](const TweenCore& t) { return t.IsPlaying(); }, false);
}

template <typename Self>
bool TweenControls<Self>::IsComplete() const {
    return Get([](const TweenCore& t) { return t.IsComplete(); }, false);
}

template <typename Self>
float TweenControls<Self>::Elapsed(bool includeLoops) const {
    // The type of the fallback decides the result type, so the core's double is narrowed to float
    // here.
    return Get([&](const TweenCore& t) { return t.Elapsed(includeLoops); }, 0.0f);
}

template <typename Self>
float TweenControls<Self>::Duration(bool includeLoops) const {
    // An endless tween's infinity survives the cast to float, so callers must expect it.
    return Get([&](const TweenCore& t) { return t.Duration(includeLoops); }, 0.0f);
}

template <typename Self>
int TweenControls<Self>::CompletedLoops() const {
    return Get([](const TweenCore& t) { return t.CompletedLoops(); }, 0);
}

// These lines generate the members for both handle types and need their full definitions, hence
// the two includes above. A new handle type needs its own line here, or its calls will not link;
// it must also have an m_Core that TweenControls may access.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

}  // namespace engine
