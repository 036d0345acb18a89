/*
 * Runs a coroutine that, each fixed step, places the fan on the body and then sets every mount's
 * pitch and yaw.
 */
#include "race/flight_ultra_sonic_container.h"

#include "engine/core/object.h"
#include "engine/math/vector_math.h"
#include "race/flight_ultra_sonic_controller.h"

void FlightUltraSonicContainer::StartChecking() {
    for (const engine::Ref<FlightUltraSonicController>& probe : flightUltraSonicControllers) {
        // Each probe drops the contacts and distance left from an earlier check.
        if (probe) probe->Init();
    }
    StopCoroutine(CalculateAngleCoroutineC);
    CalculateAngleCoroutineC = StartCoroutine(CalculateAngleCoroutine());
}

void FlightUltraSonicContainer::StopChecking() { StopCoroutine(CalculateAngleCoroutineC); }

// The fan spreads around its middle mount and tilts as far as the body's path departs from its heading.
engine::Routine FlightUltraSonicContainer::CalculateAngleCoroutine() {
    engine::Vector3 p0 = transform().position();
    const int n = static_cast<int>(Containers.size());
    for (;;) {
        const engine::Transform& body = CharRigidContainer->transform();
        transform().SetPositionAndRotation(body.position(), body.rotation());
        // The path is the move since the previous step, which is why p0 is stored only after the
        // angle is taken.
        const float pitch = engine::Angle(transform().position() - p0, transform().forward());
        for (int i = 0; i < n; ++i) {
            engine::Object* mount = Containers[static_cast<std::size_t>(i)].get();
            // Integer division picks the middle: five mounts 10 degrees apart get -20, -10, 0, 10
            // and 20, four get -20 to 10.
            const float yaw = deltaAngle * static_cast<float>(i - n / 2);
            if (mount) mount->transform().SetLocalEulerAngles({pitch, yaw, 0.0f});
        }
        p0 = transform().position();
        co_await engine::NextFixedStep();
    }
}
