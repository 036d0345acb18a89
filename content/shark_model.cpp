/*
 * Builds a racer's shark out of simple solids and wires the animator that poses it. AddShark
 * assembles the object tree through Part, then listens for the animator's state changes, and that
 * listener turns the body and the jaw itself. The meshes and the state machine are created on
 * first use and shared by every shark, while objects, materials and the particle system are made
 * anew on each call. The container gets its pointers to the animator and the spray once the tree
 * is complete, just before the shark is hidden.
 */
#include "content/shark_model.h"

#include <memory>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_renderer.h"
#include "engine/render/procedural_mesh.h"

namespace content {

namespace {

using engine::Color;
using engine::Vector3;

constexpr Color kBack{0.36f, 0.47f, 0.58f, 1.0f};
constexpr Color kBelly{0.93f, 0.94f, 0.95f, 1.0f};
constexpr Color kMouth{0.75f, 0.18f, 0.22f, 1.0f};
constexpr Color kSpray{0.85f, 0.95f, 1.0f, 0.9f};
constexpr float kLength = 2.2f;
constexpr float kRadius = 0.38f;
constexpr Vector3 kRest{0.0f, -0.15f, 0.0f};  // the belly on the tube wall, under the racer's visual root
constexpr float kFallPitch = 25.0f;           // nose down in the air
constexpr float kJawOpen = 35.0f;

// Built once; every racer's shark shares them.
struct SharkMeshes {
    engine::MeshPtr body = engine::ProceduralMesh::Capsule(kRadius, kLength, 12);
    engine::MeshPtr belly = engine::ProceduralMesh::Capsule(kRadius * 0.8f, kLength * 0.8f, 10);
    engine::MeshPtr fin = engine::ProceduralMesh::Box({0.06f, 0.5f, 0.45f});
    engine::MeshPtr tail = engine::ProceduralMesh::Box({0.06f, 0.8f, 0.35f});
    engine::MeshPtr flipper = engine::ProceduralMesh::Box({0.6f, 0.05f, 0.3f});
    engine::MeshPtr jaw = engine::ProceduralMesh::Box({0.5f, 0.1f, 0.55f});
    engine::MeshPtr eye = engine::ProceduralMesh::Sphere(0.05f, 6);
};

// The static is built on the first call, so no mesh exists before a shark needs one, and the
// reference stays good for the rest of the program. Since all sharks draw these meshes, changing
// one in place would reshape them all.
const SharkMeshes& Meshes() {
    static const SharkMeshes meshes;
    return meshes;
}

// Each call makes a separate material, nine for one shark, so recolouring one part leaves the
// others as they are.
engine::MaterialPtr Flat(Color color) {
    auto material = std::make_shared<engine::Material>();
    material->SetColor(color);
    return material;
}

engine::Object& Part(const char* name, engine::Object& parent, const engine::MeshPtr& mesh, Color color,
                     Vector3 position, Vector3 angles = Vector3(0.0f)) {
    engine::Object* part = engine::Object::Create(name, &parent);
    part->transform().SetLocalPosition(position);
    part->transform().SetLocalEulerAngles(angles);
    part->AddComponent<engine::MeshFilter>(mesh);
    part->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(Flat(color));
    return *part;
}

// "Fall" tips the nose down while it holds; "Bite" snaps the jaw once and goes back to swimming.
std::shared_ptr<const engine::AnimatorController> BuildSharkController() {
    using Mode = engine::AnimatorConditionMode;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters = {{"Fall", engine::AnimatorParameterType::Bool},
                              {"Bite", engine::AnimatorParameterType::Trigger}};
    controller->states = {{"Swim", 1.0f, true}, {"Falling", 1.0f, true}, {"Bite", 0.35f}};
    // Leaving "Bite" needs no condition, only the end of its 0.35 seconds. It leads to "Swim" even
    // when "Fall" still holds; the "Swim" to "Falling" transition then tips the nose down again.
    controller->transitions = {
        {"", "Bite", {{"Bite", Mode::If}}},
        {"Swim", "Falling", {{"Fall", Mode::If}}},
        {"Falling", "Swim", {{"Fall", Mode::IfNot}}},
        {"Bite", "Swim", {}, true, 1.0f},
    };
    return controller;
}

// Every racer's shark runs the same machine.
const std::shared_ptr<const engine::AnimatorController>& SharkController() {
    static const std::shared_ptr<const engine::AnimatorController> controller = BuildSharkController();
    return controller;
}

engine::ParticleSystem& BiteSpray(engine::Object& shark) {
    engine::Object* effect = engine::Object::Create("BiteEffect", &shark);
    effect->transform().SetLocalPosition({0.0f, 0.1f, kLength / 2.0f + 0.3f});
    auto* particles = effect->AddComponent<engine::ParticleSystem>();
    particles->looping = false;
    particles->playOnAwake = false;
    particles->duration = 0.3f;
    particles->rateOverTime = 90.0f;
    particles->startLifetime = engine::MinMaxFloat(0.3f, 0.6f);
    particles->startSpeed = engine::MinMaxFloat(2.0f, 4.0f);
    particles->startSize = engine::MinMaxFloat(0.08f, 0.16f);
    particles->startColor = engine::MinMaxColor(kSpray);
    particles->gravityModifier = 0.5f;
    effect->AddComponent<engine::ParticleRenderer>();
    return *particles;
}

}  // namespace

void AddShark(CharacterVisualContainer& container) {
    const SharkMeshes& mesh = Meshes();
    engine::Object* shark = engine::Object::Create("Shark", &container.object());
    shark->transform().SetLocalPosition(kRest);
    engine::Object* body = engine::Object::Create("Body", shark);
    // The capsules stand along y; the shark lies along the racer's forward.
    Part("Back", *body, mesh.body, kBack, Vector3(0.0f), {90.0f, 0.0f, 0.0f});
    // The belly's radius is 0.38 * 0.8 = 0.304, so lowered by 0.12 it reaches 0.424 below the
    // centre, against 0.38 for the back. That shows a pale strip underneath while the rest stays
    // buried in the back.
    Part("Belly", *body, mesh.belly, kBelly, {0.0f, -0.12f, 0.05f}, {90.0f, 0.0f, 0.0f});
    Part("DorsalFin", *body, mesh.fin, kBack, {0.0f, kRadius + 0.2f, -0.1f}, {-25.0f, 0.0f, 0.0f});
    Part("Tail", *body, mesh.tail, kBack, {0.0f, 0.15f, -kLength / 2.0f - 0.25f}, {-30.0f, 0.0f, 0.0f});
    // Yaw and roll take the sign of the side, which makes the two flippers mirror images. Their
    // centres lie 0.58 out with a half width of 0.3, so the inner edges sink into the body and
    // leave no gap.
    for (float side : {-1.0f, 1.0f}) {
        Part("Flipper", *body, mesh.flipper, kBack, {side * (kRadius + 0.2f), -0.15f, 0.3f},
             {0.0f, side * 20.0f, side * -20.0f});
        Part("Eye", *body, mesh.eye, Color::black, {side * 0.22f, 0.12f, kLength / 2.0f + 0.05f});
    }
    engine::Object& jaw = Part("Jaw", *body, mesh.jaw, kMouth, {0.0f, -0.22f, kLength / 2.0f + 0.05f});

    auto* animator = shark->AddComponent<engine::Animator>(SharkController());
    engine::Ref<engine::Object> bodyRef = body;
    engine::Ref<engine::Object> jawRef = &jaw;
    // Each state entered sets both angles outright, so whatever the previous state left is cleared
    // without a separate reset. This relies on the body and the jaw being built with zero
    // rotation; a rest angle given to either would be lost at the first state change. The
    // references are tested because the parts may be destroyed before the animator's listener is.
    animator->onStateEntered.Add([bodyRef, jawRef](std::string_view state) {
        if (bodyRef) bodyRef->transform().SetLocalEulerAngles({state == "Falling" ? kFallPitch : 0.0f, 0.0f, 0.0f});
        if (jawRef) jawRef->transform().SetLocalEulerAngles({state == "Bite" ? kJawOpen : 0.0f, 0.0f, 0.0f});
    });
    container.shark = animator;
    container.biteEffect = &BiteSpray(*shark);
    shark->SetActive(false);
}

}  // namespace content
