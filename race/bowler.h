#pragma once
// The player's bowling collider: off from its first frame, on for the end jump at the pins.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class SphereCollider;
}

class Bowler : public engine::Component {
public:
    void SetActive();
    void SetInactive();

protected:
    void Awake() override;
    void Start() override { SetInactive(); }

private:
    engine::Ref<engine::SphereCollider> _collider;
};
