#pragma once
// Sequence: a handle to a timeline of tweens, intervals and callbacks, made by Tweens::Sequence(). Build it
// before its first update: once it plays, it no longer changes. The tweens placed in it stop ticking on their own;
// the sequence plays them, and their delays shift where they sit on its timeline.

#include <memory>

#include "engine/tween/sequence_core.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_controls.h"

namespace engine {

class Sequence : public TweenControls<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceCore> core) : m_Core(std::move(core)) {}

    // At the end of what is there so far.
    Sequence& Append(const Tween& tween);
    // At the start, everything else moving later by the tween's length.
    Sequence& Prepend(const Tween& tween);
    // At the time the previously placed tween starts.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float time, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(TweenCallback callback);
    Sequence& InsertCallback(float time, TweenCallback callback);

    // As a tween, to place this sequence inside another one.
    operator Tween() const { return Tween(m_Core); }
    explicit operator bool() const { return m_Core != nullptr; }

private:
    friend class TweenControls<Sequence>;
    std::shared_ptr<SequenceCore> m_Core;
};

}  // namespace engine
