/*
 * Feeds its four vectors to the Rigidbody found on its object each fixed step; without one,
 * nothing happens.
 */
#include "engine/physics/constant_force.h"

#include "engine/physics/rigidbody.h"

namespace engine {

void ConstantForce::FixedUpdate() {
    Rigidbody* body = GetComponent<Rigidbody>();
    if (!body) return;
    body->AddForce(force);
    body->AddRelativeForce(relativeForce);
    body->AddTorque(torque);
    body->AddRelativeTorque(relativeTorque);
}

}  // namespace engine
