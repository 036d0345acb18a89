/*
 * Swaps the intact obstacle for its debris and disables its colliders; unset references are
 * skipped, and a repeated call requests the same states.
 */
#include "race/obstacle_controller.h"

#include "engine/core/object.h"
#include "engine/physics/box_collider.h"

void ObstacleController::BreakObstacle(engine::Transform& /*CharRigidTrans*/) {
    for (const auto& collider : boxColliders) {
        if (collider) collider->SetEnabled(false);
    }
    if (VisualContainer) VisualContainer->SetActive(false);
    if (BreakParticles) BreakParticles->SetActive(true);
}
