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
#include "engine/render/procedural_mesh.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_settings.h"
#include "engine/testing/test_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh.h"
#include "tests/pictures/picture.h"

namespace engine {
namespace {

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
        box->AddComponent<MeshFilter>(ProceduralMesh::Box(Vector3(1.0f)));
        auto material = std::make_shared<Material>();
        material->SetColor(Color(0.9f, 0.2f, 0.1f));
        box->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    }
    void TearDown() override { RenderSettings::Reset(); }

    const Texture2D& Drawn() {
        renderer->Render();
        return *camera->targetTexture->texture();
    }

    // An unlit wall square to the camera, four units away and wider than its view, which then sees the wall alone.
    MeshRenderer& AddWall(Color color) {
        camera->cullingMask = ~1u;
        Object* wall = Object::Create("wall");
        wall->SetLayer(1);
        wall->AddComponent<MeshFilter>(ProceduralMesh::Quad(20.0f, 20.0f));
        auto material = std::make_shared<Material>(Shader::Find(Shader::kUnlit));
        material->SetColor(color);
        auto* renderer = wall->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(material);
        return *renderer;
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
        EXPECT_LE(Picture::ChannelDistance(image.GetPixel(x, 0), Color32(SkyAt(x, 0))), 3) << "x " << x;
        EXPECT_LE(Picture::ChannelDistance(image.GetPixel(x, 255), Color32(SkyAt(x, 255))), 3) << "x " << x;
    }

    const Color32 centre = image.GetPixel(128, 128);
    EXPECT_GT(Picture::ChannelDistance(centre, Color32(Gradient(0.0f))), 40) << "the box covers the centre";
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

// A red wall square to the camera, four units away, under blue fog: the fog is worked out at the wall's corners
// and only clamped at each pixel, which must still give the fog's own blend at the middle and the edge alike.
TEST_F(RenderSmokeTest, FogBlendsAWallByItsDepth) {
    AddWall(Color(1.0f, 0.0f, 0.0f));

    struct FogCase {
        const char* name;
        bool fog;
        float start;
        float end;
        Color32 seen;
    };
    const FogCase cases[] = {
        {"no fog", false, 0.0f, 8.0f, Color32(255, 0, 0, 255)},
        {"halfway", true, 0.0f, 8.0f, Color32(128, 0, 128, 255)},
        {"a quarter in", true, 2.0f, 10.0f, Color32(191, 0, 64, 255)},
        {"before a start past the end", true, 4.5f, 2.0f, Color32(255, 0, 0, 255)},
        {"past a start at the end", true, 3.9f, 3.9f, Color32(0, 0, 255, 255)},
    };
    RenderSettings& settings = RenderSettings::current();
    settings.fogColor = Color(0.0f, 0.0f, 1.0f);
    for (const FogCase& fog : cases) {
        settings.fog = fog.fog;
        settings.fogStartDistance = fog.start;
        settings.fogEndDistance = fog.end;
        const Texture2D& image = Drawn();
        EXPECT_LE(Picture::ChannelDistance(image.GetPixel(128, 128), fog.seen), 1) << fog.name << ", middle";
        EXPECT_LE(Picture::ChannelDistance(image.GetPixel(2, 2), fog.seen), 1) << fog.name << ", corner";
    }
}

// A half-clear red wall wholly past the fog's end is the fog's blue at the wall's own opacity over the green
// behind it, with a texture or without.
TEST_F(RenderSmokeTest, AWallPastTheFogKeepsItsOpacity) {
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.0f, 1.0f, 0.0f, 1.0f);
    const MaterialPtr material = AddWall(Color(1.0f, 0.0f, 0.0f, 0.5f)).sharedMaterial();
    RenderSettings& settings = RenderSettings::current();
    settings.fog = true;
    settings.fogColor = Color(0.0f, 0.0f, 1.0f);
    settings.fogStartDistance = 1.0f;
    settings.fogEndDistance = 3.0f;

    for (const bool textured : {false, true}) {
        material->SetMainTexture(textured ? std::make_shared<Texture2D>(2, 2, Color32(255, 255, 255, 255)) : nullptr);
        EXPECT_LE(Picture::ChannelDistance(Drawn().GetPixel(128, 128), Color32(0, 128, 128, 255)), 1)
            << (textured ? "textured" : "untextured");
    }
}

