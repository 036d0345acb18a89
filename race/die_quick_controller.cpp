/*
 * Keeps a list of touched tubes while a coroutine moves the probe's body to the followed one at
 * each end of frame. Starting and stopping both empty the list, so no tube carries over from one
 * check to the next.
 */
#include "race/die_quick_controller.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "flow/base/tags.h"
#include "race/char_controller.h"

void DieQuickController::startChecking() {
    tubesInside.clear();
    StopCoroutine(TubeCheckingRoutineC);
    TubeCheckingRoutineC = StartCoroutine(TubeCheckingRoutine());
}

void DieQuickController::stopChecking() {
    checkingEnabled = false;
    StopCoroutine(TubeCheckingRoutineC);
    tubesInside.clear();
}

void DieQuickController::OnTriggerEnter(engine::Collider& other) {
    if (checkingEnabled && other.CompareTag(Tags::kTube)) tubesInside.emplace_back(&other.object());
}

void DieQuickController::OnTriggerExit(engine::Collider& other) {
    if (!checkingEnabled || !other.CompareTag(Tags::kTube)) return;
    // If checking starts at 10.0 s, an exit at 10.8 s is ignored and one at 11.2 s removes the
    // tube.
    if (engine::Time::time() - checkingEnabledTime <= kExitGraceSeconds) return;
    const engine::Ref<engine::Object> left(&other.object());
    const auto found = std::find(tubesInside.begin(), tubesInside.end(), left);
    // One entry goes per exit, so a tube listed twice stays listed until its second exit.
    if (found != tubesInside.end()) tubesInside.erase(found);
}

// The probe catches up with the body once the frame's moves are done.
engine::Routine DieQuickController::TubeCheckingRoutine() {
    checkingEnabled = true;
    checkingEnabledTime = engine::Time::time();
    for (;;) {
        co_await engine::EndOfFrame();
        if (charrigid) rb->MovePosition(charrigid->transform().position());
    }
}
