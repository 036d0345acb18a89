/*
 * Builds a 3D chest, a camera that films it and the screen that shows the film. Two trees come out
 * of it: the chest manager with its backdrop and claim button under the canvas, and the chest
 * controller with the model, rays, particles and camera out in the world. A render texture joins
 * them, written by the camera and shown by the raw image. The builders mostly create parts and
 * hand references to the manager and the controller, which find them through those fields.
 */
#include "content/end_level_chest.h"

#include <memory>

#include "content/chest_lid_pose.h"
#include "content/view_builders.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_renderer.h"
#include "engine/render/procedural_mesh.h"
#include "engine/render/render_texture.h"
#include "engine/ui/raw_image.h"
#include "screens/chest_manager.h"
#include "screens/pelmak_chest_controller.h"

namespace content {

namespace {

using engine::Color;
using engine::Vector3;
using namespace view_builders;

// Far beyond the race camera's far plane, so only the chest's own camera sees it; the camera looks from the front
// (-z), the side the sun lights.
constexpr Vector3 kChestPlace{0.0f, 5000.0f, 0.0f};
constexpr Vector3 kChestCameraOffset{0.0f, 2.2f, -5.5f};
// The camera stands 5.5 units in front of the chest and the rays 1.5 behind its middle, so 30
// units take in the whole scene and nothing of the track 5000 below.
constexpr float kChestCameraFar = 30.0f;
constexpr int kPictureSide = 512;
constexpr float kPictureSize = 1000.0f;  // reference units on the screen
constexpr float kOpeningSeconds = 0.6f;
constexpr Vector3 kBodySize{2.0f, 1.2f, 1.3f};
constexpr Vector3 kLidSize{2.0f, 0.45f, 1.3f};
constexpr int kRays = 8;
const Color kWood{0.55f, 0.3f, 0.12f, 1.0f};
const Color kBand{0.95f, 0.75f, 0.2f, 1.0f};
const Color kRayColor{1.0f, 0.92f, 0.55f, 1.0f};
const Color kSmokeColor{0.85f, 0.85f, 0.9f, 0.7f};
const Color kChestBackground{0.08f, 0.18f, 0.35f, 1.0f};
constexpr Color kChestBackdrop{0.0f, 0.0f, 0.0f, 0.75f};

engine::Object& Part(engine::Object& parent, const char* name, engine::MeshPtr mesh, Color color,
                     const std::string_view shader = engine::Shader::kStandard) {
    engine::Object* part = engine::Object::Create(name, &parent);
    part->AddComponent<engine::MeshFilter>(std::move(mesh));
    // Each part gets a material of its own, so setting the colour of one leaves the others as they
    // are.
    auto material = std::make_shared<engine::Material>(engine::Shader::Find(shader));
    material->SetColor(color);
    part->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return *part;
}

// Idle until the claim's trigger, then one pass of the opening, which stays open.
std::shared_ptr<engine::AnimatorController> ChestStates() {
    auto states = std::make_shared<engine::AnimatorController>();
    states->parameters.push_back(
        {.name = PelmakChestController::kOpeningTrigger, .type = engine::AnimatorParameterType::Trigger});
    states->states.push_back({.name = "Idle", .length = 1.0f, .loop = true});
    // The name has to be ChestLidPose's own constant, because the pose compares state names; under
    // another name the lid would stay shut while the state ran.
    states->states.push_back({.name = ChestLidPose::kOpeningState, .length = kOpeningSeconds});
    states->transitions.push_back({.from = "Idle",
                                   .to = ChestLidPose::kOpeningState,
                                   .conditions = {{.parameter = PelmakChestController::kOpeningTrigger}}});
    return states;
}

engine::Object& BuildModel(engine::Object& root) {
    engine::Object* model = engine::Object::Create("ChestModel", &root);
    engine::Object& body = Part(*model, "Body", engine::ProceduralMesh::Box(kBodySize), kWood);
    // Raised by half its height, 0.6, the body stands on the model's origin.
    body.transform().SetLocalPosition({0.0f, kBodySize.y / 2.0f, 0.0f});
    // The band is 0.05 wider and deeper than the body, so it stands out 0.025 on each side and no
    // two faces share a plane and flicker.
    Part(body, "Band", engine::ProceduralMesh::Box({kBodySize.x + 0.05f, 0.15f, kBodySize.z + 0.05f}), kBand);
    // The lid turns about its back edge.
    engine::Object* hinge = engine::Object::Create("Hinge", model);
    hinge->transform().SetLocalPosition({0.0f, kBodySize.y, kBodySize.z / 2.0f});
    engine::Object& lid = Part(*hinge, "Lid", engine::ProceduralMesh::Box(kLidSize), kWood);
    // Half the lid's size away from the hinge, 0.225 up and 0.65 forward, puts its lower back edge
    // on the pivot and lays it squarely over the body when shut.
    lid.transform().SetLocalPosition({0.0f, kLidSize.y / 2.0f, -kLidSize.z / 2.0f});
    // As a child of the lid the lock swings with it. Its middle lies 0.05, half its own depth, in
    // front of the lid's face, so the two just touch.
    Part(lid, "Lock", engine::ProceduralMesh::Box({0.3f, 0.35f, 0.1f}), kBand)
        .transform()
        .SetLocalPosition({0.0f, -0.1f, -kLidSize.z / 2.0f - 0.05f});
    auto* animator = model->AddComponent<engine::Animator>(ChestStates());
    auto* pose = model->AddComponent<ChestLidPose>();
    pose->animator = animator;
    pose->hinge = hinge;
    return *model;
}

// Long thin beams fanning out behind the chest.
engine::Object& BuildRays(engine::Object& root) {
    engine::Object* rays = engine::Object::Create("Rays", &root);
    rays->transform().SetLocalPosition({0.0f, 1.2f, 1.5f});
    for (int i = 0; i < kRays; ++i) {
        engine::Object& ray = Part(*rays, "Ray", engine::ProceduralMesh::Box({0.25f, 6.0f, 0.05f}), kRayColor,
                                   engine::Shader::kUnlit);
        // A beam looks the same after half a turn, so the fan spreads over 180 degrees: eight
        // beams, 22.5 apart, from 0 to 157.5. Spread over 360, they would cover each other in
        // pairs.
        ray.transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f * static_cast<float>(i) / kRays});
    }
    rays->SetActive(false);
    return *rays;
}

