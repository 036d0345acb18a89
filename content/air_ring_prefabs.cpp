/*
 * Builds two track props, a boost ring and a road sign, as prefabs whose lambdas make a new object
 * tree on each call. The looks are made once, when the prefab function runs, and captured by its
 * lambda, so repeated builds reuse them. The offsets in BuildSign are written for the sizes in
 * SignLook, so change the two together.
 */
#include "content/air_ring_prefabs.h"

#include "content/furniture_parts.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/procedural_mesh.h"
#include "flow/base/tags.h"
#include "race/air_ring_controller.h"

namespace content {

namespace {

constexpr float kRingRadius = 5.0f;
constexpr float kRingBoost = 12.0f;  // added to the boost's vertical part

struct RingLook {
    PartLook hoop = Look(engine::ProceduralMesh::Torus(kRingRadius, 0.45f, 32, 8), {1.0f, 0.3f, 0.75f, 1.0f});
};

struct SignLook {
    PartLook post = Look(engine::ProceduralMesh::Cylinder(0.2f, 5.0f, 8), {0.6f, 0.6f, 0.65f, 1.0f});
    PartLook board = Look(engine::ProceduralMesh::Box({3.2f, 1.8f, 0.2f}), {0.1f, 0.45f, 0.95f, 1.0f});
    PartLook arrow = Look(engine::ProceduralMesh::Box({1.6f, 0.4f, 0.25f}), {1.0f, 1.0f, 1.0f, 1.0f});
    PartLook head = Look(engine::ProceduralMesh::Box({0.6f, 0.6f, 0.25f}), {1.0f, 1.0f, 1.0f, 1.0f});
};

// The hoop stands across the way the ring faces; racers fly through its middle.
engine::Object* BuildRing(const RingLook& look) {
    engine::Object* root = engine::Object::Create("AirRing");
    root->AddComponent<AirRingController>()->boostAmount = kRingBoost;
    // The radius is 5 * 0.8 = 4, inside the hoop's 5; being a sphere, the trigger also reaches 4
    // units before and behind the hoop.
    TriggerSphere(Tags::kAirRing, *root, kRingRadius * 0.8f);
    MeshPart("Hoop", *root, look.hoop, engine::Vector3(0.0f), {90.0f, 0.0f, 0.0f});
    return root;
}

// The arrow points to the sign's right, away from the track on a right-hand sign.
engine::Object* BuildSign(const SignLook& look) {
    engine::Object* root = engine::Object::Create("RingRoadSign");
    root->SetTag(Tags::kObstacleContainer);
    MeshPart("Post", *root, look.post, {0.0f, 2.5f, 0.0f});
    engine::Object* board = MeshPart("Board", *root, look.board, {0.0f, 5.0f, 0.0f});
    // Offsets are from the board's centre: 0.25 thick at z -0.15, the arrow reaches z -0.275 and
    // stands out from the board's face at -0.1.
    MeshPart("Arrow", *board, look.arrow, {-0.2f, 0.0f, -0.15f});
    // A corner of the turned square makes the tip, at about 0.7 + 0.42 = 1.12, short of the
    // board's edge at 1.6.
    MeshPart("ArrowHead", *board, look.head, {0.7f, 0.0f, -0.15f}, {0.0f, 0.0f, 45.0f});
    return root;
}

}  // namespace

engine::Prefab AirRingPrefab() {
    return engine::Prefab("AirRing", [look = RingLook()] { return BuildRing(look); });
}

engine::Prefab RingRoadSignPrefab() {
    return engine::Prefab("RingRoadSign", [look = SignLook()] { return BuildSign(look); });
}

}  // namespace content
