#pragma once
// Draws the particles of its object's ParticleSystem as squares turned to face the camera, tinted by the
// material's colour and each particle's own, blended over the scene or adding light to it.

#include "engine/math/math.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

class ParticleSystem;

enum class ParticleBlendMode { Alpha, Additive };

class ParticleRenderer : public Renderer {
public:
    ParticleRenderer();

    ParticleBlendMode blendMode = ParticleBlendMode::Alpha;

    // The billboards of the system's living particles in world space, as a camera turned by `cameraRotation`
    // sees them: a particle's size is its square's side. Empty without a particle system.
    const MeshPtr& BuildBillboards(Quaternion cameraRotation);

private:
    MeshPtr m_Mesh = std::make_shared<Mesh>();
};

}  // namespace engine
