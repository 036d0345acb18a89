#pragma once
// The in-air boost ring. A racer flying through it is boosted along the ring's forward direction, lifted by the
// ring's boost amount.

#include "engine/core/component.h"

class AirRingController : public engine::Component {
public:
    float boostAmount = 0.0f;  // designer-set: added to the vertical part of the boost direction

    float BoostAmount() const { return boostAmount; }
};
