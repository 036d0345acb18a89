#include "race/camera_controller.h"

#include <algorithm>

#include "flow/base/optional_object.h"

void CameraController::InitCamera() {
    m_Shot = Shot::Menu;
    HideLights();
}

void CameraController::StartCamera() {
    m_Shot = Shot::Start;
    LightLamps(0);
    SetActiveIfPresent(m_StartLights, true);
}

void CameraController::ShowSecLeft(int secondsLeft) {
    const int lamps = static_cast<int>(m_Lamps.size());
    LightLamps(secondsLeft <= 0 ? lamps : std::clamp(lamps + 1 - secondsLeft, 0, lamps));
    if (secondsLeft <= 0) m_Shot = Shot::Race;
}

void CameraController::HideLights() { SetActiveIfPresent(m_StartLights, false); }

void CameraController::ShowWaterOverlay(bool shown) { SetActiveIfPresent(m_WaterOverlay, shown); }

void CameraController::ReplayRaceCompletedParticle(bool shown) {
    SetActiveIfPresent(m_RaceCompletedParticle, false);
    SetActiveIfPresent(m_RaceCompletedParticle, shown);
}

void CameraController::GameOverCamera() { m_Shot = Shot::GameOver; }

void CameraController::ResetRotation() { m_Shot = Shot::Race; }

void CameraController::Reset() { m_Shot = Shot::Menu; }

void CameraController::LightLamps(int count) {
    for (std::size_t i = 0; i < m_Lamps.size(); ++i) SetActiveIfPresent(m_Lamps[i], static_cast<int>(i) < count);
}
