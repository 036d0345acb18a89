#pragma once

#include "engine/core/component.h"
#include "engine/time/time.h"

// Where a designer places it, the game runs at 60 frames per second.
class FrameRate : public engine::Component {
protected:
    void Start() override { engine::Time::SetTargetFrameRate(60); }
};
