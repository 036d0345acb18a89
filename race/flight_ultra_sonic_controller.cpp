/*
 * Trigger callbacks keep the list and count of touched tubes, and each fixed step measures the
 * distance to those on the list. Init must run before a new check, as it clears all of this state
 * together.
 */
#include "race/flight_ultra_sonic_controller.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/math/vector_math.h"
#include "flow/base/tags.h"

void FlightUltraSonicController::Init() {
    TubeInsideAmount = 0;
    NearestTubeDist = kNoTubeDistance;
    TubeInside = false;
    m_Tubes.clear();
}

void FlightUltraSonicController::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Tags::kTube)) return;
    m_Tubes.emplace_back(&other);
    TubeInside = true;
    ++TubeInsideAmount;
}

void FlightUltraSonicController::OnTriggerExit(engine::Collider& other) {
    if (!other.CompareTag(Tags::kTube)) return;
    std::erase(m_Tubes, engine::Ref<engine::Collider>(&other));
    --TubeInsideAmount;
    TubeInside = TubeInsideAmount != 0;
    if (TubeInsideAmount == 0) NearestTubeDist = kNoTubeDistance;
}

void FlightUltraSonicController::FixedUpdate() {
    if (m_Tubes.empty()) return;
    const engine::Transform* mount = transform().parent();
    const engine::Vector3 from = mount ? mount->position() : transform().position();
    for (const engine::Ref<engine::Collider>& tube : m_Tubes) {
        // The minimum is kept across steps: readings of 5, 3 and 4 leave 3 until the last contact
        // ends or Init runs.
        if (tube) NearestTubeDist = std::min(NearestTubeDist, engine::Distance(tube->ClosestPoint(from), from));
    }
}
