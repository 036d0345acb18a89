/*
 * Steps a test world and compares moving scenery with values worked out from the elapsed time. One
 * test reads the vertical texture offset of three renderers, the other turns a parent and looks at
 * the world orientation of its child. Each also checks that enough motion took place for its
 * result to mean something.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/math/vector_math.h"
#include "engine/render/mesh_renderer.h"
#include "engine/testing/test_world.h"
#include "engine/time/time.h"
#include "flow/scenery_behaviours.h"

namespace {

// Every call makes a new material, so the objects don't start out sharing one whose offset they
// would all move.
engine::Object& WithRenderer(const char* name) {
    engine::Object* object = engine::Object::Create(name);
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>());
    return *object;
}

// Scrolling wraps into [0, 1), also backwards; the water's offset grows without bound.
TEST(SceneryBehavioursTest, ScrollingWrapsAndWaterDoesNot) {
    engine::testing::TestWorld world;
    engine::Object& forward = WithRenderer("Forward");
    forward.AddComponent<ScrollingTexture>()->scrollSpeed = 0.7f;
    engine::Object& backward = WithRenderer("Backward");
    backward.AddComponent<ScrollingTexture>()->scrollSpeed = -0.7f;
    engine::Object& water = WithRenderer("Water");
    auto* animation = water.AddComponent<waterAnimation>();
    animation->meshRenderer = water.GetComponent<engine::MeshRenderer>();
    animation->speed = 0.7f;
    world.Step(200);
    const float t = engine::Time::time();
    // Past 2 the unwrapped offset has left [0, 1) more than once, so the range checks below can't
    // pass without wrapping.
    ASSERT_GT(t * 0.7f, 2.0f);
    auto offset = [](engine::Object& object) {
        return object.GetComponent<engine::MeshRenderer>()->material()->mainTextureOffset().y;
    };
    for (engine::Object* scrolled : {&forward, &backward}) {
        EXPECT_GE(offset(*scrolled), 0.0f) << scrolled->name();
        EXPECT_LT(offset(*scrolled), 1.0f) << scrolled->name();
    }
    // Opposite speeds wrap to fractions that add up to 1: an unwrapped 2.3 leaves 0.3 forward, and
    // -2.3 leaves 0.7 backward.
    EXPECT_NEAR(offset(forward) + offset(backward), 1.0f, 1e-3f);
    EXPECT_NEAR(offset(water), t * 0.7f, 1e-3f);
}

TEST(SceneryBehavioursTest, ACapsuleUnderACarouselKeepsItsWorldOrientation) {
    engine::testing::TestWorld world;
    engine::Object* carousel = engine::Object::Create("Carousel");
    carousel->AddComponent<karusselController>()->Speed = 90.0f;
    engine::Object* capsule = engine::Object::Create("Capsule", carousel);
    capsule->transform().SetLocalPosition({3.0f, 0.0f, 0.0f});
    // Set while the carousel is still unturned; the last check expects the same 30 degrees after
    // it has turned.
    capsule->transform().SetRotation(engine::Euler({0.0f, 30.0f, 0.0f}));
    capsule->AddComponent<karuselCapsule>();
    world.Step(60);
    EXPECT_GT(engine::Angle(carousel->transform().forward(), engine::Vectors::forward), 45.0f) << "the carousel turned";
    EXPECT_LT(engine::Angle(capsule->transform().forward(), engine::Euler({0.0f, 30.0f, 0.0f}) * engine::Vectors::forward), 0.05f);
}

}  // namespace
