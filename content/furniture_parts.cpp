/*
 * Builds the pieces that furniture is assembled from. A look is made once and handed to many mesh
 * parts, while trigger volumes are either a new tagged box child or a sphere put straight onto an
 * existing object. Both trigger builders go through one helper that sets the collision rules and
 * the layer before the collider is added.
 */
#include "content/furniture_parts.h"

#include <memory>

#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"

namespace content {

namespace {

// The layer rules belong to the world, so every volume made sets them for the world it is made in.
void OnFurnitureLayer(engine::Object& object) {
    UseCollisionLayers();
    object.SetLayer(kFurnitureLayer);
}

}  // namespace

// Every call makes a new material, so parts share one only when they are given the same PartLook,
// and recolouring that material then changes all of them.
PartLook Look(engine::MeshPtr mesh, engine::Color color) {
    auto material = std::make_shared<engine::Material>();
    material->SetColor(color);
    return {std::move(mesh), std::move(material)};
}

engine::Object* MeshPart(const char* name, engine::Object& parent, const PartLook& look, engine::Vector3 localPosition,
                         engine::Vector3 localAngles) {
    engine::Object* part = engine::Object::Create(name, &parent);
    part->transform().SetLocalPosition(localPosition);
    part->transform().SetLocalEulerAngles(localAngles);
    part->AddComponent<engine::MeshFilter>(look.mesh);
    part->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(look.material);
    return part;
}

engine::BoxCollider& TriggerBox(const char* tag, engine::Object& parent, engine::Vector3 size,
                                engine::Vector3 localPosition) {
    engine::Object* volume = engine::Object::Create(tag, &parent);
    volume->SetTag(tag);
    OnFurnitureLayer(*volume);
    volume->transform().SetLocalPosition(localPosition);
    auto* box = volume->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    return *box;
}

// Unlike TriggerBox this makes no child: the tag and layer of `object` itself are overwritten.
engine::SphereCollider& TriggerSphere(const char* tag, engine::Object& object, float radius) {
    object.SetTag(tag);
    OnFurnitureLayer(object);
    auto* sphere = object.AddComponent<engine::SphereCollider>();
    sphere->SetRadius(radius);
    sphere->SetIsTrigger(true);
    return *sphere;
}

}  // namespace content
