#pragma once
// A swinging pendulum on the slide. A racer it touches is knocked toward the side it swings to; the swing itself
// comes with the slide's furniture, until then the pendulum hangs at the angle it is given.

#include "engine/core/component.h"

class PendulumObstacleController : public engine::Component {
public:
    enum class Direction { Left = 0, Right = 1 };

    float angle = 0.0f;  // current swing angle, radians

    // Left while the angle is positive, Right otherwise (also at exactly 0).
    Direction CurrentDirection() const { return angle > 0.0f ? Direction::Left : Direction::Right; }
};
