/*
 * Forwards the free physics functions to the PhysicsWorld of whichever world is current at the
 * call. Nothing is stored here, so gravity, layer rules and query results belong to that world.
 */
#include "engine/physics/physics.h"

#include "engine/core/world.h"
#include "engine/physics/physics_world.h"

namespace engine::Physics {

namespace {
// Looked up anew on each call, since a kept reference would go on pointing at the earlier world
// after a switch.
PhysicsWorld& Current() { return World::Current().System<PhysicsWorld>(); }
}  // namespace

Vector3 gravity() { return Current().gravity(); }
void SetGravity(Vector3 gravity) { Current().SetGravity(gravity); }

// Both layers must lie in 0 to 31, which is asserted. The rule is stored both ways: ignoring 3 and
// 5 clears bit 5 of entry 3 and bit 3 of entry 5. A real change refilters every body and collider;
// repeating the present setting returns early.
void IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    Current().IgnoreLayerCollision(layer1, layer2, ignore);
}
bool GetIgnoreLayerCollision(int layer1, int layer2) { return Current().GetIgnoreLayerCollision(layer1, layer2); }

void SyncTransforms() { Current().SyncTransforms(); }

bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
             QueryTriggerInteraction triggers) {
    return Current().Raycast(Ray(origin, direction), maxDistance, layerMask, triggers, &hit);
}

bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    // Null means no hit details are wanted.
    return Current().Raycast(Ray(origin, direction), maxDistance, layerMask, triggers, nullptr);
}

bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return Current().Raycast(ray, maxDistance, layerMask, triggers, &hit);
}

std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                   QueryTriggerInteraction triggers) {
    return Current().RaycastAll(Ray(origin, direction), maxDistance, layerMask, triggers);
}

bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                QueryTriggerInteraction triggers) {
    return Current().SphereCast(Ray(origin, direction), radius, maxDistance, layerMask, triggers, hit);
}

// The raw pointers keep no collider alive, so don't hold them across its destruction.
std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask, QueryTriggerInteraction triggers) {
    return Current().OverlapSphere(center, radius, layerMask, triggers);
}

}  // namespace engine::Physics
