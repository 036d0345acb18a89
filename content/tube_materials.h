#pragma once
// The tube materials: five race colours, the bonus modes' space material, and the fixed materials of the
// booster and brake pieces. Made once and shared by every renderer that wears them.

#include <vector>

#include "engine/render/material.h"

namespace content {

const std::vector<engine::MaterialPtr>& TubeMaterials();
const engine::MaterialPtr& SpaceTubeMaterial();
const engine::MaterialPtr& BoosterTubeMaterial();
const engine::MaterialPtr& BrakeTubeMaterial();

}  // namespace content
