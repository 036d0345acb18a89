/*
 * Puts a catchable duck into the pool: an area object carries the controller, and the duck hangs
 * below it with its meshes and trigger. Positions nest, so the duck's place is relative to the
 * area and the area's to the pool.
 */
#include "content/pool_duck.h"

#include "content/furniture_parts.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/procedural_mesh.h"
#include "flow/base/tags.h"
#include "race/pool_floating_collectable_controller.h"

namespace content {

namespace {

using engine::Vector3;

// The finish jump comes down 10 to 40 units past the slide's end, which is 30 units before the pool's middle.
constexpr Vector3 kAreaStart{0.0f, 0.0f, -20.0f};  // pool-local
constexpr engine::Vector2 kXZRanges{8.0f, 20.0f};
// With the area at -20 this puts the duck at z -10 in the pool's space.
constexpr Vector3 kFirstPlace{0.0f, 0.0f, 10.0f};  // within the area
constexpr float kCatchRadius = 1.8f;

struct DuckLook {
    PartLook body = Look(engine::ProceduralMesh::Sphere(1.1f, 12), {1.0f, 0.88f, 0.1f, 1.0f});
    PartLook head = Look(engine::ProceduralMesh::Sphere(0.65f, 12), {1.0f, 0.88f, 0.1f, 1.0f});
    PartLook beak = Look(engine::ProceduralMesh::Box({0.5f, 0.2f, 0.5f}), {1.0f, 0.45f, 0.05f, 1.0f});
};

// The meshes are made on the first call and shared by later ducks.
const DuckLook& Looks() {
    static const DuckLook looks;
    return looks;
}

}  // namespace

void AddPoolDuck(engine::Object& pool) {
    const DuckLook& look = Looks();
    engine::Object* area = engine::Object::Create("PoolCollectable", &pool);
    area->transform().SetLocalPosition(kAreaStart);
    auto* controller = area->AddComponent<PoolFloatingCollectableController>();
    controller->XZRanges = kXZRanges;

    engine::Object* duck = engine::Object::Create("Duck", area);
    duck->transform().SetLocalPosition(kFirstPlace);
    MeshPart("Body", *duck, look.body, {0.0f, 0.3f, 0.0f});
    MeshPart("Head", *duck, look.head, {0.0f, 1.4f, 0.7f});
    // Spans z 1.1 to 1.6 while the head ends at 1.35, so half the beak is sunk into it.
    MeshPart("Beak", *duck, look.beak, {0.0f, 1.3f, 1.35f});
    controller->collectableContainer = duck;
    // The trigger belongs to the duck, not the area, so it follows when the duck is moved.
    controller->SphereCollider = &TriggerSphere(Tags::kPoolCollectable, *duck, kCatchRadius);
}

}  // namespace content
