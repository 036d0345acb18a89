#pragma once
// A fan of tube probes that follows a flying racer's body, each mount turned by its place in the fan and the
// whole fan pitched along the body's path, so the probes tell which way down a tube lies and how close. Racers
// carry it hidden; it runs from StartChecking to StopChecking.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"

namespace engine {
class Object;
}
class FlightUltraSonicController;

class FlightUltraSonicContainer : public engine::Component {
public:
    // Designer-set.
    engine::Ref<engine::Object> CharRigidContainer;  // the body the fan follows
    std::vector<engine::Ref<engine::Object>> Containers;  // the probe mounts, in fan order
    std::vector<engine::Ref<FlightUltraSonicController>> flightUltraSonicControllers;
    float deltaAngle = 0.0f;  // degrees of yaw between neighbouring mounts

    void StartChecking();
    void StopChecking();
    bool IsChecking() const { return static_cast<bool>(CalculateAngleCoroutineC); }

private:
    engine::Routine CalculateAngleCoroutine();

    engine::RoutineHandle CalculateAngleCoroutineC;
};
