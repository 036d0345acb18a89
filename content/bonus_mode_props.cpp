#include "content/bonus_mode_props.h"

#include <array>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/procedural_mesh.h"
#include "engine/spline/spline_follower.h"
#include "engine/ui/canvas.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "flow/base/tags.h"
#include "race/bowler.h"
#include "race/bowling_ball.h"
#include "race/char_controller.h"
#include "race/coin_target.h"
#include "race/concentric_target.h"
#include "race/pelmak_pin.h"
#include "race/target_mode_score_indicator.h"

namespace content {

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

struct RingLook {
    float radius;
    int score;
    Color color;
    Color ink;  // of its score label
};

constexpr Color kDarkInk{0.1f, 0.1f, 0.15f, 1};
constexpr Color kLightInk{1.0f, 1.0f, 1.0f, 1};
// From the centre out: the smaller the ring, the higher its priority and score.
constexpr std::array<RingLook, 5> kRings{{{2.0f, 100, {1.0f, 0.85f, 0.1f, 1}, kDarkInk},
                                         {4.5f, 50, {0.95f, 0.2f, 0.2f, 1}, kLightInk},
                                         {7.0f, 30, {0.2f, 0.45f, 0.95f, 1}, kLightInk},
                                         {9.5f, 20, {0.1f, 0.1f, 0.15f, 1}, kLightInk},
                                         {12.0f, 10, {0.97f, 0.97f, 0.97f, 1}, kDarkInk}}};
constexpr float kTargetThickness = 1.0f;
constexpr float kRingInk = 0.02f;  // each inner ring sits this much above the next, so the colours never fight
constexpr float kTriggerHeight = 3.0f;
constexpr float kLabelHideDistance = 120.0f;
// A label's canvas takes a world size of the square root of its distance to the camera per unit; its text is
// laid out in points and scaled down to a share of that unit.
constexpr Vector2 kLabelPoints{200.0f, 100.0f};
constexpr int kLabelFontSize = 72;
constexpr float kLabelPointSize = 0.0035f;
constexpr float kLabelTilt = 70.0f;   // degrees from standing up, leaning back toward the ramp's side
constexpr float kLabelLift = 0.3f;    // above the target's top
// From the end root: the lip of the target-mode ramp, at the end of its fixed layout, and where a racer flying
// off it unsteered comes down. Change the layout and these move with it.
constexpr Vector3 kRampLip{21.7f, 54.0f, 366.0f};
constexpr Vector3 kTargetPosition{21.8f, 9.5f, 397.4f};
constexpr int kGlideCoins = 6;
constexpr int kCoinAmount = 5;
constexpr float kCoinSpin = 180.0f;
constexpr Vector3 kGameOverZoneSize{200.0f, 6.0f, 200.0f};

constexpr int kPinRows = 4;
constexpr float kPinSpacing = 1.2f;
constexpr Vector3 kPinSize{0.5f, 1.6f, 0.5f};
constexpr float kPinMass = 0.3f;
// From the end root: the bowling slide's last piece ends 90 ahead of it, and the end jump off it comes down on the
// lane about 127 ahead, short of the pins. Change the layout or the jump and these move with them.
constexpr float kLaneStart = 92.0f;
constexpr float kLaneLength = 110.0f;
constexpr Vector3 kLaneSection{8.0f, 1.0f, 0.0f};  // width and thickness; its top is the end root's height
constexpr Color kLaneColor{0.85f, 0.65f, 0.4f, 1};
constexpr Vector3 kPinsPosition{0.0f, 0.0f, 150.0f};
constexpr Vector3 kPinCamOffset{0.0f, 3.5f, -7.0f};  // from the front pin
constexpr float kPinCamDepth = -50.0f;
constexpr Vector3 kBowledZoneSize{20.0f, 8.0f, 4.0f};
constexpr float kBallRadius = 0.9f;
// A growth lifts the ball by its growth in height, counted in the bowler's units: at half scale that is its growth
// in radius, so the grown ball still rolls on the slide and reaches the racers on it.
constexpr float kBowlerScale = 0.5f;
constexpr float kBallSpin = 360.0f / (2.0f * 3.14159265f * kBallRadius);  // rolls without slipping

engine::MaterialPtr Flat(Color color) {
    auto material = std::make_shared<engine::Material>();
    material->SetColor(color);
    return material;
}

engine::Object& Shape(const char* name, engine::Object& parent, const engine::MeshPtr& mesh, Color color,
                      Vector3 position) {
    engine::Object* shape = engine::Object::Create(name, &parent);
    shape->transform().SetLocalPosition(position);
    shape->AddComponent<engine::MeshFilter>(mesh);
    shape->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(Flat(color));
    return *shape;
}

engine::Object& Zone(const char* name, const char* tag, engine::Object& parent, Vector3 position, Vector3 size) {
    engine::Object* zone = engine::Object::Create(name, &parent);
    zone->SetTag(tag);
    zone->transform().SetLocalPosition(position);
    auto* trigger = zone->AddComponent<engine::BoxCollider>();
    trigger->SetSize(size);
    trigger->SetIsTrigger(true);
    return *zone;
}

// On the ring's own band, on the far side from the ramp, where the camera looking down over the racer sees it,
// lying back so that camera reads it.
engine::Ref<Kestrune::UI::View::TargetModeScoreIndicator> ScoreLabel(engine::Object& target, std::size_t ring) {
    const float inner = ring == 0 ? -kRings[0].radius : kRings[ring - 1].radius;
    engine::Object* plane = engine::Object::Create("ScoreLabel", &target);
    plane->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    // Placed once its rectangle is there, which would take the place over from the anchors.
    engine::RectTransform::On(*plane).SetSizeDelta(kLabelPoints * kLabelPointSize);
    plane->transform().SetLocalPosition(
        {0.0f, kTargetThickness / 2.0f + kLabelLift, (inner + kRings[ring].radius) / 2.0f});
    plane->transform().SetLocalEulerAngles({kLabelTilt, 0.0f, 0.0f});
    engine::Text& text = engine::DefaultControls::CreateText(*plane, "");
    engine::RectTransform::On(text.object()).SetSizeDelta(kLabelPoints);
    text.transform().SetLocalScale(Vector3(kLabelPointSize));
    text.SetFontSize(kLabelFontSize);
    text.SetFontStyle(engine::FontStyle::Bold);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetColor(kRings[ring].ink);
    auto* indicator = plane->AddComponent<Kestrune::UI::View::TargetModeScoreIndicator>();
    indicator->label = &text;
    return indicator;
}

void BuildTarget(engine::Object& endRoot) {
    engine::Object* root = engine::Object::Create("ConcentricTarget", &endRoot);
    root->transform().SetLocalPosition(kTargetPosition);
    root->SetActive(false);  // the rings are listed before the target takes them in
    auto* target = root->AddComponent<ConcentricTarget>();
    target->hideDistance = kLabelHideDistance;
    const float outer = kRings.back().radius;
    engine::Object& base = Shape("Base", *root, engine::ProceduralMesh::Cylinder(outer, kTargetThickness, 48),
                                 kRings.back().color, Vector3(0.0f));
    base.AddComponent<engine::MeshCollider>()->SetSharedMesh(engine::ProceduralMesh::Cylinder(outer, kTargetThickness, 48));
    for (std::size_t i = 0; i < kRings.size(); ++i) {
        const RingLook& look = kRings[i];
        const float lift = kRingInk * static_cast<float>(kRings.size() - i);
        Shape("Ring", *root, engine::ProceduralMesh::Cylinder(look.radius, kTargetThickness, 48), look.color,
              {0.0f, lift, 0.0f});
        target->scoreRings.push_back(
            {static_cast<int>(kRings.size() - i), Vector3(0.0f), look.radius, look.score, {ScoreLabel(*root, i)}});
    }
    // The score is read by a ray down from the racer, so the racer must meet the trigger above the target's top: a
    // falling racer covers most of a unit each physics step.
    Zone("TargetTrigger", Tags::kTarget, *root, {0.0f, kTargetThickness / 2.0f + kTriggerHeight / 2.0f, 0.0f},
         {2.0f * outer, kTriggerHeight, 2.0f * outer});
    root->SetActive(true);
    Zone("GameOverAroundTarget", Tags::kGameOver, endRoot,
         kTargetPosition - Vector3(0.0f, kGameOverZoneSize.y, 0.0f), kGameOverZoneSize);
}

// On the glide down toward the target, a line of coins the player can steer through. The flight leaves the lip
// level and falls at a steady pull, so it drops with the square of the share of the way flown.
void BuildGlideCoins(engine::Object& endRoot) {
    static const engine::MeshPtr coinMesh = engine::ProceduralMesh::Cylinder(0.8f, 0.15f, 24);
    for (int i = 0; i < kGlideCoins; ++i) {
        const float t = static_cast<float>(i + 1) / static_cast<float>(kGlideCoins + 1);
        engine::Object* coin = engine::Object::Create("CoinTarget", &endRoot);
        coin->SetTag(Tags::kCoinTarget);
        const Vector3 across = kTargetPosition - kRampLip;
        coin->transform().SetLocalPosition(kRampLip + Vector3(across.x * t, across.y * t * t, across.z * t));
        auto* trigger = coin->AddComponent<engine::SphereCollider>();
        trigger->SetRadius(1.5f);
        trigger->SetIsTrigger(true);
        engine::Object& inner = Shape("Inner", *coin, coinMesh, {1.0f, 0.8f, 0.1f, 1}, Vector3(0.0f));
        inner.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
        auto* pickup = coin->AddComponent<CoinTarget>();
        pickup->amount = kCoinAmount;
        pickup->rotationSpeed = kCoinSpin;
        pickup->inner = &inner;
    }
}

void BuildPin(engine::Object& parent, Vector3 position, bool front) {
    static const engine::MeshPtr pinMesh = engine::ProceduralMesh::Capsule(kPinSize.x / 2.0f, kPinSize.y, 12);
    engine::Object& pin = Shape("PelmakPin", parent, pinMesh, {0.98f, 0.98f, 0.98f, 1}, position);
    Shape("Stripe", pin, engine::ProceduralMesh::Cylinder(kPinSize.x / 2.0f + 0.02f, 0.15f, 12),
          {0.9f, 0.1f, 0.1f, 1}, {0.0f, kPinSize.y * 0.25f, 0.0f});
    // A flat base: on the round end of a capsule a pin would tip over by itself.
    pin.AddComponent<engine::BoxCollider>()->SetSize(kPinSize);
    pin.AddComponent<engine::Rigidbody>()->SetMass(kPinMass);
    pin.AddComponent<PelmakPin>()->DoEndCam = front;
}

void BuildLane(engine::Object& endRoot) {
    const Vector3 size{kLaneSection.x, kLaneSection.y, kLaneLength};
    engine::Object& lane = Shape("Lane", endRoot, engine::ProceduralMesh::Box(size), kLaneColor,
                                 {0.0f, -kLaneSection.y / 2.0f, kLaneStart + kLaneLength / 2.0f});
    lane.AddComponent<engine::BoxCollider>()->SetSize(size);
}

void BuildPins(engine::Object& endRoot) {
    engine::Object* pins = engine::Object::Create("Pins", &endRoot);
    pins->transform().SetLocalPosition(kPinsPosition);
    for (int row = 0; row < kPinRows; ++row) {
        for (int i = 0; i <= row; ++i) {
            const float x = (static_cast<float>(i) - static_cast<float>(row) / 2.0f) * kPinSpacing;
            BuildPin(*pins, {x, kPinSize.y / 2.0f, static_cast<float>(row) * kPinSpacing}, row == 0);
        }
    }
    engine::Object* pinCam = engine::Object::Create("PinCam", pins);
    pinCam->transform().SetLocalPosition(kPinCamOffset);
    pinCam->transform().SetLocalEulerAngles({15.0f, 0.0f, 0.0f});
    pinCam->AddComponent<engine::Camera>()->depth = kPinCamDepth;
    Zone("Bowled", Tags::kBowled, *pins,
         {0.0f, kBowledZoneSize.y / 2.0f, static_cast<float>(kPinRows) * kPinSpacing + 4.0f}, kBowledZoneSize);
}

}  // namespace

