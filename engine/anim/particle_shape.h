#pragma once
// Where a particle system's particles start and which way they fly, in the emitter's local space. Every draw
// comes from engine::Random in a fixed number of calls per shape, so a seeded test replays its particles.

#include "engine/math/math.h"

namespace engine {

enum class ParticleShapeType {
    Point,   // from the origin in every direction
    Sphere,  // from inside the ball of `radius`, straight outwards
    Cone,    // from the disc of `radius` across +Z, along +Z spread out to `angle` at the rim
    Box,     // from inside the box of `boxSize` centred on the origin, along +Z
};

struct ParticleLaunch {
    Vector3 position{0.0f};
    Vector3 direction = Vectors::forward;  // unit length
};

struct ParticleShape {
    ParticleShapeType type = ParticleShapeType::Cone;
    float radius = 1.0f;
    float angle = 25.0f;  // degrees, within [0, 89]
    Vector3 boxSize{1.0f};

    ParticleLaunch Draw() const;
};

}  // namespace engine
