#pragma once
// One breakable obstacle (or jetstream) on the slide. A racer that runs into it breaks it: its contact volumes
// switch off, the intact look gives way to the debris.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace engine {
class BoxCollider;
class Transform;
}  // namespace engine

class ObstacleController : public engine::Component {
public:
    // Designer-set.
    engine::Vector2 minMaxAngle{0.0f};  // degrees: range of the obstacle's random roll around the tube
    engine::Ref<engine::Object> VisualContainer;  // the intact obstacle
    engine::Ref<engine::Object> BreakParticles;   // the debris, shown when it breaks
    std::vector<engine::Ref<engine::BoxCollider>> boxColliders;  // the contact volumes

    // The racer's body that broke it is not needed to break it.
    void BreakObstacle(engine::Transform& CharRigidTrans);
};
