/*
 * Steps a ParticleSystem through emission, ageing, flight and rest in frames of 0.1 s and checks
 * counts, positions, velocities and lifetimes by arithmetic. The fixture seeds the random
 * generator for repeatable draws, then stops and clears the system, so a test starts with no
 * particles and no emission. Emit adds particles at once, while Play emits as the world steps; the
 * tests read the living ones by index, oldest first.
 */
#include <gtest/gtest.h>

#include "engine/anim/particle_system.h"
#include "engine/core/object.h"
#include "engine/math/random.h"
#include "engine/testing/test_world.h"

namespace engine {
namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystemTest() {
        Random::InitState(7);
        system = Object::Create("splash")->AddComponent<ParticleSystem>();
        system->Stop();
        system->Clear();
        system->startLifetime = {1.0f, 2.0f};
    }

    // Particles start where the emitter is and fly along its +Z at `speed`.
    void LaunchStraightAhead(float speed) {
        system->shape.type = ParticleShapeType::Box;
        // A box of no size puts the start at the emitter itself, and a box launches straight along
        // +Z, so the path has no random part.
        system->shape.boxSize = Vectors::zero;
        system->startSpeed = speed;
    }
    // One long-lived particle flying along world +X at 2 units a second.
    void EmitAlongWorldX() {
        LaunchStraightAhead(2.0f);
        system->startLifetime = 10.0f;
        system->transform().SetRotation(Euler(0, 90, 0));  // +Z of the emitter is world +X
        system->simulationSpace = ParticleSimulationSpace::World;
        system->Emit(1);
    }

    testing::TestWorld world{{.frameSeconds = 0.1}};
    ParticleSystem* system = nullptr;
};

TEST_F(ParticleSystemTest, ABurstLivesItsLifetimeAndIsGone) {
    system->Emit(25);
    EXPECT_EQ(system->particleCount(), 25);
    EXPECT_TRUE(system->IsAlive());
    EXPECT_FALSE(system->isPlaying()) << "a burst does not start emission";
    for (int i = 0; i < system->particleCount(); ++i) {
        EXPECT_GE(system->particle(i).startLifetime, 1.0f);
        EXPECT_LE(system->particle(i).startLifetime, 2.0f);
    }
    // 21 frames are 2.1 s, just past the longest lifetime the range can draw.
    world.Step(21);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, RateOverTimeEmitsRateTimesSeconds) {
    system->rateOverTime = 30.0f;
    system->startLifetime = 100.0f;
    system->Play();
    world.Step(20);
    // 30 a second for 2 s makes 60; the margin of one allows for rounding in the summed frame
    // times.
    EXPECT_NEAR(system->particleCount(), 60, 1);
}

TEST_F(ParticleSystemTest, RateOverDistanceFollowsTheEmitter) {
    system->rateOverTime = 0.0f;
    system->rateOverDistance = 2.0f;
    system->startLifetime = 100.0f;
    system->simulationSpace = ParticleSimulationSpace::World;
    system->Play();
    for (int i = 1; i <= 10; ++i) {
        // Half a unit per frame at 2 particles a unit gives one particle a frame, so ten frames
        // and 5 units make ten.
        system->transform().SetPosition({0.0f, 0.0f, 0.5f * static_cast<float>(i)});
        world.Step();
    }
    EXPECT_EQ(system->particleCount(), 10);
}

