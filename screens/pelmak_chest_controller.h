#pragma once
// The end-of-level chest's model and effects: the model, its opening animation, the light rays and the smoke
// and coin particles.

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

class PelmakChestController : public engine::Component {
public:
    static constexpr const char* kOpeningTrigger = "isOpening";

    engine::Ref<engine::Object> m_ChestObject;
    engine::Ref<engine::Animator> m_ChestAnimator;
    engine::Ref<engine::Object> m_RootTransform;
    engine::Ref<engine::Object> m_Rays;
    engine::Ref<engine::ParticleSystem> m_SmokeParticles;
    engine::Ref<engine::ParticleSystem> m_CoinsParticles;
    engine::Ref<engine::Object> m_CurrentMeshSkin;

    void ActivateChest(bool shown);
    void ActivateRays(bool shown);
    // The lid opens and the rays come on.
    void LaunchClaimBehaviour();
    void LaunchCoinsParticles();
    void LaunchSmokeParticles();
    // The chest vanishes in smoke and coins.
    void LaunchDeniedBehaviour();
    void ResetClaimBehaviour() { ActivateRays(false); }
};
