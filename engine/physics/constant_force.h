#pragma once
// Pushes the Rigidbody on its object with the same force and torque every fixed step.

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace engine {

class ConstantForce : public Component {
public:
    Vector3 force{0.0f};           // world space
    Vector3 relativeForce{0.0f};   // the body's own space
    Vector3 torque{0.0f};          // world space
    Vector3 relativeTorque{0.0f};  // the body's own space

protected:
    void FixedUpdate() override;
};

}  // namespace engine