// The wall's corners come last in meshes of 65,536 vertices, the most 16-bit indices reach, and of one more, which
// needs wider ones: either way the wall is drawn from its own corners.
TEST_F(RenderSmokeTest, AWallAfterManyVerticesIsDrawnFromItsOwnCorners) {
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.0f, 1.0f, 0.0f, 1.0f);
    camera->cullingMask = ~1u;
    const MeshPtr quad = ProceduralMesh::Quad(20.0f, 20.0f);
    for (const std::uint32_t vertexCount : {65536u, 65537u}) {
        auto mesh = std::make_shared<Mesh>();
        const auto unused = vertexCount - static_cast<std::uint32_t>(quad->vertexCount());
        mesh->vertices().assign(unused, Vector3(0.0f));
        mesh->vertices().insert(mesh->vertices().end(), quad->vertices().begin(), quad->vertices().end());
        for (std::uint32_t index : quad->triangles()) mesh->triangles().push_back(unused + index);
        Object* wall = Object::Create("wall");
        wall->SetLayer(1);
        wall->AddComponent<MeshFilter>(mesh);
        wall->AddComponent<MeshRenderer>();
        EXPECT_NE(Drawn().GetPixel(128, 128), Color32(0, 255, 0, 255)) << vertexCount << " vertices";
        wall->SetActive(false);
    }
}

// The wall lies four units away. Its far mesh, a square too small to reach the corners of the view, is drawn only
// where the wall lies wholly past the far mesh's distance.
TEST_F(RenderSmokeTest, AFarMeshStandsInFromItsDistanceOn) {
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.0f, 1.0f, 0.0f, 1.0f);
    auto* filter = AddWall(Color(1.0f, 0.0f, 0.0f)).GetComponent<MeshFilter>();
    const Color32 red(255, 0, 0, 255);
    const Color32 green(0, 255, 0, 255);

    struct FarCase {
        float distance;
        Color32 corner;
    };
    for (const FarCase& far : {FarCase{3.9f, green}, FarCase{4.1f, red}}) {
        filter->SetFarMesh(ProceduralMesh::Quad(1.0f, 1.0f), far.distance);
        const Texture2D& image = Drawn();
        EXPECT_EQ(image.GetPixel(128, 128), red) << "far mesh from " << far.distance;
        EXPECT_EQ(image.GetPixel(2, 2), far.corner) << "far mesh from " << far.distance;
    }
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

// A slanted white edge on black: without anti-aliasing every pixel along it is one or the other; with samples
// (8 asked, as many as the driver has) the pixels it crosses take the share of it they hold.
TEST_F(RenderSmokeTest, AntiAliasingBlendsTheEdgesOfARenderTexture) {
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.0f, 0.0f, 0.0f, 1.0f);
    camera->cullingMask = ~1u;
    Object* slab = Object::Create("slab");
    slab->SetLayer(1);
    slab->transform().SetEulerAngles({0.0f, 0.0f, 17.0f});
    slab->AddComponent<MeshFilter>(ProceduralMesh::Quad(1.5f, 1.5f));
    auto material = std::make_shared<Material>(Shader::Find(Shader::kUnlit));
    material->SetColor(Color::white);
    slab->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    const auto greys = [this] {
        int count = 0;
        const Texture2D& image = Drawn();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const Color32 c = image.GetPixel(x, y);
                count += c.r > 20 && c.r < 235 ? 1 : 0;
            }
        }
        return count;
    };
    EXPECT_EQ(greys(), 0);
    QualitySettings::SetAntiAliasing(8);
    const int blended = greys();
    QualitySettings::Reset();
    EXPECT_GT(blended, 100) << "the edges' pixels are partly covered";
    EXPECT_EQ(greys(), 0) << "switched off again, the target is made without samples";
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

// The screen-space UI over a camera that clears the window to a dark blue. Rectangles are in window pixels from the
// bottom-left, as the UI lays out without a scaler.
class UISmokeTest : public RenderSmokeTest {
protected:
    static constexpr Color32 kBackground{0, 0, 40, 255};

    void SetUp() override {
        RenderSmokeTest::SetUp();
        camera->targetTexture = nullptr;
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color(kBackground);
        camera->cullingMask = ~1u;  // hide the box
        canvas = Object::Create("canvas")->AddComponent<Canvas>();
    }

