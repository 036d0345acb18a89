/*
 * Builds a scene for rendering shop icons and drives one capture through it with no one at the
 * keyboard. The models are created before the camera, so they exist whenever the Screenshotter's
 * Awake looks for them. IconCaptureRun then plays a scripted press of S, waits until it has seen
 * the capture running and then stopped, stores the count of failed writes and quits the app.
 */
#include "content/tools/icon_capture_scene.h"

#include <memory>
#include <string>

#include "content/racer_figure.h"
#include "engine/core/find.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/screen.h"
#include "engine/input/scripted_input.h"
#include "engine/platform/app_folders.h"
#include "engine/render/light.h"
#include "engine/render/render_texture.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/image.h"

namespace content::tools {

namespace {

constexpr int kIconSide = 256;
// In front of the figures (they face +Z, down the slide), far enough that one fills most of the icon's square.
constexpr engine::Vector3 kCameraPosition{0.0f, 0.2f, 10.5f};
// A half turn about Y makes the camera look back along -Z, at the figures' faces.
constexpr engine::Vector3 kCameraAngles{0.0f, 180.0f, 0.0f};
constexpr engine::Color kGuideColor{1.0f, 0.2f, 0.8f, 1.0f};

engine::RectTransform& Guide(engine::Object& canvas, const char* name, engine::Vector2 size) {
    engine::Image& guide = engine::DefaultControls::CreateImage(canvas);
    guide.object().SetName(name);
    guide.SetColor(kGuideColor);
    guide.rectTransform().SetSizeDelta(size);
    return guide.rectTransform();
}

Screenshotter& BuildIconCamera() {
    engine::Object* object = engine::Object::Create("IconCamera");
    object->SetTag(std::string(engine::Camera::kMainCameraTag));
    object->transform().SetPosition(kCameraPosition);
    object->transform().SetEulerAngles(kCameraAngles);
    auto* camera = object->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    // As large as the screen, not the icon: WriteIcon later cuts the centred 256 by 256 square out
    // of it.
    camera->targetTexture = std::make_shared<engine::RenderTexture>(engine::Screen::width(), engine::Screen::height());

    engine::Canvas& canvas = engine::DefaultControls::CreateCanvas("Guides");
    auto* screenshotter = object->AddComponent<Screenshotter>();
    screenshotter->width = kIconSide;
    screenshotter->height = kIconSide;
    screenshotter->canvas = &canvas;
    // Upright guides are 4 wide and as tall as the icon, level ones the reverse. Their positions
    // are set later by PlaceGuides.
    screenshotter->left = &Guide(canvas.object(), "Left", {4.0f, kIconSide});
    screenshotter->right = &Guide(canvas.object(), "Right", {4.0f, kIconSide});
    screenshotter->up = &Guide(canvas.object(), "Up", {kIconSide, 4.0f});
    screenshotter->down = &Guide(canvas.object(), "Down", {kIconSide, 4.0f});
    return *screenshotter;
}

// One model a shop item, in shop order, named after its skin.
void BuildModels() {
    for (const SkinTemplate& skin : *RacerSkins()) {
        engine::Object* model = engine::Instantiate(skin.SkinPrefab);
        // WriteIcon builds the file name from this name, so two models sharing one would write to
        // the same file. A prefab that yields no object gets no icon.
        if (model) model->SetName(skin.SkinPrefab.name());
    }
}

}  // namespace

void RegisterIconCaptureScene() { engine::SceneRegistry::Register("IconCapture", BuildIconCaptureScene); }

void BuildIconCaptureScene() {
    engine::Object::Create("Directional Light")->AddComponent<engine::Light>()->transform().SetEulerAngles(
        {40.0f, 160.0f, 0.0f});
    BuildModels();
    BuildIconCamera();
}

void IconCaptureRun::Start() {
    m_Screenshotter = engine::FindObjectOfType<Screenshotter>();
    auto press = std::make_shared<engine::ScriptedInput>();
    press->Key(engine::KeyCode::S);
    engine::World::Current().System<engine::InputSystem>().Play(press);
}

void IconCaptureRun::Update() {
    // Without a Screenshotter no capture can ever start, and the wait below would never end.
    if (!m_Screenshotter) {
        engine::AppFolders::Quit();
        return;
    }
    // capturing() is false both before the capture begins and after it ends; m_Started tells the
    // two apart. The run ends on the first update that finds the capture stopped after having seen
    // it running.
    if (m_Screenshotter->capturing()) m_Started = true;
    if (!m_Started || m_Screenshotter->capturing()) return;
    // Kept in a static, so the count can still be read once this component is gone.
    s_FailedWrites = m_Screenshotter->failedWrites();
    engine::AppFolders::Quit();
}

}  // namespace content::tools
