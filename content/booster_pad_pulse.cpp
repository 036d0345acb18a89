/*
 * Sets the pad's scale from the animator's current state: half a sine wave over normalized time,
 * giving 1.35 midway through "Boost" and 1 in other states.
 */
#include "content/booster_pad_pulse.h"

#include <cmath>
#include <numbers>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/math/mathf.h"

namespace content {

void BoosterPadPulse::LateUpdate() {
    if (!animator) return;
    const engine::AnimatorStateInfo state = animator->CurrentState();
    float swell = 0.0f;
    if (state.name == "Boost") {
        swell = kSwell * std::sin(std::numbers::pi_v<float> * engine::Mathf::Clamp01(state.normalizedTime));
    }
    transform().SetLocalScale(engine::Vector3(1.0f + swell));
}

}  // namespace content
