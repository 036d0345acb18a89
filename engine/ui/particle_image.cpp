#include "engine/ui/particle_image.h"

#include "engine/anim/particle_system.h"
#include "engine/core/transform.h"

namespace engine {

void ParticleImage::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    m_DrawnParticles = 0;
    const auto* system = GetComponent<ParticleSystem>();
    if (!system) return;
    const Matrix4 toLocal = transform().worldToLocalMatrix() * system->simulationToWorld();
    // Left, bottom, right, top; v counted from the texture's top row.
    const Vector4 uv = activeSprite() ? activeSprite()->outerUV() : Vector4(0.0f, 1.0f, 1.0f, 0.0f);
    for (const Particle& particle : system->particles()) {
        const Vector2 centre(toLocal * Vector4(particle.position, 1.0f));
        const float half = particle.size * 0.5f;
        const Color32 c(particle.color * color());
        vh.AddUIVertexQuad({UIVertex{centre + Vector2(-half, -half), {uv.x, uv.y}, c},
                            UIVertex{centre + Vector2(-half, half), {uv.x, uv.w}, c},
                            UIVertex{centre + Vector2(half, half), {uv.z, uv.w}, c},
                            UIVertex{centre + Vector2(half, -half), {uv.z, uv.y}, c}});
        ++m_DrawnParticles;
    }
}

bool ParticleImage::MeshOutdated() const {
    const auto* system = GetComponent<ParticleSystem>();
    return m_DrawnParticles > 0 || (system && system->particleCount() > 0);
}

}  // namespace engine
