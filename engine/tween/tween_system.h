#pragma once
// The world's tween engine: after Update, routines and delayed calls, it moves every top-level tween on by the
// frame's game time (or real time, for tweens that ignore the time scale). A tween made during this pass first
// moves in the next one, so no tween completes in the frame it was made in; one of zero length completes at
// its first update.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/world_system.h"
#include "engine/tween/tween_core.h"

namespace engine {

class TweenSystem final : public WorldSystem {
public:
    void OnAfterUpdate() override;

    void Add(std::shared_ptr<TweenCore> tween);
    // Kills every top-level tween that `matches`; returns how many died.
    int KillWhere(const std::function<bool(const TweenCore&)>& matches, bool complete);
    // Whether a live top-level tween (paused ones included) `matches`.
    bool Any(const std::function<bool(const TweenCore&)>& matches) const;
    // Live top-level tweens, paused ones included.
    int ActiveCount() const;

private:
    // Drops tweens that died or joined a sequence; never while the list is being walked.
    void Compact();

    std::vector<std::shared_ptr<TweenCore>> m_Tweens;
    int m_Walking = 0;
};

}  // namespace engine