    Object* Place(const std::string& name, Object* parent, engine::Rect rect) {
        Object* object = Object::Create(name, parent ? parent : &canvas->object());
        RectTransform& transform = RectTransform::On(*object);
        transform.SetAnchors(Vector2(0.0f), Vector2(0.0f));
        transform.SetPivot(Vector2(0.0f));
        transform.SetAnchoredPosition(rect.position());
        transform.SetSizeDelta(rect.size());
        return object;
    }

    Image& MakeImage(const std::string& name, Object* parent, engine::Rect rect, Color color) {
        Image* image = Place(name, parent, rect)->AddComponent<Image>();
        image->SetColor(color);
        return *image;
    }

    Text& MakeText(engine::Rect rect, std::string content) {
        Text* text = Place("text", nullptr, rect)->AddComponent<Text>();
        text->SetText(std::move(content));
        text->SetFontSize(32);
        text->SetColor(Color::white);
        return *text;
    }

    Picture Screen() {
        renderer->Render();
        return Picture(renderer->ReadPixels());
    }

    Canvas* canvas = nullptr;
};

TEST_F(UISmokeTest, ImageColourFillsItsRectangleOverTheScene) {
    MakeImage("panel", nullptr, {40, 30, 100, 60}, Color(1.0f, 0.5f, 0.0f, 1.0f));
    MakeImage("glass", nullptr, {200, 30, 50, 50}, Color(1.0f, 1.0f, 1.0f, 0.5f));
    const Picture image = Screen();
    EXPECT_EQ(image.At(41, 31), Color32(255, 128, 0, 255));
    EXPECT_EQ(image.At(138, 88), Color32(255, 128, 0, 255));
    EXPECT_EQ(image.At(90, 60), Color32(255, 128, 0, 255));
    EXPECT_EQ(image.At(38, 60), kBackground) << "nothing left of the rectangle";
    EXPECT_EQ(image.At(90, 92), kBackground) << "nothing above it";
    const Color32 glass = image.At(225, 55);
    EXPECT_NEAR(glass.r, 128, 2) << "half-transparent white over the background";
    EXPECT_NEAR(glass.b, 148, 2);
}

TEST_F(UISmokeTest, MasksClipAndAdditiveMaterialsAddLight) {
    Object* viewport = Place("viewport", nullptr, {20, 20, 60, 60});
    viewport->AddComponent<RectMask2D>();
    MakeImage("clipped", viewport, {0, 0, 200, 30}, Color::red);

    Image& glow = MakeImage("glow", nullptr, {150, 20, 60, 60}, Color(0.0f, 1.0f, 0.0f, 1.0f));
    auto additive = std::make_shared<Material>(Shader::Find(Shader::kPelmakUIAdditive));
    additive->SetFloat(Shader::kAdditiveAlpha, 0.5f);
    glow.SetMaterial(additive);

    const Picture image = Screen();
    EXPECT_EQ(image.At(70, 30), Color32(255, 0, 0, 255));
    EXPECT_EQ(image.At(90, 30), kBackground) << "cut off at the mask's right edge";
    const Color32 added = image.At(180, 50);
    EXPECT_NEAR(added.g, 128, 2);
    EXPECT_EQ(added.b, kBackground.b) << "what was there stays under the added light";
}

TEST_F(UISmokeTest, CjkTextDrawsGlyphsInsideItsRectangleOnly) {
    const engine::Rect box{10, 150, 300, 60};
    Text& text = MakeText(box, "玩家 开始 第1名");
    const Picture first = Screen();
    EXPECT_GT(first.CountDiffering(box, kBackground), 300) << "glyph strokes";
    EXPECT_EQ(first.CountDiffering({0, 0, 320, 140}, kBackground), 0);

    // New glyphs land in rows of the atlas the GPU has not seen yet.
    text.SetText("终点 赛道 冠军");
    EXPECT_GT(Screen().CountDiffering(box, kBackground), 300) << "the atlas's new rows were uploaded";
}

