#include "content/racer_prefabs.h"

#include <memory>

#include "content/bonus_mode_props.h"
#include "content/racer_sensors.h"
#include "content/racer_figure.h"
#include "engine/anim/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/spline/spline_follower.h"
#include "flow/base/tags.h"
#include "flow/tube_scene_controller.h"
#include "race/char_controller.h"
#include "race/char_rigid_controller.h"
#include "race/chars_iteraction_manager.h"
#include "race/path_follower.h"
#include "race/player_controller.h"
#include "race/touch_manager.h"

namespace content {

namespace {

// Racer: the speeds are world units per second along the chain, the rates per second.
constexpr float kFollowSpeed = 22.0f;
constexpr float kPlayerSpeed = 3.0f;
constexpr float kControlDelay = 12.0f;
constexpr float kMaxControlRotation = 90.0f;
constexpr float kMaxDeltaRotForJumping = 45.0f;
constexpr float kAirControlSensitivity = 0.05f;  // degrees of yaw per degree of drag
constexpr float kDeltaPosToMove = 0.5f;           // units between samples of the landing search

// Body: a sphere that senses the track, a box that rests on the tube in flight, the figure above the wall.
constexpr float kBodyRadius = 0.6f;
constexpr engine::Vector3 kBodyBoxSize{0.8f, 0.5f, 1.2f};
constexpr engine::Vector3 kVisualOffset{0.0f, 0.5f, 0.0f};
constexpr float kGravityForce = -30.0f;
constexpr float kForwardSpeed = 1.0f;
constexpr float kTrampJumpSensitivity = 0.2f;

// Player control.
constexpr float kSensitivity = 120.0f;  // degrees of roll for a drag over the whole screen width
constexpr float kBringToCenterSpeed = 3.0f;
constexpr float kBringToCenterReaction = 6.0f;

// Racer contacts. A bump from behind surges and eases off; braking starts full and eases off. The braking term is
// curve x maximum, so the maximum is negative: a positive one would speed the braked racer up.
const engine::AnimationCurve kBumpAccelerationCurve{{0.0f, 0.0f, 0.0f, 6.0f}, {0.15f, 1.0f, 0.0f, 0.0f},
                                                    {1.0f, 0.0f, 0.0f, 0.0f}};
constexpr float kBumpMaxAcceleration = 10.0f;  // units per second at the peak
constexpr float kBumpAccelerationDuration = 1.0f;  // seconds
const engine::AnimationCurve kBrakingCurve = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);
constexpr float kMaxBraking = -2.0f;  // units per second at full braking; a brake tube brakes 15 times as hard
constexpr float kBrakingDuration = 1.0f;  // seconds
// A side bump of force F turns the roll by about F^2 / (2 k step) degrees: with a step of 0.02 s the smallest
// contact push (13.5) moves a racer about 34 degrees, the largest (31.5) knocks it over the edge, and a
// pendulum's fixed push of 20 moves it about 74 degrees: a racer riding low is knocked aside, one riding high on
// the pendulum's side goes over.
constexpr float kBumpForceK = 2.25f;
constexpr engine::Vector2 kMinMaxBumpForce{6.0f, 14.0f};
constexpr float kBumpForceDecreasingK = 135.0f;  // per second

engine::Object* Child(const char* name, engine::Object& parent) { return engine::Object::Create(name, &parent); }

engine::Object* Placeholder(const char* name, engine::Object& parent) {
    engine::Object* placeholder = Child(name, parent);
    placeholder->SetActive(false);
    return placeholder;
}

// The spark and the trail of a bump; the visuals give them their look.
void AddBumpEffects(CharRigidController& rigid, engine::Object& body) {
    engine::Object* container = Child("BumpSparkContainer", body);
    rigid.BumpSparkContainer = container;
    rigid.bumpSpark = Placeholder("BumpSpark", *container);
    auto* trail = Child("BumpTrail", body)->AddComponent<engine::ParticleSystem>();
    trail->simulationSpace = engine::ParticleSimulationSpace::World;
    trail->rateOverTime = 0.0f;
    trail->rateOverDistance = 0.0f;
    rigid.bumpParticle = trail;
}

CharRigidController& AddBody(engine::Object& body) {
    body.SetTag(Tags::kCharacter);
    body.SetLayer(kCharacterLayer);
    auto* rb = body.AddComponent<engine::Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetIsKinematic(true);
    rb->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    auto* sphere = body.AddComponent<engine::SphereCollider>();
    sphere->SetRadius(kBodyRadius);
    sphere->SetIsTrigger(true);
    body.AddComponent<engine::BoxCollider>()->SetSize(kBodyBoxSize);

    auto* rigid = body.AddComponent<CharRigidController>();
    rigid->rb = rb;
    rigid->sphereCollider = sphere;
    rigid->AirControlSensitivity = kAirControlSensitivity;
    rigid->GravityForce = kGravityForce;
    rigid->ForwardSpeed = kForwardSpeed;
    rigid->trampJumpSensitivity = kTrampJumpSensitivity;
    return *rigid;
}

void SetDesignerValues(CharController& racer) {
    racer.FollowSpeed = kFollowSpeed;
    racer.ControlDelay = kControlDelay;
    racer.MaxControlRotation = kMaxControlRotation;
    racer.maxdeltaRotForJumping = kMaxDeltaRotForJumping;
    racer.AirControlSensitivity = kAirControlSensitivity;
    racer.layerMask = engine::LayerMask::Layer(TubeSceneController::kTubeLayer);
}

}  // namespace

