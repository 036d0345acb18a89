/*
 * Collects the sensors under both mounts once, then keeps the mounts placed and sweeps the sensors
 * for obstacles that disappeared without an exit. Enter reports reach botLogic only for a racer of
 * type Bot that has one. Exits and disappearances share ObstacleLeft, which reports a clear front
 * once no frontal sensor holds an obstacle.
 */
#include "race/char_ultrasonic_controller.h"

#include <algorithm>

#include "engine/core/object.h"
#include "race/bot_logic.h"
#include "race/char_controller.h"

void CharUltrasonicController::Awake() {
    for (engine::Object* mount : {Frontal.get(), Local.get()}) {
        if (!mount) continue;
        for (UltrasonicCollider* sensor : mount->GetComponentsInChildren<UltrasonicCollider>(true)) {
            m_Sensors.emplace_back(sensor);
        }
    }
}

void CharUltrasonicController::UpdatePos() {
    const engine::Transform& follower = SplineFollowerGO->transform();
    Frontal->transform().SetPositionAndRotation(follower.position(), follower.rotation());
    const engine::Transform& body = CharRigid->transform();
    Local->transform().SetPositionAndRotation(body.position(), body.rotation());
    ForgetVanishedObstacles();
}

void CharUltrasonicController::CharTriggerEnter(engine::Object& character, SensorType type, int index) {
    if (!ReportsToBrain()) return;
    if (type == SensorType::Local) {
        botLogic->CharLocal(character, index);
    } else {
        botLogic->CharFrontal(character, index);
    }
}

void CharUltrasonicController::ObstacleTriggerEnter(engine::Object& obstacle, SensorType type, int index) {
    // Raised before the brain check, so the sweep in UpdatePos also runs for a racer whose reports
    // stop here.
    m_MayHoldObstacles = true;
    if (!ReportsToBrain()) return;
    if (type == SensorType::Local) {
        botLogic->ObstacleLocal(obstacle, index);
    } else {
        botLogic->ObstacleFrontal(obstacle, index);
    }
}

void CharUltrasonicController::ObstacleTriggerExit(engine::Object& /*obstacle*/, SensorType type, int /*index*/) {
    ObstacleLeft(type);
}

bool CharUltrasonicController::AnyObstacleAtFront() const {
    // An empty handle counts as a sensor without an obstacle, and an empty list means a clear
    // front.
    return std::any_of(FrontalUltrasonicColliders.begin(), FrontalUltrasonicColliders.end(),
                       [](const engine::Ref<UltrasonicCollider>& sensor) { return sensor && sensor->ObstacleInside; });
}

bool CharUltrasonicController::ReportsToBrain() const {
    const CharController* racer = charController.get();
    return racer && racer->charType == CharController::CharType::Bot && botLogic;
}

void CharUltrasonicController::ObstacleLeft(SensorType type) {
    // With two frontal sensors occupied, the first to empty reports nothing and the second does.
    // The sensor must have cleared ObstacleInside before this runs, or its own obstacle still
    // blocks the report.
    if (type != SensorType::Frontal || !ReportsToBrain() || AnyObstacleAtFront()) return;
    botLogic->NoObstacleAtFront();
}

// Most of a race no sensor holds an obstacle: the sensors are looked at again only after one entered.
void CharUltrasonicController::ForgetVanishedObstacles() {
    if (!m_MayHoldObstacles) return;
    bool holding = false;
    for (const engine::Ref<UltrasonicCollider>& ref : m_Sensors) {
        UltrasonicCollider* sensor = ref.get();
        if (!sensor) continue;
        if (sensor->ForgetVanishedObstacles()) ObstacleLeft(sensor->type);
        // Asked after the forgetting, so a sensor emptied just now does not keep the sweep going.
        holding = holding || sensor->HoldsObstacles();
    }
    m_MayHoldObstacles = holding;
}
