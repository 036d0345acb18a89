#pragma once
// The end-of-level chest's look of its animator: in the opening state the lid swings back on its hinge.

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace content {

class ChestLidPose : public engine::Component {
public:
    static constexpr const char* kOpeningState = "Opening";
    static constexpr float kOpenDegrees = -115.0f;  // about the hinge, backwards

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Object> hinge;

protected:
    void LateUpdate() override;
};

}  // namespace content
