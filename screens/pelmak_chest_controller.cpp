/*
 * Drives the chest's model, rays and particles for a claimed and a denied ending. Each call skips
 * a part the layout leaves out, so the remaining effects still run.
 */
#include "screens/pelmak_chest_controller.h"

#include "flow/base/optional_object.h"

void PelmakChestController::ActivateChest(bool shown) { SetActiveIfPresent(m_ChestObject, shown); }

void PelmakChestController::ActivateRays(bool shown) { SetActiveIfPresent(m_Rays, shown); }

void PelmakChestController::LaunchClaimBehaviour() {
    if (engine::Animator* animator = m_ChestAnimator.get()) animator->SetTrigger(kOpeningTrigger);
    ActivateRays(true);
}

void PelmakChestController::LaunchCoinsParticles() {
    if (engine::ParticleSystem* coins = m_CoinsParticles.get()) {
        // The coin effect's object is switched on before it plays; the smoke is played without
        // that step.
        coins->object().SetActive(true);
        coins->Play();
    }
}

void PelmakChestController::LaunchSmokeParticles() {
    if (engine::ParticleSystem* smoke = m_SmokeParticles.get()) smoke->Play();
}

void PelmakChestController::LaunchDeniedBehaviour() {
    ActivateChest(false);
    LaunchSmokeParticles();
    LaunchCoinsParticles();
    // A claim leaves the rays on, so they are put out with the chest.
    ActivateRays(false);
}
