/*
 * Builds two separate things for the game scene: a gantry with a dark bar, two circles and their
 * controller, and an object that holds the path of the background music. The circles start with
 * one shared unlit material, and the controller then receives their renderers and a lit material
 * for each. The meshes are made once and reused by later calls, while objects and materials are
 * made anew each time.
 */
#include "content/game_scenery.h"

#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/procedural_mesh.h"
#include "flow/racing_lights_controller.h"
#include "flow/sound_manager.h"

namespace content {

namespace {

using engine::Color;
using engine::Vector3;

// A panel beside the slide a little ahead of the start, facing the racers and the intro camera.
constexpr Vector3 kGantryPosition{9.0f, -1.0f, 32.0f};
constexpr Vector3 kBarSize{6.0f, 2.6f, 0.4f};
constexpr float kCircleRadius = 1.0f;
// Both circles fit on the bar: they reach from 0.4 to 2.4 from the middle, within its half width
// of 3, and their radius of 1 is within its half height of 1.3.
constexpr float kCircleSpacing = 1.4f;  // each circle's distance from the gantry's middle
constexpr Color kBarColor{0.15f, 0.15f, 0.18f, 1.0f};
constexpr Color kUnlitColor{0.30f, 0.08f, 0.08f, 1.0f};
constexpr Color kFirstLitColor{1.00f, 0.75f, 0.10f, 1.0f};   // get ready
constexpr Color kSecondLitColor{0.20f, 1.00f, 0.35f, 1.0f};  // go
constexpr const char* kMusicClip = "Music/bgm.wav";

// Every call gives a separate material. The lit colours ask for the unlit shader, so they show in
// full whichever way the sun falls, as a lamp would.
engine::MaterialPtr Flat(Color color, std::string_view shader = engine::Shader::kStandard) {
    auto material = std::make_shared<engine::Material>(engine::Shader::Find(shader));
    material->SetColor(color);
    return material;
}

engine::MeshRenderer& Circle(engine::Object& gantry, float x, const engine::MaterialPtr& unlit) {
    static const engine::MeshPtr disc = engine::ProceduralMesh::Cylinder(kCircleRadius, 0.2f, 20);
    engine::Object* circle = engine::Object::Create("Circle", &gantry);
    // The bar's front face is at z = -0.2 and the disc, 0.2 thick, spans -0.5 to -0.3, so it
    // stands clear of the bar and is not hidden in it.
    circle->transform().SetLocalPosition({x, 0.0f, -kBarSize.z});
    // The cylinder's axis runs along y, and the quarter turn about x points its flat face out of
    // the panel.
    circle->transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    circle->AddComponent<engine::MeshFilter>(disc);
    auto* renderer = circle->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(unlit);
    return *renderer;
}

}  // namespace

RacingLightsController& BuildStartLights() {
    static const engine::MeshPtr bar = engine::ProceduralMesh::Box(kBarSize);
    engine::Object* gantry = engine::Object::Create("RacingLights");
    gantry->transform().SetPosition(kGantryPosition);
    engine::Object* back = engine::Object::Create("Bar", gantry);
    back->AddComponent<engine::MeshFilter>(bar);
    back->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(Flat(kBarColor));
    // Both circles share this material, so one is lit by giving its renderer another material;
    // recolouring this one would change both.
    const engine::MaterialPtr unlit = Flat(kUnlitColor);
    engine::MeshRenderer& first = Circle(*gantry, -kCircleSpacing, unlit);
    engine::MeshRenderer& second = Circle(*gantry, kCircleSpacing, unlit);
    auto* lights = gantry->AddComponent<RacingLightsController>();
    lights->FirstCircleRenderer = &first;
    lights->SecondCircleRenderer = &second;
    lights->FirstCircleActiveMat = Flat(kFirstLitColor, engine::Shader::kUnlit);
    lights->SecondCircleActiveMat = Flat(kSecondLitColor, engine::Shader::kUnlit);
    return *lights;
}

void BuildMusic() { engine::Object::Create("SoundManager")->AddComponent<SoundManager>()->bgm = kMusicClip; }

}  // namespace content
