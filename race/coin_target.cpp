/*
 * One flag splits the coin's life in two: until Collect sets it, Update spins the inner model, and
 * from then on Update waits for the particles to end and destroys the whole object.
 */
#include "race/coin_target.h"

#include "engine/anim/particle_system.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"

void CoinTarget::Awake() { collider = GetComponent<engine::Collider>(); }

void CoinTarget::Collect() {
    collected = true;
    if (engine::Collider* own = collider.get()) own->SetEnabled(false);
    if (inner) inner->SetActive(false);
    if (!collectParticles) return;
    for (engine::ParticleSystem* particles : collectParticles->object().GetComponentsInChildren<engine::ParticleSystem>()) {
        particles->Play();
    }
}

void CoinTarget::Update() {
    if (!collected) {
        if (inner) inner->transform().Rotate({0.0f, 0.0f, rotationSpeed * engine::Time::deltaTime()});
        return;
    }
    if (inner) inner->transform().SetLocalScale(inner->transform().localScale() * kCollectedShrink);
    // With no particles set, the object goes at the first Update after the pickup.
    if (!collectParticles || !collectParticles->IsAlive()) engine::Destroy(&object());
}
