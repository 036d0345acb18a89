/*
 * Has a particle renderer turn emitted particles into a mesh for one camera rotation and checks
 * the geometry directly, with nothing drawn.
 */
#include <gtest/gtest.h>

#include "engine/anim/particle_system.h"
#include "engine/core/object.h"
#include "engine/render/particle_renderer.h"
#include "engine/testing/test_world.h"

namespace engine {
namespace {

TEST(ParticleRendererTest, BillboardsAreSquaresOfTheParticleSizeFacingTheCamera) {
    testing::TestWorld world;
    Object* emitter = Object::Create("sparks");
    emitter->transform().SetPosition({1.0f, 2.0f, 3.0f});
    auto* system = emitter->AddComponent<ParticleSystem>();
    // Keeps the system from starting by itself, so that the Emit call alone decides how many
    // particles there are.
    system->playOnAwake = false;
    system->startSpeed = 0.0f;
    system->startSize = 0.5f;
    system->startColor = Color(1.0f, 0.5f, 0.0f, 0.25f);
    auto* renderer = emitter->AddComponent<ParticleRenderer>();
    EXPECT_EQ(renderer->sharedMaterial()->shader()->name(), Shader::kParticles);
    system->Emit(3);

    const Quaternion cameraRotation = Euler(20.0f, 70.0f, 0.0f);
    const Mesh& mesh = *renderer->BuildBillboards(cameraRotation);
    // Each particle takes four vertices and two triangles, so three give 12 and 6.
    ASSERT_EQ(mesh.vertexCount(), 12u);
    ASSERT_EQ(mesh.triangleCount(), 6u);
    const Vector3 a = mesh.vertices()[0], b = mesh.vertices()[1], c = mesh.vertices()[2];
    EXPECT_NEAR(glm::length(b - a), 0.5f, 1e-5f);
    EXPECT_NEAR(glm::length(c - b), 0.5f, 1e-5f);
    // Clockwise seen from the camera, so the face's front is towards it.
    const Vector3 normal = glm::normalize(glm::cross(b - a, c - a));
    EXPECT_NEAR(glm::dot(normal, cameraRotation * Vectors::back), 1.0f, 1e-4f);
    // Particle positions are in simulation space; the w of 1 lets the matrix apply its translation
    // too.
    const Vector3 first(system->simulationToWorld() * Vector4(system->positions()[0], 1.0f));
    // a and c are opposite corners of the square, so their midpoint is its centre.
    EXPECT_NEAR(glm::length((a + c) * 0.5f - first), 0.0f, 1e-4f) << "centred on the particle";
    EXPECT_EQ(mesh.colors()[0], Vector4(1.0f, 0.5f, 0.0f, 0.25f));

    system->Clear();
    // No particles still yields a mesh to dereference, one with no vertices.
    EXPECT_EQ(renderer->BuildBillboards(cameraRotation)->vertexCount(), 0u);
}

}  // namespace
}  // namespace engine
