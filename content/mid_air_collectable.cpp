/*
 * Builds the mid-air collectable as one tagged root with a trigger sphere, a controller and three
 * mesh children. MidAirCollectablePrefab wraps the builder, and the builder uses MeshChild for the
 * gem, the sun and the effects. The controller sits on the root and is handed pointers to its
 * children, so the children must exist before its fields are filled.
 */
#include "content/mid_air_collectable.h"

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/procedural_mesh.h"
#include "flow/base/tags.h"
#include "flow/mid_air_collectable_controller.h"

namespace content {

namespace {

constexpr float kGemRadius = 1.5f;
// Twice the gem's radius of 1.5, so the trigger reaches 1.5 units beyond the visible surface.
constexpr float kCatchRadius = 3.0f;  // generous: racers catch it in flight
constexpr float kSunSize = 6.0f;
constexpr engine::Vector3 kSunBehind{0.0f, 0.0f, 0.5f};

// Makes a new material on each call, so recolouring one child leaves the others as they were.
engine::Object* MeshChild(const char* name, engine::Object& parent, engine::MeshPtr mesh, engine::Color color) {
    engine::Object* child = engine::Object::Create(name, &parent);
    child->AddComponent<engine::MeshFilter>(std::move(mesh));
    auto material = std::make_shared<engine::Material>();
    material->SetColor(color);
    child->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return child;
}

engine::Object* BuildMidAirCollectable() {
    engine::Object* root = engine::Object::Create("MidAirCollectable");
    root->SetTag(Tags::kMidAirCollectable);
    auto* catchVolume = root->AddComponent<engine::SphereCollider>();
    catchVolume->SetRadius(kCatchRadius);
    // As a trigger the sphere reports overlaps without pushing the racer off course.
    catchVolume->SetIsTrigger(true);

    auto* controller = root->AddComponent<MidAirCollectableController>();
    controller->visualContainer =
        MeshChild("Visual", *root, engine::ProceduralMesh::Sphere(kGemRadius, 8), {0.2f, 1.0f, 0.6f, 1.0f});
    engine::Object* sun =
        MeshChild("BackgroundSun", *root, engine::ProceduralMesh::Quad(kSunSize, kSunSize), {1.0f, 0.9f, 0.4f, 1.0f});
    sun->transform().SetLocalPosition(kSunBehind);
    controller->BackgroundSun = sun;
    engine::Object* effects =
        MeshChild("CollectEffects", *root, engine::ProceduralMesh::Sphere(kCatchRadius, 8), {1.0f, 1.0f, 1.0f, 0.5f});
    // Starts hidden; the controller gets the pointer because the effects have to be switched on
    // later.
    effects->SetActive(false);
    controller->CollectEffects = effects;
    return root;
}

}  // namespace

engine::Prefab MidAirCollectablePrefab() { return engine::Prefab("MidAirCollectable", BuildMidAirCollectable); }

}  // namespace content
