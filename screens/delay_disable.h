#pragma once
// A message that hides itself: shown by SetEnable, it stays up for `duration` seconds of real time counted in
// physics steps, then deactivates its object.

#include "engine/core/component.h"

class DelayDisable : public engine::Component {
public:
    // Shows the object and starts counting again; a delay above 0 becomes the new duration.
    void SetEnable(float delay);

    float duration = 3.0f;
    float seconds = 0.0f;

protected:
    void FixedUpdate() override;
};
