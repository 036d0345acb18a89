/*
 * Swaps the materials of two lights as a countdown runs. Awake remembers the unlit materials,
 * ShowSecLeft puts in the active ones, and OnGameStarted restores the remembered ones for the next
 * race.
 */
#include "flow/racing_lights_controller.h"

#include "engine/core/object.h"

void RacingLightsController::Awake() {
    // Must be read before any light is switched on, or the active material would be remembered as
    // the unlit one.
    if (FirstCircleRenderer) m_FirstCircleUnlitMat = FirstCircleRenderer->sharedMaterial();
    if (SecondCircleRenderer) m_SecondCircleUnlitMat = SecondCircleRenderer->sharedMaterial();
}

void RacingLightsController::ShowSecLeft(int secLeft) {
    // One second left lights the first circle and zero the second; other values change nothing, so
    // a lit circle stays lit.
    if (secLeft == 1 && FirstCircleRenderer) FirstCircleRenderer->SetSharedMaterial(FirstCircleActiveMat);
    if (secLeft == 0 && SecondCircleRenderer) SecondCircleRenderer->SetSharedMaterial(SecondCircleActiveMat);
}

void RacingLightsController::Hide() { object().SetActive(false); }

void RacingLightsController::OnGameStarted() {
    object().SetActive(true);
    if (FirstCircleRenderer) FirstCircleRenderer->SetSharedMaterial(m_FirstCircleUnlitMat);
    if (SecondCircleRenderer) SecondCircleRenderer->SetSharedMaterial(m_SecondCircleUnlitMat);
}

void RacingLightsController::OnAnimationEnded() { Hide(); }
