#pragma once
// The sensor set of one bot: a frontal mount that rides the racer's point on the centre line (its sensors keep
// their places around the tube whatever the roll) and a local mount that rides the body (its sensors turn with
// the racer), both moved in the bot's follow step. It passes the sensors' reports to the bot's brain and tells
// the brain when the front is clear. On a racer that is not a bot nothing reaches a brain.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "race/ultrasonic_collider.h"

namespace engine {
class Object;
}
class BotLogic;
class CharController;

class CharUltrasonicController : public engine::Component {
public:
    using SensorType = UltrasonicCollider::UltrasonicColliderType;

    // Designer-set.
    engine::Ref<BotLogic> botLogic;
    engine::Ref<CharController> charController;
    engine::Ref<engine::Object> SplineFollowerGO;
    engine::Ref<engine::Object> CharRigid;
    engine::Ref<engine::Object> Frontal;
    engine::Ref<engine::Object> Local;
    std::vector<engine::Ref<UltrasonicCollider>> FrontalUltrasonicColliders;  // in index order

    // The follow step: the mounts onto the follower's and the body's poses, and obstacles that vanished inside
    // a sensor forgotten.
    void UpdatePos();

    void CharTriggerEnter(engine::Object& character, SensorType type, int index);
    void CharTriggerExit(engine::Object& /*character*/, SensorType /*type*/, int /*index*/) {}
    void ObstacleTriggerEnter(engine::Object& obstacle, SensorType type, int index);
    void ObstacleTriggerExit(engine::Object& obstacle, SensorType type, int index);

    bool AnyObstacleAtFront() const;

protected:
    void Awake() override;

private:
    bool ReportsToBrain() const;
    void ObstacleLeft(SensorType type);
    void ForgetVanishedObstacles();

    std::vector<engine::Ref<UltrasonicCollider>> m_Sensors;  // every sensor of both mounts
    bool m_MayHoldObstacles = false;  // an obstacle entered since the sensors were last found empty
};
