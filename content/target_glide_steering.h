#pragma once
// The scripted finger of a target-mode run in flight: it holds the screen and drags sideways, a little each frame,
// to turn the racer's heading toward the target's centre, as a player aiming at the bullseye would.

#include "engine/math/math.h"

namespace content {

class TargetGlideSteering {
public:
    // One frame of steering; presses first when the finger is up.
    void Steer();
    // Lifts the finger if it is down.
    void Lift();

private:
    bool m_Down = false;
    engine::Vector2 m_At{0.0f};
};

}  // namespace content
