#pragma once
// What the slide's furniture is built from: flat-coloured procedural parts, and trigger volumes on the furniture
// layer. Furniture triggers meet racers and the bots' sensors: the layer never pairs with the tube meshes (which a
// booster rides through and a pendulum swings beside), nor with other furniture.

#include "content/collision_layers.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {
class BoxCollider;
class SphereCollider;
}  // namespace engine

namespace content {

// One shape in one colour, shared by every part that shows it.
struct PartLook {
    engine::MeshPtr mesh;
    engine::MaterialPtr material;
};
PartLook Look(engine::MeshPtr mesh, engine::Color color);

engine::Object* MeshPart(const char* name, engine::Object& parent, const PartLook& look,
                         engine::Vector3 localPosition = engine::Vector3(0.0f),
                         engine::Vector3 localAngles = engine::Vector3(0.0f));

// A trigger volume tagged `tag` under `parent`, on the furniture layer.
engine::BoxCollider& TriggerBox(const char* tag, engine::Object& parent, engine::Vector3 size,
                                engine::Vector3 localPosition = engine::Vector3(0.0f));
engine::SphereCollider& TriggerSphere(const char* tag, engine::Object& object, float radius);

}  // namespace content