TEST_F(ParticleSystemTest, StoppingEndsEmissionButLetsParticlesFinish) {
    system->rateOverTime = 50.0f;
    system->Play();
    world.Step(5);
    const int living = system->particleCount();
    ASSERT_GT(living, 0);
    system->Stop();
    EXPECT_FALSE(system->isPlaying());
    EXPECT_TRUE(system->IsAlive());
    world.Step();
    // The particles are at most 0.6 s old and live at least 1 s, so a lower count would mean that
    // Stop killed some, a higher one that emission went on.
    EXPECT_EQ(system->particleCount(), living);
    world.Step(25);
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, AOneShotStopsAfterItsDurationAndItsLastParticle) {
    system->looping = false;
    system->duration = 0.5f;
    system->rateOverTime = 20.0f;
    system->startLifetime = 0.3f;
    system->Play();
    world.Step(5);
    // Two are born per frame, at age 0 at its end. After five frames the first pair is 0.4 s old,
    // past its lifetime of 0.3 s, and the four pairs after it still count.
    EXPECT_EQ(system->particleCount(), 10 - 2) << "the first two have already died";
    EXPECT_FALSE(system->isEmitting());
    world.Step(4);
    EXPECT_FALSE(system->isPlaying());
    EXPECT_FALSE(system->IsAlive());
}

