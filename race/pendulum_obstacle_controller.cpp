/*
 * Computes the swing angle afresh from the game clock on each Update, using radians and a period
 * that Awake derives once, so later changes to the designer settings have no effect.
 */
#include "race/pendulum_obstacle_controller.h"

#include <cmath>
#include <numbers>

#include "engine/core/assert.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/time/time.h"

// A length of 0 or less has no period: such a pendulum hangs still rather than swing by NaN.
void PendulumObstacleController::Awake() {
    KESTRUNE_ASSERT(length > 0.0f, "a pendulum's length must be above 0");
    // Written as a negation so that a NaN length is turned away too.
    if (!(length > 0.0f)) {
        engine::Log::Error("[PendulumObstacleController] length {0} is not above 0: the pendulum hangs still", length);
        SetEnabled(false);
        return;
    }
    ampRad = amplitude * std::numbers::pi_v<float> / 180.0f;
    startOffsetRad = startOffset * std::numbers::pi_v<float>;
    // A length of 10 gives 2 pi * sqrt(10 / 10), about 6.28 seconds.
    period = TwoPi * std::sqrt(length / kGravity);
    UpdateRotation();
}

void PendulumObstacleController::Update() { UpdateRotation(); }

void PendulumObstacleController::UpdateRotation() {
    const double phase = TwoPi / period * engine::Time::timeAsDouble() + startOffsetRad;
    angle = ampRad * static_cast<float>(std::cos(phase));
    transform().SetLocalEulerAngles({0.0f, 0.0f, angle * 180.0f / std::numbers::pi_v<float>});
}
