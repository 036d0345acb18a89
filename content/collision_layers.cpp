#include "content/collision_layers.h"

#include <initializer_list>

#include "engine/physics/physics.h"

namespace content {

namespace {

constexpr int kPhysicsLayers = 32;

void MeetOnly(int layer, int kept) {
    for (int other = 0; other < kPhysicsLayers; ++other) {
        engine::Physics::IgnoreLayerCollision(layer, other, other != kept);
    }
}

void Ignore(int layer, std::initializer_list<int> others) {
    for (const int other : others) engine::Physics::IgnoreLayerCollision(layer, other);
}

}  // namespace

// Setting a rule a world already has costs nothing, so every builder may call this.
void UseCollisionLayers() {
    MeetOnly(kFlightProbeLayer, kTubeLayer);
    Ignore(kSensorLayer, {kTubeLayer, kSensorLayer, kFrontalSensorLayer});
    Ignore(kFrontalSensorLayer, {kTubeLayer, kFrontalSensorLayer, kCharacterLayer});
    Ignore(kFurnitureLayer, {kTubeLayer, kFurnitureLayer});
}

}  // namespace content
