#pragma once
// A coin on the slide: it spins until the player's racer touches it, then flies into that racer for 0.2 s and is
// gone. Only the player's racer collects coins, so the flight always heads for it.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"

namespace engine {
class BoxCollider;
}
class PlayerController;

class CoinController : public engine::Component {
public:
    // Designer-set.
    float rotationSpeed = 0.0f;  // degrees per second about the spinning node's up axis
    engine::Ref<engine::Object> visualContainer;  // the node that spins
    engine::Ref<engine::BoxCollider> boxCollider;  // the contact volume, tagged "coin"

    engine::RoutineHandle CoinRoutine;  // the spin, or the collect flight

    // A second collect during the flight starts it again from where the coin is.
    void collect();

    static constexpr float kFlightSeconds = 0.2f;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine SpinRoutine();
    engine::Routine CollectRoutine();

    engine::Ref<PlayerController> m_PlayerController;
};
