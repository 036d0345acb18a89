/*
 * Rebuilds a single mesh on request, giving each particle four vertices and two triangles. The
 * particle system supplies positions, sizes and colours as parallel spans, and the camera's
 * rotation supplies the axes the squares lie along. The mesh is reused, so a later call overwrites
 * the geometry an earlier one returned.
 */
#include "engine/render/particle_renderer.h"

#include "engine/anim/particle_system.h"

namespace engine {

ParticleRenderer::ParticleRenderer() { SetSharedMaterial(std::make_shared<Material>(Shader::Find(Shader::kParticles))); }

const MeshPtr& ParticleRenderer::BuildBillboards(Quaternion cameraRotation) {
    Mesh& mesh = *m_Mesh;
    mesh.vertices().clear();
    mesh.uvs().clear();
    mesh.colors().clear();
    mesh.triangles().clear();
    if (const auto* system = GetComponent<ParticleSystem>()) {
        const Matrix4 toWorld = system->simulationToWorld();
        // Half length, because the corners run from -1 to 1: a particle of size 3 reaches 1.5 to
        // either side of its centre.
        const Vector3 right = cameraRotation * Vectors::right * 0.5f;
        const Vector3 up = cameraRotation * Vectors::up * 0.5f;
        const std::span<const Vector3> positions = system->positions();
        const std::span<const float> sizes = system->sizes();
        const std::span<const Color> colors = system->colors();
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const Vector3 centre(toWorld * Vector4(positions[i], 1.0f));
            const Color color = colors[i];
            const auto first = static_cast<std::uint32_t>(mesh.vertices().size());
            // Corners bottom-left, top-left, top-right, bottom-right: clockwise as the camera sees them.
            const Vector2 corners[] = {{-1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, -1.0f}};
            for (Vector2 corner : corners) {
                mesh.vertices().push_back(centre + (right * corner.x + up * corner.y) * sizes[i]);
                // V runs against y: top corners get 0 and bottom corners 1.
                mesh.uvs().push_back({(corner.x + 1.0f) * 0.5f, (1.0f - corner.y) * 0.5f});
                mesh.colors().push_back({color.r, color.g, color.b, color.a});
            }
            for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.triangles().push_back(first + i);
        }
    }
    // Needed even when no particle was added, or the squares uploaded earlier would still be
    // drawn.
    mesh.MarkChanged();
    return m_Mesh;
}

}  // namespace engine