engine::ParticleSystem& Particles(engine::Object& root, const char* name, Color color, float speed, float size) {
    engine::Object* effect = engine::Object::Create(name, &root);
    effect->transform().SetLocalPosition({0.0f, 1.3f, 0.0f});
    auto* particles = effect->AddComponent<engine::ParticleSystem>();
    particles->looping = false;
    particles->playOnAwake = false;
    // One play emits for half a second at 80 a second, about 40 particles, and with lifetimes up
    // to 1.4 seconds the last is gone about 1.9 seconds after the start.
    particles->duration = 0.5f;
    particles->rateOverTime = 80.0f;
    particles->startLifetime = engine::MinMaxFloat(0.8f, 1.4f);
    // The speed and size passed in are upper limits: the coins, given 6 and 0.3, start at speeds
    // from 3 to 6 and sizes from 0.18 to 0.3.
    particles->startSpeed = engine::MinMaxFloat(speed * 0.5f, speed);
    particles->startSize = engine::MinMaxFloat(size * 0.6f, size);
    particles->startColor = engine::MinMaxColor(color);
    particles->gravityModifier = 0.3f;
    effect->AddComponent<engine::ParticleRenderer>();
    return *particles;
}

engine::RenderTexturePtr BuildChestCamera(engine::Object& root, PelmakChest::ChestManager& chest) {
    engine::Object* holder = engine::Object::Create("ChestCamera", &root);
    holder->transform().SetLocalPosition(kChestCameraOffset);
    // The target is a point in the world, so the root must already stand at kChestPlace. With the
    // root still at the origin, the camera would be turned almost straight up.
    holder->transform().LookAt(kChestPlace + Vector3(0.0f, 0.9f, 0.0f));
    auto* camera = holder->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = kChestBackground;
    camera->farClipPlane = kChestCameraFar;
    // The texture is square like the image that shows it, so the chest is not stretched.
    camera->targetTexture = std::make_shared<engine::RenderTexture>(kPictureSide, kPictureSide);
    chest.ChestCamera = &Hidden(*holder);
    return camera->targetTexture;
}

void BuildChestScreen(PelmakChest::ChestManager& chest, const engine::RenderTexturePtr& picture) {
    engine::Object& backdrop = Stretched(engine::DefaultControls::CreateUIObject("ChestBackdrop", &chest.object()));
    backdrop.AddComponent<engine::Image>()->SetColor(kChestBackdrop);
    engine::RawImage& shown = engine::DefaultControls::CreateRawImage(backdrop);
    shown.object().SetName("ChestPicture");
    Place(shown.rectTransform(), Vector2(0.5f), Vector2(0.0f, 100.0f)).SetSizeDelta(Vector2(kPictureSize));
    shown.SetTexture(picture->texture());
    shown.raycastTarget = false;
    chest.BgCanvas = &Hidden(backdrop);
    // Created after the backdrop, the button is the later sibling and draws over it. The picture
    // ends at 100 - 500 = -400, which leaves 160 units down to the button's position.
    engine::Button& claim = TranslatedButton(chest.object(), "claim", Vector2(0.5f), Vector2(0.0f, -560.0f));
    claim.object().SetName("ClaimButton");
    claim.onClick.Add([target = engine::Ref<PelmakChest::ChestManager>(&chest)] {
        if (PelmakChest::ChestManager* shownChest = target.get()) shownChest->ClaimChest();
    });
    chest.ClaimButton = &Hidden(claim.object());
}

}  // namespace

void BuildEndLevelChest(engine::Object& canvas) {
    engine::Object& screen = Stretched(engine::DefaultControls::CreateUIObject("EndLevelChest", &canvas));
    auto* chest = screen.AddComponent<PelmakChest::ChestManager>();
    // Created without a parent, so the chest stands in the world and takes no scale or position
    // from the canvas.
    engine::Object* root = engine::Object::Create("Chest");
    root->transform().SetPosition(kChestPlace);
    auto* controller = root->AddComponent<PelmakChestController>();
    engine::Object& model = BuildModel(*root);
    controller->m_ChestObject = &Hidden(model);
    controller->m_ChestAnimator = model.GetComponent<engine::Animator>();
    controller->m_RootTransform = root;
    controller->m_CurrentMeshSkin = &model;
    controller->m_Rays = &BuildRays(*root);
    controller->m_SmokeParticles = &Particles(*root, "Smoke", kSmokeColor, 2.0f, 0.6f);
    engine::ParticleSystem& coins = Particles(*root, "CoinsParticles", kBand, 6.0f, 0.3f);
    // Full gravity in place of the 0.3 set by Particles makes the coins drop back where the smoke
    // drifts.
    coins.gravityModifier = 1.0f;
    controller->m_CoinsParticles = &coins;
    Hidden(coins.object());
    chest->Controller = controller;
    // The camera has to be built first, because its texture is what the screen shows.
    BuildChestScreen(*chest, BuildChestCamera(*root, *chest));
}

}  // namespace content
