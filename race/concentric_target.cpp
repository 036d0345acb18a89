/*
 * Scores a landing by dropping a ray from the racer and taking the first ring, in order of
 * priority, that holds the hit point. Awake sorts a copy of the designer's rings, and scoring and
 * label display both work from that copy. Start supplies the height reported with each landing, so
 * a score asked for earlier reports height 0.
 */
#include "race/concentric_target.h"

#include <algorithm>
#include <string>

#include "engine/core/object.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "flow/base/tags.h"
#include "race/camera_utils.h"

namespace {

float HorizontalDistance(engine::Vector3 a, engine::Vector3 b) {
    return glm::length(engine::Vector2(a.x - b.x, a.z - b.z));
}

}  // namespace

void ConcentricTarget::Awake() {
    orderedScoreRings = scoreRings;
    // The sort is stable, so rings of equal priority keep the designer's order and the earlier one
    // wins where they overlap.
    std::stable_sort(orderedScoreRings.begin(), orderedScoreRings.end(),
                     [](const ScoreRing& a, const ScoreRing& b) { return a.Priority > b.Priority; });
    for (const ScoreRing& ring : orderedScoreRings) {
        for (const auto& label : ring.Labels) {
            if (label) label->SetText(std::to_string(ring.Score));
        }
    }
}

int ConcentricTarget::CalculateScore(const engine::Object& character, engine::Vector3& hitPosition) const {
    const engine::Vector3 at = character.transform().position();
    // Filled in before the checks, so a miss still hands back the racer's own x and z at the
    // target's top.
    hitPosition = {at.x, topPositionY, at.z};
    if (character.tag() != Tags::kCharacter) return kMissScore;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(at, engine::Vector3(0.0f, -1.0f, 0.0f), hit)) return kMissScore;
    const ScoreRing* ring = RingUnder(hit.point);
    if (!ring) return kMissScore;
    hitPosition = {hit.point.x, topPositionY, hit.point.z};
    return ring->Score;
}

// A point on a ring's edge lies outside it.
const ConcentricTarget::ScoreRing* ConcentricTarget::RingUnder(engine::Vector3 point) const {
    const float scale = transform().localScale().x;
    for (const ScoreRing& ring : orderedScoreRings) {
        const engine::Vector3 centre = transform().TransformPoint(ring.LocalPosition);
        // With an x scale of 2, a point 3 units from the shared centre of rings of radius 1 and 4
        // fails the first (3 < 2) and lies in the second (3 < 8).
        if (HorizontalDistance(point, centre) < scale * ring.Radius) return &ring;
    }
    return nullptr;
}

// The mesh collider has its shape, and so its bounds, once it has joined the simulation.
void ConcentricTarget::Start() {
    if (const auto* mesh = object().GetComponentInChildren<engine::MeshCollider>(true)) {
        topPositionY = mesh->bounds().max().y;
    }
}

void ConcentricTarget::Update() {
    // The search repeats each frame until a main camera turns up, then the same object is used
    // from there on.
    if (!hasCamera) {
        engine::Transform* camera = nullptr;
        if (!CameraUtils::TryGetMainCameraTransform(camera)) return;
        mainCameraTransform = &camera->object();
        hasCamera = true;
    }
    if (!mainCameraTransform) return;
    const float distance = HorizontalDistance(mainCameraTransform->transform().position(), transform().position());
    ShowLabels(distance * distance < hideDistance * hideDistance);
}

void ConcentricTarget::ShowLabels(bool visible) {
    for (const ScoreRing& ring : orderedScoreRings) {
        for (const auto& label : ring.Labels) {
            if (!label) continue;
            if (visible) {
                label->Show();
            } else {
                label->Hide();
            }
        }
    }
}
