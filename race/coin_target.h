#pragma once
// A coin pickup on the target mode's glide path: it spins until the player's body takes it, then shrinks away and
// goes once its particles have played. Its collider goes off at the pickup, so it pays once.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Collider;
class ParticleSystem;
}  // namespace engine

class CoinTarget : public engine::Component {
public:
    static constexpr float kCollectedShrink = 0.3f;  // of the coin's scale, every frame after the pickup

    // Designer-set.
    float rotationSpeed = 0.0f;  // degrees per second about the coin's z axis
    engine::Ref<engine::Object> inner;
    engine::Ref<engine::ParticleSystem> collectParticles;
    int amount = 0;

    int Amount() const { return amount; }
    bool Collected() const { return collected; }
    void Collect();

protected:
    void Awake() override;
    void Update() override;

private:
    bool collected = false;
    engine::Ref<engine::Collider> collider;
};
