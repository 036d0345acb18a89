#pragma once
// The obstacles the slide is scattered with, two looks for each lane, and the jetstream pad: each a root tagged
// "obstacleContainer" standing on the tube wall, its touch volume tagged "obstacle" or "jetstream", and debris
// that shows when a racer breaks it.

#include <vector>

#include "engine/core/prefab.h"

namespace content {

std::vector<engine::Prefab> LeftObstaclePrefabs();
std::vector<engine::Prefab> CenterObstaclePrefabs();
std::vector<engine::Prefab> RightObstaclePrefabs();
engine::Prefab JetstreamPrefab();

}  // namespace content