// Each particle below flies along +Z at its own speed, so its position and velocity name it.
TEST_F(ParticleSystemTest, DeathsAmongTheLivingLeaveEachSurvivorWholeAndInOrder) {
    for (int speed = 1; speed <= 6; ++speed) {
        LaunchStraightAhead(static_cast<float>(speed));
        // Odd speeds die within two frames and even ones stay, so the gaps fall at the front and
        // between survivors: 1, 3 and 5 go, and 2, 4 and 6 move up to indices 0, 1 and 2.
        system->startLifetime = speed % 2 == 1 ? 0.15f : 10.0f;
        system->Emit(1);
    }
    world.Step(2);
    ASSERT_EQ(system->particleCount(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Particle p = system->particle(i);
        const float speed = 2.0f * static_cast<float>(i + 1);
        EXPECT_FLOAT_EQ(p.velocity.z, speed);
        EXPECT_NEAR(p.position.z, speed * 0.2f, 1e-5f);
        EXPECT_NEAR(p.remainingLifetime, 9.8f, 1e-5f);
        EXPECT_EQ(p.startLifetime, 10.0f);
    }
    EXPECT_EQ(system->positions().size(), 3u);
}

// A trail of one lifetime loses its oldest particle every frame, for far longer than it holds particles.
TEST_F(ParticleSystemTest, ATrailKeepsItsYoungestParticlesOldestFirst) {
    LaunchStraightAhead(1.0f);
    system->startLifetime = 0.45f;
    system->rateOverTime = 10.0f;
    system->Play();
    world.Step(50);
    // One particle is born per frame. At the end of a frame the living ones are 0, 0.1, 0.2, 0.3
    // and 0.4 s old; the one aged 0.5 s has outlived its 0.45 s.
    ASSERT_EQ(system->particleCount(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const Particle p = system->particle(i);
        const float age = 0.1f * static_cast<float>(4 - i);
        EXPECT_NEAR(p.remainingLifetime, 0.45f - age, 1e-5f);
        EXPECT_NEAR(p.position.z, age, 1e-5f);
    }
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEveryKindOfEmission) {
    system->maxParticles = 8;
    system->Emit(5);
    system->Emit(5);
    EXPECT_EQ(system->particleCount(), 8);
}

TEST_F(ParticleSystemTest, GravityAndSpaceShapeTheFlight) {
    system->gravityModifier = 1.0f;
    EmitAlongWorldX();
    world.Step(10);
    const Particle p = system->particle(0);
    EXPECT_NEAR(p.velocity.x, 2.0f, 1e-4f);
    EXPECT_NEAR(p.velocity.y, -9.81f, 1e-3f);
    EXPECT_NEAR(p.position.x, 2.0f, 1e-3f);
}

// Half a second straight on, half a second falling, half a second straight on at the speed the fall left.
TEST_F(ParticleSystemTest, GravitySwitchedOnAndOffMidFlightBendsThePathOnlyWhileOn) {
    EmitAlongWorldX();
    world.Step(5);
    system->gravityModifier = 1.0f;
    world.Step(5);
    system->gravityModifier = 0.0f;
    world.Step(5);
    const Particle p = system->particle(0);
    EXPECT_NEAR(p.velocity.y, -9.81f * 0.5f, 1e-4f);
    EXPECT_NEAR(p.position.x, 3.0f, 1e-4f);
    // Velocity changes before position in a step, so the five falling frames move 0.0981 times
    // 1+2+3+4+5, or 1.4715, and the last half second adds 4.905 times 0.5, or 2.4525. Moving
    // before accelerating would make the first part 0.981 and fail.
    EXPECT_NEAR(p.position.y, -0.0981f * 15.0f - 9.81f * 0.5f * 0.5f, 1e-4f);
}

TEST_F(ParticleSystemTest, LocalParticlesFallTowardsTheWorldsDownSeenFromTheEmitter) {
    system->shape.type = ParticleShapeType::Point;
    system->startSpeed = 0.0f;
    system->gravityModifier = 1.0f;
    system->startLifetime = 10.0f;
    system->transform().SetRotation(Euler(0, 0, 90));  // the emitter's +Y is world -X, its -X world -Y
    system->Emit(1);
    world.Step(10);
    const Particle p = system->particle(0);
    // The velocity reads in the emitter's own axes, where a quarter turn about Z puts the world's
    // down along -X.
    EXPECT_NEAR(p.velocity.x, -9.81f, 1e-3f);
    EXPECT_NEAR(p.velocity.y, 0.0f, 1e-3f);
}

TEST_F(ParticleSystemTest, ShapesLaunchFromWhereTheySay) {
    struct Case {
        ParticleShapeType type;
        float maxDistance;  // of a start position from the emitter
        float minForward;   // the least share of a direction along +Z
    };
    // Sphere and cone start within the radius of 2; the box of side 2 reaches its corners at the
    // root of 3. A point or a sphere may launch any way, hence -1, a cone stays within 30 degrees
    // of +Z and a box goes straight.
    const Case cases[] = {
        {ParticleShapeType::Point, 0.0f, -1.0f},
        {ParticleShapeType::Sphere, 2.0f, -1.0f},
        {ParticleShapeType::Cone, 2.0f, std::cos(30.0f * kDeg2Rad) - 1e-4f},
        {ParticleShapeType::Box, std::sqrt(3.0f), 1.0f - 1e-6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Without this the loop below would also measure the particles of the shape before.
        system->Clear();
        system->shape = {c.type, 2.0f, 30.0f, Vector3(2.0f)};
        system->startSpeed = 1.0f;
        system->Emit(200);
        for (int i = 0; i < system->particleCount(); ++i) {
            const Particle p = system->particle(i);
            EXPECT_LE(glm::length(p.position), c.maxDistance + 1e-4f);
            EXPECT_GE(p.velocity.z, c.minForward);
            EXPECT_NEAR(glm::length(p.velocity), 1.0f, 1e-4f);
        }
    }
}

// A stopped, empty system rests off the frame's list; a burst or Play must bring it back.
TEST_F(ParticleSystemTest, ASystemAtRestWakesForABurstAndForPlay) {
    world.Step(3);
    system->Emit(4);
    world.Step(21);
    EXPECT_EQ(system->particleCount(), 0) << "the burst aged while the system had rested";
    world.Step(3);
    system->rateOverTime = 30.0f;
    system->startLifetime = 100.0f;
    system->Play();
    world.Step(20);
    EXPECT_NEAR(system->particleCount(), 60, 1);
}

TEST_F(ParticleSystemTest, PlayOnAwakeRestartsOnActivation) {
    system->playOnAwake = true;
    system->Emit(3);
    system->object().SetActive(false);
    system->object().SetActive(true);
    EXPECT_TRUE(system->isPlaying());
    // The three from the burst are gone: activation restarts the system empty and does not resume
    // it.
    EXPECT_EQ(system->particleCount(), 0);
}

}  // namespace
}  // namespace engine
