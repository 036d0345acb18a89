#pragma once
// One probe of the flight fan: a contact-only volume that knows whether it touches a tube piece and the nearest
// distance from its mount to the tube while it does.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Collider;
}

class FlightUltraSonicController : public engine::Component {
public:
    static constexpr float kNoTubeDistance = 9999.0f;

    int TubeInsideAmount = 0;  // tube contacts in progress
    float NearestTubeDist = kNoTubeDistance;  // from the mount, the probe's parent
    bool TubeInside = false;

    void Init();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    // While a contact lasts the nearest point of every touched tube is measured.
    void FixedUpdate() override;

private:
    std::vector<engine::Ref<engine::Collider>> m_Tubes;  // touched, as entered
};
