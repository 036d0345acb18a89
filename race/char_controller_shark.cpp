// Shark mode: for a while the racer is a shark that eats the racers it catches. What it looks like comes with the
// racer's visuals.

#include "engine/time/routine.h"
#include "race/char_controller.h"
#include "race/char_visual_controller.h"

void CharController::StartSharkMode() {
    m_SharkModeEnabled = true;
    if (charVisualController) charVisualController->ShowShark();
    StopCoroutine(SharkTimerC);
    SharkTimerC = StartCoroutine(SharkTimer());
}

void CharController::StopSharkMode() {
    m_SharkModeEnabled = false;
    if (charVisualController) charVisualController->HideShark();
    StopCoroutine(SharkTimerC);
}

void CharController::SharkKill(CharController& victim) {
    ++KilledAmount;
    if (killedCallback) killedCallback(&victim);
    if (charVisualController) charVisualController->SharkKill();
}

void CharController::SharkBoostAtStart() {
    if (!activateSharkAtStart) return;
    activateSharkAtStart = false;
    StartSharkMode();
}

// A new shark run restarts the timer, so an earlier run's end never cuts it short.
engine::Routine CharController::SharkTimer() {
    co_await engine::WaitSeconds(sharkTimeLimit);
    StopSharkMode();
}
