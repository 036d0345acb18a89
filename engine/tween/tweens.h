#pragma once
// Making and killing tweens in the current world.
//
// Tweens::To is the one way to tween a value, and the base for every shortcut: the transform shortcuts
// (transform_tweens.h) are built on it, and other modules add theirs the same way, giving the object or
// component they animate as the target so the tween dies with it, e.g. a canvas group's alpha:
//   Tweens::To([&group] { return group.alpha(); }, [&group](float a) { group.SetAlpha(a); }, 0.0f, 0.3f)
//       .SetTarget(&group);

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/core/transform.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/value_tween.h"

namespace engine::Tweens {

// A tween of a float, int (rounded to the nearest, halves to even), Vector2, Vector3, Color or Quaternion
// (spherical) from the getter's value when it first plays to `endValue` over `duration` seconds.
template <TweenValue T>
Tween To(std::function<T()> getter, std::function<void(std::type_identity_t<T>)> setter, T endValue,
         float duration);

// An empty sequence, ready to be filled.
engine::Sequence Sequence();

// Kill every top-level tween whose target is `target` / whose id is `id` / all; returns how many died.
int Kill(const Handled* target, bool complete = false);
// The tweens of the transform's object (the transform shortcuts target it).
int Kill(const Transform& transform, bool complete = false);
int Kill(std::string_view id, bool complete = false);
int KillAll(bool complete = false);

// Whether a live top-level tween targets `target`.
bool IsTweening(const Handled* target);
int ActiveCount();

// Hands a new tween to the current world's TweenSystem.
Tween Register(std::shared_ptr<TweenCore> tween);

template <TweenValue T>
Tween To(std::function<T()> getter, std::function<void(std::type_identity_t<T>)> setter, T endValue,
         float duration) {
    return Register(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), endValue, duration));
}

}  // namespace engine::Tweens
