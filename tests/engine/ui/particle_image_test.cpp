/*
 * Checks the mesh that a particle image builds from the particle system on the same object. The
 * fixture switches off continuous emission, so each test knows exactly which particles exist: it
 * emits them by hand, lets time pass or moves the object, and then rebuilds the mesh to read its
 * vertices.
 */
#include <gtest/gtest.h>

#include "engine/anim/particle_system.h"
#include "engine/ui/particle_image.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

// Particles that stand still where they start, for half a second.
class ParticleImageTest : public UiFixture {
protected:
    // This runs before SetUp, so the world already exists as a base member but the canvas does
    // not; the object is therefore created without a parent.
    ParticleImageTest() {
        Object* sparks = Object::Create("Sparks");
        RectTransform::On(*sparks);
        particles = sparks->AddComponent<ParticleSystem>();
        particles->Stop();
        particles->rateOverTime = 0.0f;
        particles->startSpeed = 0.0f;
        particles->startSize = 14.0f;
        particles->startLifetime = 0.5f;
        // Multiplied channel by channel with the image's (1, 0, 1), this yellow leaves only red, a
        // result that neither colour gives alone.
        particles->startColor = Color(1.0f, 1.0f, 0.0f, 1.0f);
        particles->shape.type = ParticleShapeType::Point;
        image = sparks->AddComponent<ParticleImage>();
        image->SetColor(Color(1.0f, 0.0f, 1.0f, 1.0f));
    }

    ParticleSystem* particles = nullptr;
    ParticleImage* image = nullptr;
};

TEST_F(ParticleImageTest, EachLivingParticleIsASquareOfItsSizeWhereItIs) {
    particles->Emit(2);
    const VertexHelper& mesh = image->UpdateMesh();
    ASSERT_EQ(mesh.currentVertCount(), 8);
    EXPECT_EQ(mesh.currentIndexCount(), 12);
    EXPECT_EQ(mesh.vertices()[0].position, Vector2(-7.0f, -7.0f));
    EXPECT_EQ(mesh.vertices()[2].position, Vector2(7.0f, 7.0f));
    EXPECT_EQ(mesh.vertices()[0].color, Color32(255, 0, 0, 255)) << "the particle's colour times the image's";

    m_World.StepSeconds(0.25);
    EXPECT_EQ(image->UpdateMesh().currentVertCount(), 8) << "the mesh follows the living particles";
    // That makes 0.75 seconds in all, past the lifetime of 0.5.
    m_World.StepSeconds(0.5);
    EXPECT_EQ(image->UpdateMesh().currentVertCount(), 0) << "particles that died leave the mesh";
}

TEST_F(ParticleImageTest, WorldSpaceParticlesStayWhereTheyWereEmitted) {
    particles->simulationSpace = ParticleSimulationSpace::World;
    particles->Emit(1);
    image->transform().SetPosition(Vector3(30.0f, 0.0f, 0.0f));
    const VertexHelper& mesh = image->UpdateMesh();
    ASSERT_EQ(mesh.currentVertCount(), 4);
    // The particle stays at the world origin, which is -30 in the moved image's space; half its
    // size of 14 takes the corner to -37.
    EXPECT_EQ(mesh.vertices()[0].position, Vector2(-37.0f, -7.0f));
}

}  // namespace
}  // namespace engine::testing
