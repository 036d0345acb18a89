/*
 * Picks a random start point and a direction for one particle, according to the shape's type.
 */
#include "engine/anim/particle_shape.h"

#include <algorithm>
#include <cmath>

#include "engine/math/random.h"

namespace engine {

ParticleLaunch ParticleShape::Draw() const {
    switch (type) {
        case ParticleShapeType::Point: return {Vectors::zero, Random::OnUnitSphere()};
        case ParticleShapeType::Sphere: {
            const Vector3 direction = Random::OnUnitSphere();
            // The cube root spreads the radii evenly through the volume.
            return {direction * (radius * std::cbrt(Random::Value())), direction};
        }
        case ParticleShapeType::Cone: {
            const Vector2 disc = Random::InsideUnitCircle();
            const Vector3 outwards{disc.x, disc.y, 0.0f};
            // Kept below 90 degrees, where the tangent has no bound; 45 gives a spread of 1.
            const float spread = std::tan(std::clamp(angle, 0.0f, 89.0f) * kDeg2Rad);
            // One disc point sets both place and tilt: a particle from the centre goes straight
            // along forward, and one from the rim leans furthest.
            return {outwards * radius, glm::normalize(Vectors::forward + outwards * spread)};
        }
        case ParticleShapeType::Box: {
            // Half a unit each way makes boxSize the full edge lengths.
            const Vector3 at{Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f)};
            return {at * boxSize, Vectors::forward};
        }
    }
    return {};
}

}  // namespace engine
