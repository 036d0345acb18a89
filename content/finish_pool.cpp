/*
 * Sets a pool at the end of the finish piece: a water plane, a trigger volume below it, a basin
 * box and a duck. AddFinishPool places the pool object once, from the slide's end and heading, and
 * the water, volume and basin are laid out in the pool's own space, with y = 0 as the surface.
 */
#include "content/finish_pool.h"

#include <memory>

#include "content/pool_duck.h"
#include "engine/math/vector_math.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/procedural_mesh.h"
#include "flow/base/tags.h"
#include "race/pool_controller.h"
#include "race/pool_resizer.h"

namespace content {

namespace {

// The finish jump leaves the slide at 10 up and about 12 forward: it comes down 10 to 40 units on, well inside.
constexpr float kSurfaceBelowEnd = 8.0f;
constexpr float kPoolWidth = 50.0f;
constexpr float kPoolLength = 70.0f;
constexpr float kPoolDepth = 18.0f;       // deeper than the racers' dive (13 or 14 below the surface)
constexpr float kPoolStartAhead = -5.0f;  // the basin starts a little before the slide's end
const engine::Color kWaterColor{0.25f, 0.65f, 0.95f, 1.0f};
const engine::Color kBasinColor{0.10f, 0.35f, 0.60f, 1.0f};

engine::MaterialPtr Colored(engine::Color color) {
    auto material = std::make_shared<engine::Material>();
    material->SetColor(color);
    return material;
}

void AddLook(engine::Object& object, engine::MeshPtr mesh, engine::Color color) {
    object.AddComponent<engine::MeshFilter>(std::move(mesh));
    object.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(Colored(color));
}

}  // namespace

void AddFinishPool(engine::Object& piece, engine::Vector3 end, engine::Vector3 heading) {
    // Dropping y keeps the pool level however steep the slide ends. The heading needs a horizontal
    // part, since a vertical one leaves no direction to normalise.
    const engine::Vector3 flat = engine::Normalized({heading.x, 0.0f, heading.z});
    engine::Object* pool = engine::Object::Create("FinishPool", &piece);
    // The middle lies -5 + 35 = 30 ahead of the end, so the pool runs from 5 behind it to 65
    // ahead.
    pool->transform().SetLocalPosition(end + flat * (kPoolStartAhead + kPoolLength / 2.0f) +
                                       engine::Vector3(0.0f, -kSurfaceBelowEnd, 0.0f));
    pool->transform().SetLocalRotation(engine::LookRotation(flat));
    auto* controller = pool->AddComponent<PoolController>();
    pool->AddComponent<PoolResizer>()->m_DefaultLengthInUnits = kPoolLength;

    engine::Object* water = engine::Object::Create("PoolWater", pool);
    AddLook(*water, engine::ProceduralMesh::Plane(kPoolWidth, kPoolLength), kWaterColor);
    engine::Object* volume = engine::Object::Create("WaterVolume", water);
    volume->SetTag(Tags::kPoolWater);
    // Half the depth down, so the volume spans 0 to -18, with its top at the surface.
    volume->transform().SetLocalPosition({0.0f, -kPoolDepth / 2.0f, 0.0f});
    auto* trigger = volume->AddComponent<engine::BoxCollider>();
    trigger->SetSize({kPoolWidth, kPoolDepth, kPoolLength});
    trigger->SetIsTrigger(true);
    controller->PoolWater = water;

    engine::Object* basin = engine::Object::Create("Basin", pool);
    // The extra 0.05 keeps the basin's top face under the water plane; at the same height the two
    // would flicker.
    basin->transform().SetLocalPosition({0.0f, -kPoolDepth / 2.0f - 0.05f, 0.0f});
    AddLook(*basin, engine::ProceduralMesh::Box({kPoolWidth, kPoolDepth, kPoolLength}), kBasinColor);
    AddPoolDuck(*pool);
}

}  // namespace content
