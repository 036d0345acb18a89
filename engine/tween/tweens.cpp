/*
 * Free functions over the tween list of whichever world is current at the call. A new tween or
 * sequence goes into that world's TweenSystem before it is wrapped in the returned handle. The
 * kill and query calls differ mainly in the predicate they pass, which is asked about live
 * top-level tweens only.
 */
#include "engine/tween/tweens.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_system.h"

namespace engine::Tweens {
namespace {

TweenSystem& System() { return World::Current().System<TweenSystem>(); }

}  // namespace

engine::Sequence Sequence() {
    auto sequence = std::make_shared<SequenceCore>();
    System().Add(sequence);
    return engine::Sequence(std::move(sequence));
}

int Kill(const Handled* target, bool complete) {
    // Without this check null would match the tweens that have no target and kill them.
    if (!target) return 0;
    return System().KillWhere([target](const TweenCore& tween) { return tween.target() == target; }, complete);
}

int Kill(const Transform& transform, bool complete) { return Kill(&transform.object(), complete); }

int Kill(std::string_view id, bool complete) {
    return System().KillWhere([id](const TweenCore& tween) { return tween.id == id; }, complete);
}

int KillAll(bool complete) {
    return System().KillWhere([](const TweenCore&) { return true; }, complete);
}

bool IsTweening(const Handled* target) {
    return target && System().Any([target](const TweenCore& tween) { return tween.target() == target; });
}

int ActiveCount() { return System().ActiveCount(); }

Tween Register(std::shared_ptr<TweenCore> tween) {
    // Passed as a copy, so the pointer can still be moved into the handle.
    System().Add(tween);
    return Tween(std::move(tween));
}

}  // namespace engine::Tweens
