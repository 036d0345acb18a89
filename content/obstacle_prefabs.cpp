/*
 * Turns small tables of coloured meshes into prefabs for the slide's three lanes and for the
 * jetstream pad. A look function fills an ObstacleLook, a prefab's builder keeps that look by
 * value, and BuildObstacle makes the object tree from it when the builder runs. Heights are
 * measured from the root, with y 0 at the foot, so a change to the parts usually needs a matching
 * change to the touch volume. The touch tag is passed beside the look, and it is what sets the pad
 * apart from the obstacles.
 */
#include "content/obstacle_prefabs.h"

#include <string>
#include <utility>

#include "content/furniture_parts.h"
#include "engine/physics/box_collider.h"
#include "engine/render/procedural_mesh.h"
#include "flow/base/tags.h"
#include "race/obstacle_controller.h"

namespace content {

namespace {

using engine::Vector2;
using engine::Vector3;

// Rolls around the tube, degrees: 0 is the bottom, positive rolls stand to the racers' right.
constexpr Vector2 kLeftLane{-55.0f, -25.0f};
// The lanes leave 13 degrees free on either side, -25 to -12 and 12 to 25, so rolls from
// neighbouring ranges cannot coincide.
constexpr Vector2 kCenterLane{-12.0f, 12.0f};
constexpr Vector2 kRightLane{25.0f, 55.0f};
// Reaches 8 degrees past the centre lane on both sides but stops 5 short of the side lanes.
constexpr Vector2 kJetstreamRoll{-20.0f, 20.0f};
constexpr int kDebrisPieces = 6;
constexpr float kDebrisSpread = 1.4f;

// One look of an obstacle: its parts, the size of its touch volume and the colour of its debris.
struct ObstacleLook {
    std::string name;
    std::vector<std::pair<PartLook, Vector3>> parts;  // each at its local position
    // Full width, height and depth, not half extents; BuildObstacle lifts the box by half the
    // height.
    Vector3 volume{2.0f};
    PartLook debris;
    // Lowest roll in x, highest in y, in degrees; handed to the controller as minMaxAngle.
    Vector2 roll{0.0f};
};

// Fragments lying round the foot of the obstacle, each tipped its own way.
engine::Object* Debris(engine::Object& root, const PartLook& fragment) {
    engine::Object* debris = engine::Object::Create("BreakParticles", &root);
    for (int i = 0; i < kDebrisPieces; ++i) {
        // Six pieces stand 60 degrees apart. For i = 2 the turn is 120, which puts the fragment
        // 1.4 units out on that bearing and tips it by (60, 120, 30).
        const float turn = 360.0f * static_cast<float>(i) / kDebrisPieces;
        const Vector3 at = engine::AngleAxis(turn, engine::Vectors::up) * Vector3(0.0f, 0.15f, kDebrisSpread);
        MeshPart("Fragment", *debris, fragment, at, {turn * 0.5f, turn, turn * 0.25f});
    }
    // Hidden as a group through the parent, so one SetActive call shows all the fragments.
    debris->SetActive(false);
    return debris;
}

// Keeps the whole look under "Visual" and the debris beside it, so that either can be shown
// without the other. The controller's pointers refer to objects under the same root.
engine::Object* BuildObstacle(const ObstacleLook& look, const char* touchTag) {
    engine::Object* root = engine::Object::Create(look.name);
    root->SetTag(Tags::kObstacleContainer);
    auto* controller = root->AddComponent<ObstacleController>();
    controller->minMaxAngle = look.roll;
    engine::Object* visual = engine::Object::Create("Visual", root);
    for (const auto& [part, at] : look.parts) MeshPart("Part", *visual, part, at);
    controller->VisualContainer = visual;
    controller->BreakParticles = Debris(*root, look.debris);
    // Raising the centre by half the height rests the box on the root's origin: the barrel's 1.8
    // high volume is centred at 0.9 and spans 0 to 1.8.
    controller->boxColliders.emplace_back(
        &TriggerBox(touchTag, *root, look.volume, {0.0f, look.volume.y * 0.5f, 0.0f}));
    return root;
}

engine::Prefab ObstaclePrefab(ObstacleLook look) {
    // Copied before the look is moved into the lambda. Both are arguments of one call, whose
    // evaluation order is not fixed, so reading look.name there could find an emptied string.
    std::string name = look.name;
    return engine::Prefab(std::move(name), [look = std::move(look)] { return BuildObstacle(look, Tags::kObstacle); });
}

PartLook Fragment(engine::Color color) { return Look(engine::ProceduralMesh::Box(Vector3(0.45f)), color); }

ObstacleLook Barrel(Vector2 roll) {
    const engine::Color orange{0.95f, 0.45f, 0.1f, 1.0f};
    // The bands' radius of 0.85 stands 0.05 proud of the body, and their diameter gives the volume
    // its width of 1.7.
    const PartLook band = Look(engine::ProceduralMesh::Cylinder(0.85f, 0.2f, 12), {0.25f, 0.2f, 0.2f, 1.0f});
    return {"BarrelObstacle",
            {{Look(engine::ProceduralMesh::Cylinder(0.8f, 1.8f, 12), orange), {0.0f, 0.9f, 0.0f}},
             {band, {0.0f, 0.5f, 0.0f}},
             {band, {0.0f, 1.3f, 0.0f}}},
            {1.7f, 1.8f, 1.7f},
            Fragment(orange),
            roll};
}

ObstacleLook Crate(Vector2 roll) {
    const engine::Color wood{0.6f, 0.4f, 0.2f, 1.0f};
    // The slat is 0.1 wider than the box, so it shows as a ridge of 0.05 round the middle.
    const engine::Color slat{0.45f, 0.28f, 0.12f, 1.0f};
    return {"CrateObstacle",
            {{Look(engine::ProceduralMesh::Box({1.6f, 1.6f, 1.6f}), wood), {0.0f, 0.8f, 0.0f}},
             {Look(engine::ProceduralMesh::Box({1.7f, 0.25f, 1.7f}), slat), {0.0f, 0.8f, 0.0f}}},
            {1.7f, 1.6f, 1.7f},
            Fragment(wood),
            roll};
}

ObstacleLook SpikeBall(Vector2 roll) {
    const engine::Color steel{0.55f, 0.6f, 0.7f, 1.0f};
    const engine::Color spike{0.9f, 0.15f, 0.2f, 1.0f};
    ObstacleLook look{"SpikeBallObstacle",
                      {{Look(engine::ProceduralMesh::Sphere(1.0f, 10), steel), {0.0f, 1.0f, 0.0f}}},
                      {1.9f, 2.0f, 1.9f},
                      Fragment(steel),
                      roll};
    // Cubes centred 1.05 from the ball's middle start at 0.875, inside its radius of 1, so no gap
    // shows. The volume reaches only 0.95 sideways, which leaves the tips of the side spikes
    // outside it.
    const PartLook spikeLook = Look(engine::ProceduralMesh::Box(Vector3(0.35f)), spike);
    for (const Vector3 out : {Vector3(1.05f, 1.0f, 0.0f), Vector3(-1.05f, 1.0f, 0.0f), Vector3(0.0f, 2.05f, 0.0f),
                              Vector3(0.0f, 1.0f, 1.05f), Vector3(0.0f, 1.0f, -1.05f)}) {
        look.parts.emplace_back(spikeLook, out);
    }
    return look;
}

ObstacleLook StripedWall(Vector2 roll) {
    const engine::Color white{0.95f, 0.95f, 0.95f, 1.0f};
    const engine::Color red{0.9f, 0.1f, 0.15f, 1.0f};
    // Slightly deeper than the wall, 0.42 against 0.4, so the stripes stand 0.01 out of the front
    // and back; flush faces would flicker there.
    const PartLook stripe = Look(engine::ProceduralMesh::Box({0.5f, 1.2f, 0.42f}), red);
    ObstacleLook look{"StripedWallObstacle",
                      {{Look(engine::ProceduralMesh::Box({2.6f, 1.2f, 0.4f}), white), {0.0f, 0.6f, 0.0f}}},
                      {2.6f, 1.2f, 0.8f},
                      Fragment(red),
                      roll};
    // The outer stripes end at 1.15 and the wall at 1.3, leaving 0.15 of white at both ends.
    for (const float x : {-0.9f, 0.0f, 0.9f}) look.parts.emplace_back(stripe, Vector3(x, 0.6f, 0.0f));
    return look;
}

ObstacleLook Cone(Vector2 roll) {
    const engine::Color orange{1.0f, 0.55f, 0.05f, 1.0f};
    const engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    // The pieces are stacked from the foot: 0 to 0.2, 0.2 to 0.9, 0.875 to 1.225 and 1.2 to 1.8.
    // The small overlaps close the seams, and the top matches the volume's height. Changing one
    // height means moving the pieces above it.
    return {"ConeObstacle",
            {{Look(engine::ProceduralMesh::Box({1.6f, 0.2f, 1.6f}), orange), {0.0f, 0.1f, 0.0f}},
             {Look(engine::ProceduralMesh::Cylinder(0.6f, 0.7f, 10), orange), {0.0f, 0.55f, 0.0f}},
             {Look(engine::ProceduralMesh::Cylinder(0.45f, 0.35f, 10), white), {0.0f, 1.05f, 0.0f}},
             {Look(engine::ProceduralMesh::Cylinder(0.3f, 0.6f, 10), orange), {0.0f, 1.5f, 0.0f}}},
            {1.4f, 1.8f, 1.4f},
            Fragment(orange),
            roll};
}

ObstacleLook Tyre(Vector2 roll) {
    const engine::Color rubber{0.12f, 0.12f, 0.14f, 1.0f};
    // The tube radius of 0.4 sets the stacking: rings centred at 0.4 and 1.2 span 0 to 0.8 and 0.8
    // to 1.6, level with the top of the pole and the volume.
    const PartLook tyre = Look(engine::ProceduralMesh::Torus(0.8f, 0.4f, 14, 8), rubber);
    return {"TyreObstacle",
            {{tyre, {0.0f, 0.4f, 0.0f}},
             {tyre, {0.0f, 1.2f, 0.0f}},
             {Look(engine::ProceduralMesh::Cylinder(0.45f, 1.6f, 10), {0.95f, 0.85f, 0.2f, 1.0f}), {0.0f, 0.8f, 0.0f}}},
            {2.2f, 1.6f, 2.2f},
            Fragment(rubber),
            roll};
}

// A launch pad, striped along the way racers run over it.
ObstacleLook JetstreamLook() {
    const engine::Color pad{0.1f, 0.85f, 0.95f, 1.0f};
    const engine::Color arrow{1.0f, 1.0f, 1.0f, 1.0f};
    // Centred at 0.16, the bars reach 0.22 while the pad's top is at 0.145, so they stand clear of
    // it. The touch volume goes up to 1.0, far above both, and so takes in a racer passing just
    // over the pad.
    const PartLook chevron = Look(engine::ProceduralMesh::Box({1.4f, 0.12f, 0.35f}), arrow);
    ObstacleLook look{"JetstreamPad",
                      {{Look(engine::ProceduralMesh::Box({2.6f, 0.15f, 3.5f}), pad), {0.0f, 0.07f, 0.0f}}},
                      {2.6f, 1.0f, 3.5f},
                      Fragment(pad),
                      kJetstreamRoll};
    for (const float z : {-1.0f, 0.0f, 1.0f}) look.parts.emplace_back(chevron, Vector3(0.0f, 0.16f, z));
    return look;
}

}  // namespace

std::vector<engine::Prefab> LeftObstaclePrefabs() { return {ObstaclePrefab(Barrel(kLeftLane)), ObstaclePrefab(Crate(kLeftLane))}; }

std::vector<engine::Prefab> CenterObstaclePrefabs() {
    return {ObstaclePrefab(SpikeBall(kCenterLane)), ObstaclePrefab(StripedWall(kCenterLane))};
}

std::vector<engine::Prefab> RightObstaclePrefabs() { return {ObstaclePrefab(Cone(kRightLane)), ObstaclePrefab(Tyre(kRightLane))}; }

engine::Prefab JetstreamPrefab() {
    // Skips ObstaclePrefab because that fixes the touch tag to the obstacle one. The name here
    // repeats the one in JetstreamLook, which BuildObstacle gives to the root.
    return engine::Prefab("JetstreamPad", [look = JetstreamLook()] { return BuildObstacle(look, Tags::kJetstream); });
}

}  // namespace content
