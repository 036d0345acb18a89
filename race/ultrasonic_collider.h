#pragma once
// One bot sensor: a trigger volume that counts the obstacles inside it and reports racers and obstacles coming
// and going, with its kind and index, to the racer's sensor set. It only senses: its volume pushes nothing.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Collider;
class Object;
}  // namespace engine
class CharUltrasonicController;

class UltrasonicCollider : public engine::Component {
public:
    enum class UltrasonicColliderType { Frontal = 0, Local = 1 };

    // Designer-set.
    engine::Ref<engine::Object> characterGO;  // the sensor's own racer body, whose contacts are ignored
    engine::Ref<CharUltrasonicController> charUltrasonicController;
    UltrasonicColliderType type = UltrasonicColliderType::Frontal;
    int index = 0;  // within its kind

    int ObstacleInsideAmount = 0;  // entries minus exits
    bool ObstacleInside = false;   // ObstacleInsideAmount > 0

    // Obstacles destroyed or switched off while inside send no exit: forgets them as if they had left. True
    // when one was forgotten.
    bool ForgetVanishedObstacles();
    bool HoldsObstacles() const { return !m_Obstacles.empty(); }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    bool IsObstacle(const engine::Object& other) const;
    void CountObstacle(int change);

    std::vector<engine::Ref<engine::Collider>> m_Obstacles;  // the obstacle volumes inside, as entered
};
