// Draws small scenes through the GL backend and checks the pixels that come back. Runs inside a virtual X
// server on Mesa's software rasteriser.

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/anim/particle_system.h"
#include "engine/core/object.h"
#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/gl/window.h"
#include "engine/render/light.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/testing/test_world.h"

namespace engine {
namespace {

// A unit cube whose faces wind clockwise seen from outside.
MeshPtr Cube() {
    auto mesh = std::make_shared<Mesh>();
    const Vector3 normals[] = {Vectors::right, Vectors::left, Vectors::up, Vectors::down, Vectors::forward, Vectors::back};
    for (Vector3 normal : normals) {
        const Vector3 view = -normal;
        const Vector3 up = std::abs(normal.y) > 0.5f ? Vectors::forward : Vectors::up;
        const Vector3 right = glm::cross(up, view);
        const auto first = static_cast<std::uint32_t>(mesh->vertices().size());
        for (Vector3 corner : {-right - up, -right + up, right + up, right - up}) {
            mesh->vertices().push_back((normal + corner) * 0.5f);
            mesh->normals().push_back(normal);
        }
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh->triangles().push_back(first + i);
    }
    mesh->MarkChanged();
    return mesh;
}

int ChannelDistance(Color32 a, Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

Color Gradient(float y) {
    const RenderSettings& sky = RenderSettings::current();
    return y >= 0.0f ? Lerp(sky.skyHorizonColor, sky.skyTopColor, y) : Lerp(sky.skyHorizonColor, sky.skyBottomColor, -y);
}

// The sky colour a camera with a 60-degree field of view and a square picture shows at the top-left of pixel
// (x, y) of a 256-pixel target, rows from the top.
Color SkyAt(int x, int y) {
    const float halfHeight = std::tan(30.0f * kDeg2Rad);
    const Vector3 view{(x / 128.0f - 1.0f) * halfHeight, (1.0f - y / 128.0f) * halfHeight, 1.0f};
    return Gradient(glm::normalize(view).y);
}

class RenderSmokeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        window = Window::Create({.width = 320, .height = 240, .hidden = true}).release();
        ASSERT_NE(window, nullptr) << "no OpenGL ES 3.0 context";
        renderer = new GLRenderer(*window);
    }
    static void TearDownTestSuite() {
        delete renderer;
        delete window;
    }
    void SetUp() override {
        ASSERT_NE(renderer, nullptr);
        RenderSettings::Reset();
        Object* eye = Object::Create("camera");
        eye->SetTag("MainCamera");
        eye->transform().SetPosition({0.0f, 0.0f, -4.0f});
        camera = eye->AddComponent<Camera>();
        camera->targetTexture = std::make_shared<RenderTexture>(256, 256);

        Object* sun = Object::Create("sun");
        sun->transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
        sun->AddComponent<Light>();

        Object* box = Object::Create("box");
        box->transform().SetEulerAngles({25.0f, 40.0f, 0.0f});
        box->AddComponent<MeshFilter>(Cube());
        auto material = std::make_shared<Material>();
        material->SetColor(Color(0.9f, 0.2f, 0.1f));
        box->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    }
    void TearDown() override { RenderSettings::Reset(); }

    const Texture2D& Drawn() {
        renderer->Render();
        return *camera->targetTexture->texture();
    }

    static inline Window* window = nullptr;
    static inline GLRenderer* renderer = nullptr;
    testing::TestWorld world;
    Camera* camera = nullptr;
};

TEST_F(RenderSmokeTest, SkyGradientBehindALitBox) {
    const Texture2D& image = Drawn();
    ASSERT_EQ(image.width(), 256);
    ASSERT_EQ(image.height(), 256);

    // Up from the horizon the sky turns towards its top colour, down towards its bottom colour.
    for (int x = 0; x < 256; x += 15) {
        EXPECT_LE(ChannelDistance(image.GetPixel(x, 0), Color32(SkyAt(x, 0))), 3) << "x " << x;
        EXPECT_LE(ChannelDistance(image.GetPixel(x, 255), Color32(SkyAt(x, 255))), 3) << "x " << x;
    }

    const Color32 centre = image.GetPixel(128, 128);
    EXPECT_GT(ChannelDistance(centre, Color32(Gradient(0.0f))), 40) << "the box covers the centre";
    EXPECT_GT(centre.r, centre.g) << "red box";
    EXPECT_GT(centre.r, 60) << "lit, not black";
    EXPECT_NE(image.GetPixel(100, 128), image.GetPixel(156, 128)) << "faces turned differently shade differently";
}

TEST_F(RenderSmokeTest, SolidColourClearFogAndCullingMask) {
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.0f, 1.0f, 0.0f, 1.0f);
    EXPECT_EQ(Drawn().GetPixel(3, 3), Color32(0, 255, 0, 255));

    RenderSettings& settings = RenderSettings::current();
    settings.fog = true;
    settings.fogColor = Color(0.0f, 0.0f, 1.0f);
    settings.fogStartDistance = 0.5f;
    settings.fogEndDistance = 1.0f;
    EXPECT_EQ(Drawn().GetPixel(128, 128), Color32(0, 0, 255, 255)) << "the box lies wholly beyond the fog's end";

    camera->cullingMask = ~1u;  // everything but layer 0, the box's
    EXPECT_EQ(Drawn().GetPixel(128, 128), Color32(0, 255, 0, 255));
}

TEST_F(RenderSmokeTest, AdditiveParticlesBrightenWhatIsBehindThem) {
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.2f, 0.0f, 0.0f, 1.0f);
    camera->cullingMask = ~1u;  // hide the box
    Object* sparks = Object::Create("sparks");
    sparks->SetLayer(1);
    sparks->transform().SetPosition({0.0f, 0.0f, -1.0f});
    auto* system = sparks->AddComponent<ParticleSystem>();
    system->playOnAwake = false;
    system->startSpeed = 0.0f;
    system->startSize = 1.0f;
    system->shape.radius = 0.0f;
    system->startColor = Color(0.0f, 0.5f, 0.0f, 1.0f);
    sparks->AddComponent<ParticleRenderer>()->blendMode = ParticleBlendMode::Additive;
    system->Emit(1);

    const Color32 centre = Drawn().GetPixel(128, 128);
    EXPECT_NEAR(centre.r, 51, 2) << "the background stays under added light";
    EXPECT_NEAR(centre.g, 128, 2);
    EXPECT_EQ(Drawn().GetPixel(3, 3), Color32(51, 0, 0, 255));
}

TEST_F(RenderSmokeTest, ScreenshotIsAPngOfTheWindow) {
    camera->targetTexture = nullptr;
    const auto path = world.persistentFolder() / "shots" / "frame.png";
    ASSERT_TRUE(renderer->Screenshot(path));
    const auto bytes = Files::ReadBytes(path);
    ASSERT_TRUE(bytes);
    const auto image = Texture2D::Decode(*bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), window->drawableWidth());
    EXPECT_EQ(image->height(), window->drawableHeight());
    EXPECT_NE(image->GetPixel(image->width() / 2, image->height() / 2), image->GetPixel(0, 0));
}

}  // namespace
}  // namespace engine
