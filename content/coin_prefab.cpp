/*
 * Builds a coin from two procedural meshes and a trigger box, and wraps the builder in a prefab
 * that can make many.
 */
#include "content/coin_prefab.h"

#include "content/furniture_parts.h"
#include "engine/physics/box_collider.h"
#include "engine/render/procedural_mesh.h"
#include "flow/base/tags.h"
#include "race/coin_controller.h"

namespace content {

namespace {

constexpr float kSpinDegreesPerSecond = 180.0f;
constexpr float kCoinRadius = 0.9f;
constexpr engine::Vector3 kVolume{2.0f, 2.0f, 1.0f};

struct CoinLook {
    PartLook face = Look(engine::ProceduralMesh::Cylinder(kCoinRadius, 0.18f, 16), {1.0f, 0.82f, 0.1f, 1.0f});
    PartLook rim = Look(engine::ProceduralMesh::Torus(kCoinRadius, 0.1f, 16, 6), {0.85f, 0.6f, 0.05f, 1.0f});
};

engine::Object* BuildCoin(const CoinLook& look) {
    engine::Object* root = engine::Object::Create("Coin");
    root->SetTag(Tags::kObstacleContainer);
    auto* coin = root->AddComponent<CoinController>();
    coin->rotationSpeed = kSpinDegreesPerSecond;
    // The meshes hang under a child of their own, so the controller can turn them without turning
    // the root and its trigger box.
    engine::Object* spinner = engine::Object::Create("Visual", root);
    // Stood on its edge, facing along the slide.
    MeshPart("Face", *spinner, look.face, engine::Vector3(0.0f), {90.0f, 0.0f, 0.0f});
    MeshPart("Rim", *spinner, look.rim, engine::Vector3(0.0f), {90.0f, 0.0f, 0.0f});
    coin->visualContainer = spinner;
    coin->boxCollider = &TriggerBox(Tags::kCoin, *root, kVolume);
    return root;
}

}  // namespace

engine::Prefab CoinPrefab() {
    // The look is made once, with the prefab, and kept in the lambda, so each coin built starts
    // from the same two part looks.
    return engine::Prefab("Coin", [look = CoinLook()] { return BuildCoin(look); });
}

}  // namespace content
