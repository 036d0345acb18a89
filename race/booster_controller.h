#pragma once
// A speed-boost pickup that rides the slide. A racer it boosts sees it play its boost; riding the slide comes
// with the boosters' own work.

#include "engine/core/component.h"

class BoosterController : public engine::Component {
public:
    // Plays the "Boost" state of its animator from the start.
    void Boost();
};
