#pragma once
// The environment map's nodes, one per environment and one more still to come, its close and, in development
// builds, a control that jumps five races on, in the map view.

#include "engine/core/object.h"

namespace content {

inline constexpr int kMapNodes = 16;
inline constexpr const char* kMapCloseName = "Close";
inline constexpr const char* kMapNextEnvironmentName = "NextEnvironment";

void BuildEnvironmentMap(engine::Object& mapView);

}  // namespace content
