/*
 * Checks the lookup of the main camera and a sign that takes over that camera's rotation. Each
 * test owns a fresh world and builds its objects by hand, and the sign's test steps the world so
 * that the component runs before its result is read. Both tests look at the world without a main
 * camera first and add one through MakeMainCamera afterwards.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/render/camera.h"
#include "engine/testing/test_world.h"
#include "race/billboard.h"
#include "race/camera_utils.h"

namespace {

// The tag is what makes this the main camera: the lookups pass over a camera that lacks it.
engine::Camera& MakeMainCamera(engine::Quaternion rotation) {
    engine::Object* object = engine::Object::Create("Main Camera");
    object->SetTag(std::string(engine::Camera::kMainCameraTag));
    object->transform().SetRotation(rotation);
    return *object->AddComponent<engine::Camera>();
}

TEST(CameraUtils, FindsTheMainCameraOrNothing) {
    engine::testing::TestWorld world;
    engine::Transform* node = nullptr;
    engine::Camera* camera = nullptr;
    EXPECT_FALSE(CameraUtils::TryGetMainCameraTransform(node));
    EXPECT_FALSE(CameraUtils::TryGetMainCamera(camera));
    EXPECT_EQ(node, nullptr);
    EXPECT_EQ(camera, nullptr);

    // Created first and left untagged, so a lookup that took the first camera it met would return
    // the wrong one.
    engine::Object::Create("Untagged")->AddComponent<engine::Camera>();
    engine::Camera& main = MakeMainCamera(engine::kIdentityRotation);
    EXPECT_TRUE(CameraUtils::TryGetMainCameraTransform(node));
    EXPECT_TRUE(CameraUtils::TryGetMainCamera(camera));
    EXPECT_EQ(node, &main.transform());
    EXPECT_EQ(camera, &main);
}

// Without a camera the billboard waits; once there is one it turns as the camera does, also after it moved.
TEST(Billboard, TurnsTheWayTheMainCameraLooks) {
    engine::testing::TestWorld world;
    engine::Object* sign = engine::Object::Create("Sign");
    sign->transform().SetPosition({4.0f, 1.0f, 9.0f});
    const engine::Quaternion start = engine::Euler(0.0f, 70.0f, 0.0f);
    sign->transform().SetRotation(start);
    auto* billboard = sign->AddComponent<Billboard>();
    world.Step(2);
    EXPECT_FALSE(billboard->hasCamera);
    EXPECT_LT(engine::Angle(sign->transform().rotation(), start), 1e-3f);

    // The sign has been running for two steps by now, so hasCamera turning true shows that it goes
    // on looking after a failed search.
    engine::Camera& camera = MakeMainCamera(engine::Euler(20.0f, -40.0f, 15.0f));
    world.Step(1);
    EXPECT_TRUE(billboard->hasCamera);
    EXPECT_LT(engine::Angle(sign->transform().rotation(), camera.transform().rotation()), 0.01f);
    camera.transform().SetRotation(engine::Euler(-10.0f, 120.0f, -30.0f));
    world.Step(1);
    EXPECT_LT(engine::Angle(sign->transform().rotation(), camera.transform().rotation()), 0.01f);
}

}  // namespace