TEST_F(UISmokeTest, TextMeshDrawsGlyphsInTheScene) {
    camera->targetTexture = std::make_shared<RenderTexture>(256, 256);
    Object* label = Object::Create("label");
    label->SetLayer(1);
    auto* text = label->AddComponent<TextMesh>();
    text->text = "玩家 1";
    text->fontSize = 48;
    text->characterSize = 0.02f;
    text->billboard = true;
    text->color = Color(1.0f, 1.0f, 0.0f, 1.0f);

    const Picture image(Drawn());
    EXPECT_GT(image.CountDiffering({64, 96, 128, 64}, kBackground), 200) << "glyphs around the centre";
    EXPECT_EQ(image.CountDiffering({0, 0, 256, 40}, kBackground), 0);
    EXPECT_EQ(image.At(128, 5), kBackground);
}

// A world-space canvas on layer 1, 2 x 1 world units in the plane z = 0, facing the camera 4 units before it: in
// A world-space canvas on layer 1, 2 x 1 world units in the plane z = 0, facing the camera 4 units before it: in
// the 240-pixel-high window one world unit is about 52 pixels, around the centre (160, 120).
class WorldUISmokeTest : public UISmokeTest {
protected:
    void SetUp() override {
        UISmokeTest::SetUp();
        Object* plane = Object::Create("world canvas");
        plane->SetLayer(1);
        world = plane->AddComponent<Canvas>();
        world->renderMode = RenderMode::WorldSpace;
        RectTransform& rect = RectTransform::On(*plane);
        rect.SetPivot(Vector2(0.5f));
        rect.SetSizeDelta({200.0f, 100.0f});
        plane->transform().SetPosition(Vectors::zero);
        plane->transform().SetLocalScale(Vector3(0.01f));
    }

    // Stretched over its parent between the anchors.
    Object& Area(const std::string& name, Object& parent, Vector2 anchorMin, Vector2 anchorMax) {
        Object* object = Object::Create(name, &parent);
        RectTransform& rect = RectTransform::On(*object);
        rect.SetAnchors(anchorMin, anchorMax);
        rect.SetSizeDelta(Vector2(0.0f));
        return *object;
    }

    Canvas* world = nullptr;
};

// Red over the whole canvas; green, four units wide, inside a mask over the canvas's left half; a blue post one
// unit nearer the camera, left of the centre.
TEST_F(WorldUISmokeTest, AWorldCanvasStandsInTheSceneBehindWhatIsNearerAndClipsInItsPlane) {
    Area("red", world->object(), Vector2(0.0f), Vector2(1.0f)).AddComponent<Image>()->SetColor(Color::red);
    Object& mask = Area("mask", world->object(), Vector2(0.0f), Vector2(0.5f, 1.0f));
    mask.AddComponent<RectMask2D>();
    Object* wide = Object::Create("green", &mask);
    RectTransform::On(*wide).SetSizeDelta({400.0f, 50.0f});
    wide->AddComponent<Image>()->SetColor(Color(0.0f, 1.0f, 0.0f, 1.0f));
    Object* post = Object::Create("post");
    post->SetLayer(1);
    post->transform().SetPosition({-0.6f, 0.0f, -1.0f});
    post->AddComponent<MeshFilter>(ProceduralMesh::Box(Vector3(0.3f, 3.0f, 0.3f)));
    auto blue = std::make_shared<Material>(Shader::Find(Shader::kUnlit));
    blue->SetColor(Color(0.0f, 0.0f, 1.0f, 1.0f));
    post->AddComponent<MeshRenderer>()->SetSharedMaterial(blue);

    const Picture image = Screen();
    EXPECT_EQ(image.At(185, 120), Color32(255, 0, 0, 255)) << "the canvas's right half, past the mask";
    EXPECT_EQ(image.At(145, 120), Color32(0, 255, 0, 255)) << "inside the mask";
    EXPECT_EQ(image.At(225, 120), kBackground) << "1.25 units right: off the canvas, and the green is clipped";
    EXPECT_EQ(image.At(185, 160), kBackground) << "above the canvas's top edge";
    EXPECT_EQ(image.At(118, 140), Color32(0, 0, 255, 255)) << "the nearer post hides it";

    camera->cullingMask = ~3u;  // neither the box's layer nor the canvas's
    EXPECT_EQ(Screen().At(185, 100), kBackground) << "a camera that leaves its layer out draws none of it";
}

}  // namespace
}  // namespace engine
