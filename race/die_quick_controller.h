#pragma once
// An out-of-tube probe: a trigger with a body of its own that follows a racer's body and lists the tubes it is
// inside. The list is its whole output; a tube left in the first second of checking stays listed, so a probe
// started on a seam does not report the tube it starts leaving.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"

namespace engine {
class Rigidbody;
}
class CharRigidController;

class DieQuickController : public engine::Component {
public:
    engine::Ref<engine::Object> charrigid;  // the followed body's object
    engine::Ref<CharRigidController> charrigidController;
    engine::Ref<engine::Rigidbody> rb;  // the probe's own body
    bool checkingEnabled = false;
    float checkingEnabledTime = 0.0f;  // game seconds
    std::vector<engine::Ref<engine::Object>> tubesInside;  // a tube entered twice is listed twice

    // Seconds after the start of checking before a tube that is left counts as left.
    static constexpr float kExitGraceSeconds = 1.0f;

    void startChecking();
    void stopChecking();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    engine::Routine TubeCheckingRoutine();

    engine::RoutineHandle TubeCheckingRoutineC;
};
