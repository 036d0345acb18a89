#pragma once
// Scene-wide physics of the current world: gravity, which layers collide, and queries. Rays of "unlimited"
// length reach kUnlimitedDistance. Queries see the poses of the latest step (and of colliders added since). A
// collider that is part of a body and moved onto another layer is seen on it from the next step.

#include <vector>

#include "engine/math/math.h"
#include "engine/math/mathf.h"
#include "engine/math/ray.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

class Collider;

enum class QueryTriggerInteraction {
    Ignore,   // triggers are invisible to the query
    Collide,  // triggers are hit like solid colliders
};

namespace Physics {

inline constexpr int kAllLayers = ~0;
inline constexpr float kUnlimitedDistance = 1e6f;

Vector3 gravity();
void SetGravity(Vector3 gravity);

// Colliders on the two layers neither touch nor report contacts; every pair is layer-checked again at once.
void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
bool GetIgnoreLayerCollision(int layer1, int layer2);

// Queries see the colliders without a body that game code moved since the last step where they now are, rather
// than where that step left them. For placing things on geometry just moved, not for every frame: it visits
// every such collider.
void SyncTransforms();

// The nearest hit along the ray within `maxDistance`. Triangle meshes are hit on their front faces only.
bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::kInfinity,
             int layerMask = kAllLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::kInfinity, int layerMask = kAllLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::kInfinity, int layerMask = kAllLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
// The nearest hit on every collider along the ray, nearest first.
std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Mathf::kInfinity,
                                   int layerMask = kAllLayers,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
// A sphere swept along the ray; colliders it overlaps at the start are not hit.
bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::kInfinity,
                int layerMask = kAllLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
// Every collider touching or inside the sphere, in the order they joined the simulation.
std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = kAllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);

}  // namespace Physics

}  // namespace engine
