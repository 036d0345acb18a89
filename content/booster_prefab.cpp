/*
 * Assembles the booster: a root with the controller and animator, a spline follower node, a
 * control node and a pad with its contact volume. The parts are created first and then handed to
 * the controller as references, together with its tuning values. The root's animator also drives
 * the pad's pulse, so a state played there shows on the pad.
 */
#include "content/booster_prefab.h"

#include <memory>

#include "content/booster_pad_pulse.h"
#include "content/furniture_parts.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/physics/box_collider.h"
#include "engine/render/procedural_mesh.h"
#include "engine/spline/spline_follower.h"
#include "flow/base/tags.h"
#include "flow/tube_scene_controller.h"
#include "race/booster_controller.h"
#include "race/path_follower.h"

namespace content {

namespace {

using engine::Vector3;

constexpr float kSpawnDistanceFromPlayer = 70.0f;    // track units ahead of the player
constexpr float kBoosterSpeedLessFromPlayer = 6.0f;  // units per second slower than the player
constexpr float kBoosterMaxAngle = 45.0f;            // degrees either side of the bottom of the tube
constexpr float kBoostSeconds = 0.6f;
constexpr Vector3 kPadSize{2.8f, 0.2f, 3.6f};
constexpr Vector3 kVolumeSize{2.8f, 1.6f, 3.6f};

// What a booster is drawn and animated with, filled in by the default initializers, so
// constructing one builds the meshes and the state table.
struct BoosterLook {
    PartLook pad = Look(engine::ProceduralMesh::Box(kPadSize), {1.0f, 0.8f, 0.05f, 1.0f});
    PartLook arrow = Look(engine::ProceduralMesh::Box({0.5f, 0.1f, 1.2f}), {1.0f, 0.3f, 0.05f, 1.0f});
    std::shared_ptr<const engine::AnimatorController> states = BoostStates();

    // Idle until boosted; a boost plays once and settles back.
    static std::shared_ptr<const engine::AnimatorController> BoostStates() {
        auto controller = std::make_shared<engine::AnimatorController>();
        // The pulse looks for the name "Boost", so renaming the state here alone would leave the
        // pad still.
        controller->states = {{"Idle", 1.0f, true}, {"Boost", kBoostSeconds, false}};
        // No condition, only an exit time of 1: "Boost" gives way to "Idle" after its full 0.6
        // seconds. No transition leads into "Boost", so it has to be entered directly.
        controller->transitions = {{"Boost", "Idle", {}, true, 1.0f}};
        controller->defaultState = "Idle";
        return controller;
    }
};

// Only the look pulses: a contact volume that changed scale would be rebuilt every step of the pulse.
engine::Object* BuildPad(engine::Object& root, const BoosterLook& look, engine::Animator& animator) {
    engine::Object* pad = engine::Object::Create("BoosterVisual", &root);
    engine::Object* padLook = MeshPart("PadLook", *pad, look.pad);
    padLook->AddComponent<BoosterPadPulse>()->animator = &animator;
    // Arrows on the pad point the way the booster rides.
    MeshPart("ArrowLeft", *padLook, look.arrow, {-0.45f, 0.12f, 0.2f}, {0.0f, -35.0f, 0.0f});
    MeshPart("ArrowRight", *padLook, look.arrow, {0.45f, 0.12f, 0.2f}, {0.0f, 35.0f, 0.0f});
    // Hung on the outer pad node, which keeps its scale, rather than on the look. Raised by half
    // its height, 0.8, so the box stands on the pad's origin and reaches 1.6 above it.
    TriggerBox(Tags::kBooster, *pad, kVolumeSize, {0.0f, kVolumeSize.y * 0.5f, 0.0f});
    return pad;
}

engine::Object* BuildBooster(const BoosterLook& look) {
    engine::Object* root = engine::Object::Create("Booster");
    root->SetTag(Tags::kBoosterContainer);
    auto* animator = root->AddComponent<engine::Animator>(look.states);
    auto* booster = root->AddComponent<BoosterController>();

    engine::Object* followerNode = engine::Object::Create("SplineFollower", root);
    auto* spline = followerNode->AddComponent<engine::SplineFollower>();
    // Built with following off, so the spline follower does not advance on its own from the first
    // frame.
    spline->follow = false;
    auto* follower = followerNode->AddComponent<PathFollower>();
    follower->splineFollower = spline;

    booster->pathFollower = follower;
    booster->SplineFollowerGO = followerNode;
    booster->ControlGO = engine::Object::Create("Control", root);
    booster->BoosterVisual = BuildPad(*root, look, *animator);
    booster->animator = animator;
    booster->SpawnDistanceFromPlayer = kSpawnDistanceFromPlayer;
    booster->BoosterSpeedLessFromPlayer = kBoosterSpeedLessFromPlayer;
    booster->BoosterMaxAngle = kBoosterMaxAngle;
    booster->layerMask = engine::LayerMask::Layer(TubeSceneController::kTubeLayer);
    return root;
}

}  // namespace

engine::Prefab BoosterPrefab() {
    // The look is made once per call and captured, so boosters built from this prefab reuse it
    // instead of making meshes and states again.
    return engine::Prefab("Booster", [look = BoosterLook()] { return BuildBooster(look); });
}

}  // namespace content
