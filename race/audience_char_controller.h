#pragma once
// A dancer of the audience by the finish: it starts one of two dances after a random pause, so the crowd never
// moves in step.

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

class AudienceCharController : public engine::Component {
public:
    static constexpr float kMaxStartDelay = 2.0f;  // seconds

    engine::Ref<engine::Animator> animator;

    void startAnim();

protected:
    void Start() override;
};
