#pragma once
// The in-air boost ring, tagged "airRing" with its boost strength, and the road sign that points racers at it
// (its root carries the furniture's reset tag; a left sign is the right one mirrored).

#include "engine/core/prefab.h"

namespace content {

engine::Prefab AirRingPrefab();
engine::Prefab RingRoadSignPrefab();

}  // namespace content
