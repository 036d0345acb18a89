/*
 * Finds the tube wall under a frame and measures the roll that matches its slope.
 */
#include "race/tube_snap.h"

#include "engine/math/vector_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "flow/base/tags.h"

bool RaycastTubeBelow(const engine::Transform& frame, engine::LayerMask layerMask, engine::RaycastHit& hit) {
    const bool found = engine::Physics::Raycast(frame.position(), -frame.up(), hit,
                                                engine::Physics::kUnlimitedDistance, layerMask.value);
    return found && hit.collider && hit.collider->CompareTag(Tags::kTube);
}

float SlopeRoll(engine::Vector3 normal, engine::Vector3 up, engine::Vector3 right) {
    const float a = engine::Angle(normal, up);
    // The angle has no sign, so the side supplies it: a normal 10 degrees off up gives 10 when it
    // leans away from right, otherwise -10.
    return engine::Obtuse(right, normal) ? a : -a;
}
