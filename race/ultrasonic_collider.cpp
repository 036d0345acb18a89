/*
 * Tracks the obstacles inside one sensor's trigger volume and passes enter and exit contacts on to
 * the racer's sensor set. An obstacle's entry adds its collider to the list and raises the count,
 * and its exit takes both back; other racers are reported but not counted. ForgetVanishedObstacles
 * makes up for exits that do not come.
 */
#include "race/ultrasonic_collider.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "flow/base/tags.h"
#include "race/char_ultrasonic_controller.h"

namespace {

bool Vanished(const engine::Ref<engine::Collider>& obstacle) {
    return !obstacle || !obstacle->enabled() || !obstacle->object().activeInHierarchy();
}

}  // namespace

bool UltrasonicCollider::ForgetVanishedObstacles() {
    const auto vanished = static_cast<int>(std::erase_if(m_Obstacles, Vanished));
    if (vanished == 0) return false;
    // The sensor set is not told about this change; the true result is how the caller learns of
    // it.
    CountObstacle(-vanished);
    return true;
}

void UltrasonicCollider::OnTriggerEnter(engine::Collider& other) {
    engine::Object& body = other.object();
    if (&body == characterGO.get()) return;
    CharUltrasonicController* sensors = charUltrasonicController.get();
    if (body.CompareTag(Tags::kCharacter)) {
        if (sensors) sensors->CharTriggerEnter(body, type, index);
    } else if (IsObstacle(body)) {
        m_Obstacles.emplace_back(&other);
        // Counted before the report, so the sensor set already finds the new state if it reads
        // this sensor during the call.
        CountObstacle(1);
        if (sensors) sensors->ObstacleTriggerEnter(body, type, index);
    }
}

void UltrasonicCollider::OnTriggerExit(engine::Collider& other) {
    engine::Object& body = other.object();
    if (&body == characterGO.get()) return;
    CharUltrasonicController* sensors = charUltrasonicController.get();
    if (body.CompareTag(Tags::kCharacter)) {
        if (sensors) sensors->CharTriggerExit(body, type, index);
    } else if (IsObstacle(body)) {
        const auto entered = std::find(m_Obstacles.begin(), m_Obstacles.end(), engine::Ref<engine::Collider>(&other));
        if (entered != m_Obstacles.end()) m_Obstacles.erase(entered);
        // As on entry, the count changes before the sensor set hears of it.
        CountObstacle(-1);
        if (sensors) sensors->ObstacleTriggerExit(body, type, index);
    }
}

bool UltrasonicCollider::IsObstacle(const engine::Object& other) const {
    return other.CompareTag(Tags::kObstacle) || other.CompareTag(Tags::kJetstream);
}

void UltrasonicCollider::CountObstacle(int change) {
    ObstacleInsideAmount += change;
    ObstacleInside = ObstacleInsideAmount > 0;
}