void BuildTargetProps(engine::Object& endRoot) {
    BuildTarget(endRoot);
    BuildGlideCoins(endRoot);
}

void BuildBowlingProps(engine::Object& endRoot) {
    BuildLane(endRoot);
    BuildPins(endRoot);
}

engine::Object& BuildBowler(engine::Object& bowler, CharController& racer, engine::SplineFollower& follower) {
    static const engine::MeshPtr ballMesh = engine::ProceduralMesh::Sphere(kBallRadius, 24);
    bowler.transform().SetLocalPosition({0.0f, kBallRadius, 0.0f});
    bowler.transform().SetLocalScale(Vector3(kBowlerScale));
    bowler.SetTag(Tags::kCharacter);
    engine::Object& ball = Shape("Ball", bowler, ballMesh, {0.15f, 0.2f, 0.75f, 1}, Vector3(0.0f));
    ball.transform().SetLocalScale(Vector3(1.0f / kBowlerScale));
    Shape("Grip", ball, engine::ProceduralMesh::Sphere(0.12f, 8), {0.05f, 0.05f, 0.1f, 1},
          {0.0f, kBallRadius * 0.6f, -kBallRadius * 0.75f});
    bowler.AddComponent<engine::SphereCollider>()->SetRadius(kBallRadius / kBowlerScale);
    bowler.AddComponent<Bowler>();
    auto* catcher = ball.AddComponent<engine::SphereCollider>();
    catcher->SetRadius(kBallRadius);
    catcher->SetIsTrigger(true);
    auto* rolling = ball.AddComponent<BowlingBall>();
    rolling->charController = &racer;
    rolling->splineFollower = &follower;
    rolling->SpeedMultiplier = kBallSpin;
    return bowler;
}

}  // namespace content
