/*
 * Plays the duck's reaction to a hit and sets the duck up for the next one. CollectPoolCollectable
 * turns the contact volume off and starts a routine that moves the duck in fixed steps;
 * InitCollectable stops that routine, turns the volume back on and puts the duck at a random spot.
 * Both work through one routine handle, so a new dive replaces a running one.
 */
#include "race/pool_floating_collectable_controller.h"

#include "engine/core/object.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/math/vector_math.h"
#include "engine/physics/sphere_collider.h"
#include "engine/time/time.h"
#include "race/char_controller.h"
#include "race/player_controller.h"

namespace {

// The cubic ease in and out on each axis.
engine::Vector3 SmoothStep(engine::Vector3 from, engine::Vector3 to, float t) {
    return {engine::Mathf::SmoothStep(from.x, to.x, t), engine::Mathf::SmoothStep(from.y, to.y, t),
            engine::Mathf::SmoothStep(from.z, to.z, t)};
}

}  // namespace

void PoolFloatingCollectableController::Awake() { m_PlayerController = PlayerController::Instance(); }

void PoolFloatingCollectableController::CollectPoolCollectable() {
    if (SphereCollider) SphereCollider->SetEnabled(false);
    StopCoroutine(CollectAnimationsRoutineC);
    CollectAnimationsRoutineC = StartCoroutine(CollectAnimationsRoutine());
}

void PoolFloatingCollectableController::InitCollectable() {
    // Stopped before the duck is placed, or a running dive would pull it back to its old path.
    StopCoroutine(CollectAnimationsRoutineC);
    if (SphereCollider) SphereCollider->SetEnabled(true);
    if (!collectableContainer) return;
    collectableContainer->SetActive(true);
    collectableContainer->transform().SetLocalEulerAngles(engine::Vectors::zero);
    Reposition();
}

void PoolFloatingCollectableController::Reposition() {
    // XZRanges of (3, 5) give x from -3 to 3 and z from 0 to 5.
    const float x = engine::Random::Range(-XZRanges.x, XZRanges.x);
    const float z = engine::Random::Range(0.0f, XZRanges.y);
    collectableContainer->transform().SetLocalPosition({x, 0.0f, z});
}

void PoolFloatingCollectableController::Pitch(float degreesPerSecond) {
    engine::Transform& duck = collectableContainer->transform();
    engine::Vector3 angles = duck.localEulerAngles();
    angles.x += degreesPerSecond * engine::Time::fixedDeltaTime();
    duck.SetLocalEulerAngles(angles);
}

engine::Routine PoolFloatingCollectableController::CollectAnimationsRoutine() {
    if (!collectableContainer) co_return;
    engine::Transform& duck = collectableContainer->transform();
    const engine::Vector3 start = duck.position();
    // Stays zero when no player or racer body is found, and the duck then dives straight down.
    engine::Vector3 heading = engine::Vectors::zero;
    const PlayerController* player = m_PlayerController.get();
    if (const CharController* racer = player ? player->characterController.get() : nullptr) {
        if (racer->charRigidContainer) heading = racer->charRigidContainer->transform().forward();
    }
    // The heading is flattened but not renormalised: (0, -0.8, 0.6) carries the duck 1.2 units
    // forward, not 2, and 10 down.
    const engine::Vector3 end =
        start - engine::Vector3(0.0f, kDiveDepth, 0.0f) + engine::Vector3(heading.x, 0.0f, heading.z) * kDiveReach;

    const float diveStart = engine::Time::fixedTime();
    for (float t = 0.0f; t < 1.0f;) {
        co_await engine::NextFixedStep();
        t = (engine::Time::fixedTime() - diveStart) / kDiveSeconds;
        duck.SetPosition(SmoothStep(start, end, t));
        Pitch(kDivePitchSpeed);
    }
    co_await engine::WaitSeconds(kPauseSeconds);

    // Measured from start, not end: from height 0 the duck dives to -10 and rises to -2, drifting
    // back over the spot where it was hit.
    const engine::Vector3 rest = start - engine::Vector3(0.0f, kRestDepth, 0.0f);
    const float riseStart = engine::Time::fixedTime();
    for (float t = 0.0f; t < 1.0f;) {
        co_await engine::NextFixedStep();
        t = (engine::Time::fixedTime() - riseStart) / kRiseSeconds;
        duck.SetPosition(engine::Lerp(end, rest, t));
        Pitch(kRisePitchSpeed);
    }
}
