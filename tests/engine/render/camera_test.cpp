/*
 * Checks how a Camera turns world points into screen points, viewport points and rays and back,
 * what its projection matrix gives at the clip planes, and how the main camera is chosen. The
 * projection tests run once in a portrait and once in a landscape size, which shows up mistakes in
 * the aspect ratio. The later tests build their own world and look at render targets, viewport
 * rectangles and lookup.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/math/vector_math.h"
#include "engine/render/camera.h"
#include "engine/input/screen.h"
#include "engine/testing/test_world.h"

namespace engine {
namespace {

// Compares each axis on its own, so a failure names the one that is off.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct ScreenSize {
    int width;
    int height;
};

class CameraProjectionTest : public ::testing::TestWithParam<ScreenSize> {
protected:
    // The world member already exists when this runs, so the object can be created in it. The
    // camera is moved and turned about two axes, because one at the origin looking straight ahead
    // would hide mistakes in the view transform.
    void SetUp() override {
        // The screen size is shared by the whole process; it is saved here and put back in
        // TearDown so later tests see the old one.
        previous = {Screen::width(), Screen::height()};
        Screen::SetSize(GetParam().width, GetParam().height);
        Object* object = Object::Create("cam");
        object->transform().SetPosition({2.0f, 3.0f, -10.0f});
        object->transform().SetEulerAngles({15.0f, 30.0f, 0.0f});
        camera = object->AddComponent<Camera>();
    }
    void TearDown() override { Screen::SetSize(previous.width, previous.height); }

    ScreenSize previous{};
    testing::TestWorld world;
    Camera* camera = nullptr;
};

TEST_P(CameraProjectionTest, WorldToScreenAndBackRoundTrips) {
    for (Vector3 world : {Vector3(0.0f), Vector3(4.0f, -1.0f, 7.0f), Vector3(-3.0f, 6.0f, 20.0f)}) {
        // The z of a screen point carries the depth, without which the way back to a world point
        // would not be unique.
        const Vector3 screen = camera->WorldToScreenPoint(world);
        ExpectNear(camera->ScreenToWorldPoint(screen), world);
        const Ray ray = camera->ScreenPointToRay(screen);
        // Projects the offset onto the ray, which gives the distance along it for a direction of
        // length one. GetPoint then returns the world point only if the ray really passes through
        // it.
        const float along = glm::dot(world - ray.origin, ray.direction);
        ExpectNear(ray.GetPoint(along), world);
    }
}

TEST_P(CameraProjectionTest, ScreenCentreLooksAlongForwardAndEdgesMatchTheFieldOfView) {
    const Vector3 eye = camera->transform().position();
    const Vector3 ahead = eye + camera->transform().forward() * 10.0f;
    // The point is ten units straight ahead, so in the 540 by 960 size it lands on (270, 480) with
    // a depth of 10.
    ExpectNear(camera->WorldToScreenPoint(ahead), {GetParam().width * 0.5f, GetParam().height * 0.5f, 10.0f});
    ExpectNear(camera->ScreenPointToRay({GetParam().width * 0.5f, GetParam().height * 0.5f, 0.0f}).direction,
               camera->transform().forward());

    // Half the vertical field of view above the axis is the top edge; the right of the view is +X on screen.
    const Vector3 top = eye + camera->transform().rotation() * Vector3(0.0f, std::tan(30.0f * kDeg2Rad), 1.0f) * 5.0f;
    EXPECT_NEAR(camera->WorldToViewportPoint(top).y, 1.0f, 1e-4f);
    EXPECT_GT(camera->WorldToViewportPoint(ahead + camera->transform().right()).x, 0.5f);
}

TEST_P(CameraProjectionTest, ProjectionMapsClipPlanesToGlDepth) {
    camera->nearClipPlane = 0.5f;
    camera->farClipPlane = 200.0f;
    for (auto [distance, ndcDepth] : {std::pair{0.5f, -1.0f}, std::pair{200.0f, 1.0f}}) {
        // The matrix takes points in front of the camera with positive z. Dividing by w turns the
        // clip position into depth, which must run from -1 at the near plane to 1 at the far
        // plane.
        const Vector4 clip = camera->projectionMatrix() * Vector4(0.0f, 0.0f, distance, 1.0f);
        EXPECT_NEAR(clip.z / clip.w, ndcDepth, 1e-4f);
    }
}

TEST_P(CameraProjectionTest, OrthographicViewIsTheSizeHighAtEveryDepth) {
    camera->orthographic = true;
    camera->orthographicSize = 4.0f;
    camera->transform().SetPosition({0.0f, 0.0f, -10.0f});
    camera->transform().SetEulerAngles({0.0f, 0.0f, 0.0f});
    // The size is half the view's height, and the width follows from the aspect: 4 * 540 / 960 is
    // 2.25 in portrait, and 4 * 1920 / 1080 is about 7.11 in landscape.
    const float halfWidth = 4.0f * GetParam().width / GetParam().height;
    // The corner at depth 0 is the camera's plane itself: a perspective view would give the eye.
    for (float depth : {0.0f, 10.0f, 50.0f}) {
        // The camera sits at z -10, so depth 10 is the plane z 0 and depth 50 is z 40, while the
        // corner keeps the same x and y throughout.
        ExpectNear(camera->ViewportToWorldPoint({1.0f, 1.0f, depth}), {halfWidth, 4.0f, depth - 10.0f});
        ExpectNear(camera->WorldToViewportPoint({-halfWidth, -4.0f, depth - 10.0f}), {0.0f, 0.0f, depth});
    }
    // A quarter across the view the ray still points straight ahead; in a perspective view it
    // would lean to the left.
    ExpectNear(camera->ViewportPointToRay({0.25f, 0.5f, 0.0f}).direction, {0.0f, 0.0f, 1.0f});
    const Vector4 far = camera->projectionMatrix() * Vector4(0.0f, 0.0f, camera->farClipPlane, 1.0f);
    EXPECT_NEAR(far.z / far.w, 1.0f, 1e-4f);
}

// Gives each run a readable name such as "540x960"; GoogleTest accepts only letters, digits and
// underscores here.
std::string SizeName(const ::testing::TestParamInfo<ScreenSize>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

INSTANTIATE_TEST_SUITE_P(Portrait, CameraProjectionTest, ::testing::Values(ScreenSize{540, 960}), SizeName);
INSTANTIATE_TEST_SUITE_P(Landscape, CameraProjectionTest, ::testing::Values(ScreenSize{1920, 1080}), SizeName);

TEST(CameraTargetTest, TargetTextureAndViewportRectDecideThePixelRect) {
    testing::TestWorld world;
    Camera* camera = Object::Create("cam")->AddComponent<Camera>();
    camera->targetTexture = std::make_shared<RenderTexture>(256, 128);
    // The right half of a 256 by 128 target starts at x 128 and is 128 wide and 128 high, which
    // makes the aspect 1 although the target's own is 2.
    camera->rect = {0.5f, 0.0f, 0.5f, 1.0f};
    EXPECT_EQ(camera->pixelRect(), Vector4(128.0f, 0.0f, 128.0f, 128.0f));
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
    // The camera's own centre, not the target's, is where its forward axis lands.
    EXPECT_NEAR(camera->WorldToScreenPoint({0.0f, 0.0f, 5.0f}).x, 192.0f, 1e-3f);

    camera->rect = {2.0f, 2.0f, 1.0f, 1.0f};  // wholly outside: still one pixel, never a zero divisor
    EXPECT_EQ(camera->pixelRect().z, 1.0f);
    EXPECT_TRUE(std::isfinite(camera->aspect()));
}

TEST(CameraLookupTest, MainIsTheFirstEnabledTaggedCameraAndAllAreSortedByDepth) {
    testing::TestWorld world;
    EXPECT_EQ(Camera::main(), nullptr);

    Camera* untagged = Object::Create("untagged")->AddComponent<Camera>();
    Camera* disabled = Object::Create("disabled")->AddComponent<Camera>();
    disabled->object().SetTag("MainCamera");
    // A disabled component and an inactive object are separate states, and either one keeps a
    // tagged camera from being the main one.
    disabled->SetEnabled(false);
    Camera* inactive = Object::Create("inactive")->AddComponent<Camera>();
    inactive->object().SetTag("MainCamera");
    inactive->object().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);

    Camera* tagged = Object::Create("tagged")->AddComponent<Camera>();
    tagged->object().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), tagged);

    untagged->depth = 5.0f;
    tagged->depth = -1.0f;
    // The tagged camera was created last but its depth of -1 puts it before 5. The disabled and
    // inactive cameras are left out of the list.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{tagged, untagged}));

    Destroy(&tagged->object());
    world.Step();
    // The untagged camera is still enabled, yet it does not step in as the main one.
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace engine
