#pragma once
// The environment map's nodes, one per environment and one more still to come, in the map view.

#include "engine/core/object.h"

namespace content {

inline constexpr int kMapNodes = 16;

void BuildEnvironmentMap(engine::Object& mapView);

}  // namespace content
