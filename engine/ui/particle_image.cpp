/*
 * Builds a canvas mesh with one quad per particle of the ParticleSystem on the same object.
 * OnPopulateMesh records how many quads it wrote, and MeshOutdated uses that count to decide
 * whether another build is needed.
 */
#include "engine/ui/particle_image.h"

#include "engine/anim/particle_system.h"
#include "engine/core/transform.h"

namespace engine {

void ParticleImage::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    // Reset before the early return, so a mesh built without a system does not count as showing
    // particles.
    m_DrawnParticles = 0;
    const auto* system = GetComponent<ParticleSystem>();
    if (!system) return;
    // Positions go from simulation space through world space into this object's local space; the
    // sizes are not transformed.
    const Matrix4 toLocal = transform().worldToLocalMatrix() * system->simulationToWorld();
    // Left, bottom, right, top; v counted from the texture's top row.
    const Vector4 uv = activeSprite() ? activeSprite()->outerUV() : Vector4(0.0f, 1.0f, 1.0f, 0.0f);
    const std::span<const Vector3> positions = system->positions();
    const std::span<const float> sizes = system->sizes();
    const std::span<const Color> colors = system->colors();
    // The three spans are read with one index, so sizes and colours must be at least as long as
    // positions.
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Vector2 centre(toLocal * Vector4(positions[i], 1.0f));
        const float half = sizes[i] * 0.5f;
        const Color32 c(colors[i] * color());
        vh.AddUIVertexQuad({UIVertex{centre + Vector2(-half, -half), {uv.x, uv.y}, c},
                            UIVertex{centre + Vector2(-half, half), {uv.x, uv.w}, c},
                            UIVertex{centre + Vector2(half, half), {uv.z, uv.w}, c},
                            UIVertex{centre + Vector2(half, -half), {uv.z, uv.y}, c}});
        ++m_DrawnParticles;
    }
}

// When the last particle dies, the drawn count still forces one more build, which empties the mesh
// and brings the count to 0.
bool ParticleImage::MeshOutdated() const {
    const auto* system = GetComponent<ParticleSystem>();
    return m_DrawnParticles > 0 || (system && system->particleCount() > 0);
}

}  // namespace engine
