#pragma once
// Tween: a handle to one tween. It shares ownership with the TweenSystem, so it stays safe to use after the
// tween died; an empty handle does nothing. Made by Tweens::To and the transform shortcuts.

#include <memory>

#include "engine/core/log.h"
#include "engine/tween/tween_controls.h"
#include "engine/tween/value_tween.h"

namespace engine {

class Tween : public TweenControls<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : m_Core(std::move(core)) {}

    // The tween runs from its end value to the value its target has at this call, and shows the end value at
    // once. Call it while setting up, before the tween first plays.
    Tween& From();
    // The tween runs from `value` (shown at once) to its end value; `value` must be of the tweened kind.
    template <TweenValue T>
    Tween& From(T value);

    explicit operator bool() const { return m_Core != nullptr; }
    friend bool operator==(const Tween&, const Tween&) = default;
    const std::shared_ptr<TweenCore>& core() const { return m_Core; }

private:
    friend class TweenControls<Tween>;
    std::shared_ptr<TweenCore> m_Core;
};

template <TweenValue T>
Tween& Tween::From(T value) {
    if (auto* tween = dynamic_cast<ValueTween<T>*>(m_Core.get())) {
        tween->SetFrom(value);
    } else if (m_Core) {
        Log::Error("From: the start value is not of the kind this tween moves");
    }
    return *this;
}

}  // namespace engine
