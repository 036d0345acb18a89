#pragma once
// The mid-air collectable: a floating gem beside the slide with a sun disc behind it, caught by a racer in
// flight.

#include "engine/core/prefab.h"

namespace content {

engine::Prefab MidAirCollectablePrefab();

}  // namespace content