engine::Object* BuildPlayerRacer() {
    engine::Object* root = engine::Object::Create("PlayerRacer");
    auto* racer = root->AddComponent<CharController>();
    SetDesignerValues(*racer);

    engine::Object* followerObject = Child("SplineFollower", *root);
    auto* splineFollower = followerObject->AddComponent<engine::SplineFollower>();
    auto* follower = followerObject->AddComponent<PathFollower>();
    follower->charController = racer;
    follower->splineFollower = splineFollower;
    follower->deltaPosToMove = kDeltaPosToMove;

    engine::Object* control = Child("CharControl", *root);
    engine::Object* body = Child("CharRigid", *root);
    CharRigidController& rigid = AddBody(*body);
    rigid.charController = racer;

    engine::Object* visual = Child("CharVisual", *body);
    visual->transform().SetLocalPosition(kVisualOffset);

    racer->pathFollower = follower;
    racer->SplineFollowerGO = followerObject;
    racer->CharControlGO = control;
    racer->charRigidContainer = body;
    racer->charRigidController = &rigid;
    racer->CharVisualContainer = visual;
    racer->rb = rigid.rb;
    racer->flightUltraSonicContainer = BuildFlightProbes(*root, *body);
    racer->charWaterJetVisual = Placeholder("WaterJet", *visual);
    racer->FeverTrail = Placeholder("FeverTrail", *visual);
    racer->EnterFeverParticles = Placeholder("EnterFeverParticles", *visual);
    racer->MyBowler = &BuildBowler(*Placeholder("Bowler", *visual), *racer, *splineFollower);
    racer->boosterTrails = Placeholder("BoosterTrails", *visual);
    racer->m_RidingRootPosition = Child("RidingRoot", *visual);
    racer->CollectGliderEffects = Placeholder("CollectGliderEffects", *visual);
    AddBumpEffects(rigid, *body);
    AddRacerVisuals(*visual, *racer);
    return root;
}

engine::Prefab PlayerRacerPrefab() { return engine::Prefab("PlayerRacer", BuildPlayerRacer); }

void BuildPlayerControl() {
    engine::Object::Create("TouchManager")->AddComponent<TouchManager>();
    engine::Object* controlObject = engine::Object::Create("PlayerController");
    auto* player = controlObject->AddComponent<PlayerController>();
    player->Sensitivity = kSensitivity;
    player->Speed = kPlayerSpeed;
    player->ControlBringToCenterSpeed = kBringToCenterSpeed;
    player->ControlBringToCenterReaction = kBringToCenterReaction;
    player->JumpFlightArrow = Placeholder("JumpFlightArrow", *controlObject);
    engine::Object* racer = engine::Instantiate(PlayerRacerPrefab());
    player->characterController = racer->GetComponent<CharController>();
}

void SetContactTuning(CharsIteractionManager& contacts) {
    contacts.AccelerationCurve = kBumpAccelerationCurve;
    contacts.MaxAcceleration = kBumpMaxAcceleration;
    contacts.AccelerationDuration = kBumpAccelerationDuration;
    contacts.BrakingCurve = kBrakingCurve;
    contacts.MaxBraking = kMaxBraking;
    contacts.BrakingDuration = kBrakingDuration;
    contacts.BumpForceK = kBumpForceK;
    contacts.MinMaxBumpForce = kMinMaxBumpForce;
    contacts.BumpForceDecreasingK = kBumpForceDecreasingK;
}

}  // namespace content
