#pragma once
// A set of tube templates that belongs to an environment.

#include <string>
#include <vector>

#include "engine/core/prefab.h"

namespace Kestrune {

struct TubeSet {
    std::string id;    // matched against the environment table
    std::string icon;  // sprite name
    float probability = 0.0f;
    int minTubeCount = 0;
    int maxTubeCount = 0;
    std::vector<engine::Prefab> tubeObjects;

    // A uniformly drawn template; nothing when the set is empty.
    const engine::Prefab* RandomTube() const;
};

}  // namespace Kestrune
