// The icon camera drawing through the GL backend in a virtual X server: flat coloured models stand in for the
// racers, each marked as one by its HumanoidController, and S writes one icon a model into the data folder.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/tools/screenshotter.h"
#include "engine/core/object.h"
#include "engine/core/world_system.h"
#include "engine/input/input.h"
#include "engine/platform/app_folders.h"
#include "engine/platform/files.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/procedural_mesh.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/render/texture2d.h"
#include "engine/testing/test_world.h"
#include "race/humanoid_controller.h"
#include "tests/content/screenshot/screen_window.h"

namespace {

namespace fs = std::filesystem;
using content::tools::Screenshotter;

// Side of the square icons in pixels; the tests sample the centre at (32, 32) and the corner at
// (0, 0).
constexpr int kSide = 64;

// Draws each frame where the game loop does: after LateUpdate, before the routines that wait for the frame's end.
class DrawEachFrame final : public engine::WorldSystem {
public:
    explicit DrawEachFrame(engine::GLRenderer& renderer) : m_Renderer(renderer) {}
    void OnRender() override { m_Renderer.Render(); }

private:
    // Not owned: the renderer must outlive the world that holds this system.
    engine::GLRenderer& m_Renderer;
};

struct Model {
    std::string name;
    engine::Color colour;
};

// The world is a member here while the renderer comes from the ScreenWindow base, so the world and
// its drawing system are destroyed before the renderer they use.
class IconCaptureScreenshot : public ScreenWindow, public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(window, nullptr) << "no OpenGL ES 3.0 context";
        world.world().AddSystem<DrawEachFrame>(*renderer);
    }
    // Quality settings are shared by the whole process, so a change made during a capture must not
    // reach the next test.
    void TearDown() override { engine::QualitySettings::Reset(); }

    // The camera, then S, then frames until the capture has ended; the icons written, by file name.
    std::vector<std::string> Capture(const std::vector<Model>& models) {
        for (const Model& model : models) AddModel(model);
        engine::Object* eye = engine::Object::Create("IconCamera");
        // No model is given a position, so they all stand in the same place in front of this
        // camera. An icon can show a single colour only if the other models are out of the picture
        // while it is taken.
        eye->transform().SetPosition({0.0f, 0.0f, -3.0f});
        auto* camera = eye->AddComponent<engine::Camera>();
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        // Alpha 0 in the clear colour is what leaves the pixels around a model transparent.
        camera->backgroundColor = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
        camera->targetTexture = std::make_shared<engine::RenderTexture>(kWidth, kHeight);
        screenshotter = eye->AddComponent<Screenshotter>();
        screenshotter->width = kSide;
        screenshotter->height = kSide;
        world.Step();
        // The key goes down after one full frame with the components in place, and is released
        // only after a frame has seen it pressed.
        engine::Input::QueueKeyDown(engine::KeyCode::S);
        world.Step();
        engine::Input::QueueKeyUp(engine::KeyCode::S);
        // This only shows that no capture is under way after at most 200 frames; the returned file
        // names show what was written. It is an EXPECT because gtest's fatal ASSERT can't be used
        // in a function that returns a value.
        EXPECT_TRUE(world.StepUntil([this] { return !screenshotter->capturing(); }, 200));
        std::vector<std::string> written;
        // Iterating over a folder that does not exist throws, and the folder may be absent when
        // nothing was written; the result is then an empty list.
        if (fs::exists(Folder())) {
            for (const auto& entry : fs::directory_iterator(Folder())) written.push_back(entry.path().filename());
        }
        // Directory order is unspecified, so the names are sorted to compare with a fixed list.
        std::sort(written.begin(), written.end());
        return written;
    }
    static void AddModel(const Model& model) {
        engine::Object* object = engine::Object::Create(model.name);
        object->AddComponent<HumanoidController>();
        // About 40 pixels across at the camera's distance: inside the icon's square, clear of its corners.
        object->AddComponent<engine::MeshFilter>(engine::ProceduralMesh::Quad(0.15f, 0.15f));
        // Unlit, so the material's colour reaches the pixel without shading and the tests can
        // compare exactly: 1.0 in a channel is read back as 255.
        auto material = std::make_shared<engine::Material>(engine::Shader::Find(engine::Shader::kUnlit));
        material->SetColor(model.colour);
        object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    }
    static fs::path Folder() { return engine::AppFolders::PersistentPath() / "Img" / "CharacterIcons"; }
    static engine::Texture2D Icon(const std::string& name) {
        // A missing or unreadable file becomes empty bytes, then a 1 by 1 texture, so the size
        // check reports 1 against 64 instead of the test failing on an empty optional.
        const auto bytes = engine::Files::ReadBytes(Folder() / (name + "_icon.png")).value_or(std::vector<std::uint8_t>{});
        return engine::Texture2D::Decode(bytes).value_or(engine::Texture2D(1, 1));
    }

    engine::testing::TestWorld world;
    Screenshotter* screenshotter = nullptr;
};

TEST_F(IconCaptureScreenshot, EachModelAloneOnATransparentSquareNamedAfterIt) {
    const std::vector<std::string> written = Capture({{"A", engine::Color(1.0f, 0.0f, 0.0f)},
                                                      {"B", engine::Color(0.0f, 1.0f, 0.0f)},
                                                      {"C", engine::Color(0.0f, 0.0f, 1.0f)}});
    ASSERT_EQ(written, (std::vector<std::string>{"A_icon.png", "B_icon.png", "C_icon.png"}));
    for (auto [name, colour] : {std::pair{"A", engine::Color32(255, 0, 0, 255)},
                                std::pair{"B", engine::Color32(0, 255, 0, 255)},
                                std::pair{"C", engine::Color32(0, 0, 255, 255)}}) {
        const engine::Texture2D icon = Icon(name);
        ASSERT_EQ(icon.width(), kSide) << name;
        ASSERT_EQ(icon.height(), kSide) << name;
        // With the models on one spot, another one left visible could cover or replace this
        // colour.
        EXPECT_EQ(icon.GetPixel(kSide / 2, kSide / 2), colour) << name << " shows only its own model";
        EXPECT_EQ(icon.GetPixel(0, 0).a, 0) << name << "'s corner is transparent";
    }
    EXPECT_EQ(screenshotter->failedWrites(), 0);
}

TEST_F(IconCaptureScreenshot, ALaterModelOfTheSameNameWinsAndABadNameIsSkipped) {
    // The bad name would climb out of the icon folder: "../x" with "_icon.png" added resolves to
    // x_icon.png in the parent folder, which is where the last check looks.
    const std::vector<std::string> written = Capture({{"A", engine::Color(1.0f, 0.0f, 0.0f)},
                                                      {"../x", engine::Color(1.0f, 1.0f, 0.0f)},
                                                      {"A", engine::Color(0.0f, 0.0f, 1.0f)}});
    ASSERT_EQ(written, std::vector<std::string>{"A_icon.png"});
    // Both models named A map to A_icon.png; blue, the second one added, must be what the file
    // holds, not red.
    EXPECT_EQ(Icon("A").GetPixel(kSide / 2, kSide / 2), engine::Color32(0, 0, 255, 255));
    EXPECT_FALSE(fs::exists(Folder().parent_path() / "x_icon.png"));
}

TEST_F(IconCaptureScreenshot, ASceneWithoutModelsWritesNothing) {
    // Capture also expects the run to end within its frame limit, so having no models must not
    // leave it capturing.
    EXPECT_TRUE(Capture({}).empty());
}

}  // namespace
