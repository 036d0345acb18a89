#include "screens/delay_disable.h"

#include "engine/core/object.h"
#include "engine/time/time.h"

void DelayDisable::SetEnable(float delay) {
    object().SetActive(true);
    if (delay > 0.0f) duration = delay;
    seconds = 0.0f;
}

// A physics step covers fixedDeltaTime of game time, so its real length grows as the time scale shrinks; at
// time scale 0 no step runs at all.
void DelayDisable::FixedUpdate() {
    const float timeScale = engine::Time::timeScale();
    if (timeScale > 0.0f) seconds += engine::Time::fixedDeltaTime() / timeScale;
    if (duration <= seconds) object().SetActive(false);
}
