#pragma once
// The speed booster: a glowing pad that rides down the slide on a path follower of its own. Its root carries the
// booster controller, the animator with the "Boost" state and the "BoosterContainer" tag the scene reset clears;
// the contact volume tagged "booster" sits under the pad, two levels below the root.

#include "engine/core/prefab.h"

namespace content {

engine::Prefab BoosterPrefab();

}  // namespace content
