#pragma once

#include "flow/base/singleton_mb.h"

// The start-up object of the first scene: sets the test switches from the channel, starts analytics and loads
// the game scene. It survives every scene load.
class Preload : public SingletonMB<Preload> {
public:
    // Runs after the other components of its scene have woken.
    int ExecutionOrder() const override { return 50; }

    void LaunchGame();

protected:
    void Awake() override;
};
