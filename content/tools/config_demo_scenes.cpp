/*
 * Registers two demo scenes by name and builds their objects in code. The first needs just one
 * object with its app component; the second gets a camera, an event system and an app that is
 * given a template for its entities.
 */
#include "content/tools/config_demo_scenes.h"

#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/procedural_mesh.h"
#include "engine/render/shader.h"
#include "engine/ui/default_controls.h"
#include "liveops/Config/Demo/config_demo_app.h"
#include "liveops/Config/Demo/test_app.h"

namespace content::tools {

namespace {

using Pelmak::ConfigDemo::ConfigDemoApp;
using Pelmak::ConfigDemo::Entity;

// With no perspective the distance doesn't affect size; it only puts the plane z = 0 in front of
// the camera.
constexpr float kCameraDistance = 10.0f;
// World units from the centre to the top of the view.
constexpr float kViewHalfHeight = 5.0f;
constexpr float kEntitySize = 0.6f;
constexpr float kLabelGap = 0.45f;
constexpr engine::Color kBackground{0.08f, 0.09f, 0.12f, 1.0f};

// Looking along +Z at the plane z = 0, with no perspective, so the view's corner at depth 0 is the half extent.
void BuildDemoCamera() {
    engine::Object* object = engine::Object::Create("Main Camera");
    object->SetTag(std::string(engine::Camera::kMainCameraTag));
    object->transform().SetPosition({0.0f, 0.0f, -kCameraDistance});
    auto* camera = object->AddComponent<engine::Camera>();
    camera->orthographic = true;
    // Half the height, so the view is 10 units tall and an entity of 0.6 takes 6% of it.
    camera->orthographicSize = kViewHalfHeight;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = kBackground;
}

engine::Object* BuildEntity() {
    engine::Object* root = engine::Object::Create("Entity");
    // Inactive before Entity is added, so the component doesn't wake until its renderer and label
    // are set. The root is returned still inactive.
    root->SetActive(false);
    auto* entity = root->AddComponent<Entity>();

    engine::Object* quad = engine::Object::Create("Sprite", root);
    quad->AddComponent<engine::MeshFilter>(engine::ProceduralMesh::Quad(kEntitySize, kEntitySize));
    auto* renderer = quad->AddComponent<engine::MeshRenderer>();
    auto material = std::make_shared<engine::Material>(engine::Shader::Find(engine::Shader::kUnlit));
    renderer->SetMaterial(material);
    entity->spriteRenderer = renderer;

    engine::Object* label = engine::Object::Create("Name", root);
    // Sits 0.45 above the root, 0.15 beyond the quad's half size of 0.3. The small negative z
    // brings it nearer to the camera than the quad, so the two don't share a depth.
    label->transform().SetLocalPosition({0.0f, kLabelGap, -0.01f});
    auto* text = label->AddComponent<engine::TextMesh>();
    text->characterSize = 0.012f;
    entity->nameLabel = text;
    return root;
}

}  // namespace

void RegisterConfigDemoScenes() {
    engine::SceneRegistry::Register("TestApp", BuildTestAppScene);
    engine::SceneRegistry::Register("ConfigDemoApp", BuildConfigDemoAppScene);
}

void BuildTestAppScene() { engine::Object::Create("TestApp")->AddComponent<Pelmak::ConfigDemo::TestApp>(); }

void BuildConfigDemoAppScene() {
    BuildDemoCamera();
    // The model console's controls take their clicks through it.
    engine::DefaultControls::CreateEventSystem();
    auto* app = engine::Object::Create("ConfigDemoApp")->AddComponent<ConfigDemoApp>();
    // Set after the component joins an active object, so code that runs during AddComponent can't
    // count on the template.
    app->entityTemplate = engine::Prefab("Entity", BuildEntity);
}

}  // namespace content::tools
