#pragma once
// How the booster pad looks in its "Boost" state: it swells and settles back once over the state's length.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
}

namespace content {

class BoosterPadPulse : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    static constexpr float kSwell = 0.35f;  // extra scale at the pulse's peak

protected:
    void LateUpdate() override;
};

}  // namespace content
