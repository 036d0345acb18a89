#pragma once
// A swinging pendulum on the slide. It swings about its local z axis as a simple pendulum under a gravity of
// 10, its phase set by the game clock alone, so pendulums with equal settings swing in step whenever they were
// made. A racer it touches is knocked toward the side it swings to.

#include <numbers>

#include "engine/core/component.h"

class PendulumObstacleController : public engine::Component {
public:
    enum class Direction { Left = 0, Right = 1 };

    // Designer-set.
    float amplitude = 0.0f;    // degrees
    float length = 10.0f;      // sets the period; above 0
    float startOffset = 0.0f;  // phase at clock 0, in multiples of pi

    // Computed when created.
    float period = 0.0f;  // seconds
    float ampRad = 0.0f;
    float startOffsetRad = 0.0f;
    float angle = 0.0f;  // current swing angle, radians

    static constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;
    static constexpr float kGravity = 10.0f;

    // Left while the angle is positive, Right otherwise (also at exactly 0).
    Direction CurrentDirection() const { return angle > 0.0f ? Direction::Left : Direction::Right; }

protected:
    void Awake() override;
    void Update() override;

private:
    void UpdateRotation();
};
