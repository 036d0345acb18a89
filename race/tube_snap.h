#pragma once
// Standing furniture on the tube wall: a ray from a frame along its down direction finds the wall, and the
// frame's roll is tilted by the wall's slope there, toward the side its right direction points away from.

#include "engine/core/transform.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/raycast_hit.h"

// True when the unlimited ray from `frame` along its down direction hits a collider tagged "tube" first.
bool RaycastTubeBelow(const engine::Transform& frame, engine::LayerMask layerMask, engine::RaycastHit& hit);

// The roll, in degrees, added to a frame with these directions so it leans with the surface of `normal`.
float SlopeRoll(engine::Vector3 normal, engine::Vector3 up, engine::Vector3 right);
