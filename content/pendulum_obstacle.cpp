/*
 * Hangs a swinging ball from a fixed pivot at a chosen point of a tube piece's spline. AddPendulum
 * places the pivot from the spline sample, then puts the still parts on it and the moving parts on
 * a child that carries the controller. The meshes come from one shared PendulumLook.
 */
#include "content/pendulum_obstacle.h"

#include "content/furniture_parts.h"
#include "content/tube_piece.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/procedural_mesh.h"
#include "flow/base/tags.h"
#include "race/pendulum_obstacle_controller.h"

namespace content {

namespace {

using engine::Vector3;

constexpr float kAmplitude = 45.0f;  // degrees: the ball stays clear of the walls
constexpr float kLength = 10.0f;     // a swing of 2 pi seconds
constexpr float kPivotHeight = 1.0f;  // above the tube's centre line
// The drawn length only. The controller is given kLength instead, so changing one does not alter
// the other.
constexpr float kArm = 3.8f;
constexpr float kBallRadius = 0.9f;

struct PendulumLook {
    PartLook axle = Look(engine::ProceduralMesh::Box({2.0f * kTubeRadius, 0.35f, 0.35f}), {0.3f, 0.3f, 0.35f, 1.0f});
    PartLook hub = Look(engine::ProceduralMesh::Sphere(0.4f, 10), {0.95f, 0.85f, 0.2f, 1.0f});
    PartLook arm = Look(engine::ProceduralMesh::Cylinder(0.12f, kArm, 8), {0.75f, 0.75f, 0.8f, 1.0f});
    PartLook ball = Look(engine::ProceduralMesh::Sphere(kBallRadius, 12), {0.95f, 0.2f, 0.2f, 1.0f});
    PartLook band = Look(engine::ProceduralMesh::Torus(kBallRadius, 0.12f, 16, 6), {1.0f, 1.0f, 1.0f, 1.0f});
};

// Built once: every piece with a pendulum shares the meshes.
const PendulumLook& Looks() {
    static const PendulumLook looks;
    return looks;
}

}  // namespace

void AddPendulum(engine::Object& piece, const engine::Spline& spline, float fraction, float phase) {
    const PendulumLook& look = Looks();
    const engine::SplineSample sample = spline.Evaluate(fraction);
    engine::Object* pivot = engine::Object::Create("Pendulum", &piece);
    // The sample is in world space while the pivot is the piece's child, so the point is
    // converted. The piece must already stand where its spline says.
    pivot->transform().SetLocalPosition(piece.transform().InverseTransformPoint(sample.position + sample.up * kPivotHeight));
    // Undoes the piece's rotation to get a local one; the order of the product matters.
    pivot->transform().SetLocalRotation(glm::inverse(piece.transform().rotation()) * sample.rotation);
    MeshPart("Axle", *pivot, look.axle);
    MeshPart("Hub", *pivot, look.hub);

    // A separate child, so that the axle and hub stay still while the arm and ball turn about the
    // pivot.
    engine::Object* swing = engine::Object::Create("Swing", pivot);
    auto* pendulum = swing->AddComponent<PendulumObstacleController>();
    pendulum->amplitude = kAmplitude;
    pendulum->length = kLength;
    pendulum->startOffset = phase;
    // The cylinder is centred on its own origin, so half the arm's length down makes it run from
    // the pivot to -3.8.
    MeshPart("Arm", *swing, look.arm, {0.0f, -kArm * 0.5f, 0.0f});
    engine::Object* ball = MeshPart("Ball", *swing, look.ball, {0.0f, -kArm, 0.0f});
    MeshPart("Band", *ball, look.band, Vector3(0.0f), {90.0f, 0.0f, 0.0f});
    // Attached to the ball, so the contact volume swings with it.
    TriggerSphere(Tags::kPendulum, *ball, kBallRadius);
}

}  // namespace content
