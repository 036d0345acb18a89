#pragma once

#include "flow/singleton_mb.h"

// The environments that dress the slide, five races each. Loading and placing them comes with the environment
// work; the saved state already needs to know how many races an environment lasts.
class EnvironmentManager : public SingletonMB<EnvironmentManager> {
public:
    int M_EnvironmentsDeltaLevels = 5;  // races per environment (designer value)
};
