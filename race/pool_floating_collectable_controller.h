#pragma once
// The duck floating in the finish pool. The player's racer that hits it sends it diving away along the racer's
// heading, then it pauses and slowly rises to rest a little below where it floated. It can be hit once: only a
// re-arm switches its contact volume back on.

#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/time/routine.h"
#include "flow/base/singleton_mb.h"

namespace engine {
class SphereCollider;
}
class PlayerController;

class PoolFloatingCollectableController : public SingletonMB<PoolFloatingCollectableController> {
public:
    // Designer-set.
    engine::Vector2 XZRanges{0.0f};  // x: half-width of the sideways range; y: depth of the forward range
    engine::Ref<engine::Object> collectableContainer;  // the duck itself
    engine::Ref<engine::SphereCollider> SphereCollider;  // tagged "poolCollectable"

    engine::RoutineHandle CollectAnimationsRoutineC;

    void CollectPoolCollectable();
    void InitCollectable();

    static constexpr float kDiveSeconds = 1.0f;
    static constexpr float kPauseSeconds = 1.0f;
    static constexpr float kRiseSeconds = 10.0f;
    static constexpr float kDiveDepth = 10.0f;
    static constexpr float kDiveReach = 2.0f;  // along the racer's flattened heading
    static constexpr float kRestDepth = 2.0f;  // below where it floated
    static constexpr float kDivePitchSpeed = 100.0f;  // degrees per second
    static constexpr float kRisePitchSpeed = -30.0f;

protected:
    void Awake() override;

private:
    engine::Routine CollectAnimationsRoutine();
    void Reposition();
    void Pitch(float degreesPerSecond);

    engine::Ref<PlayerController> m_PlayerController;
};
