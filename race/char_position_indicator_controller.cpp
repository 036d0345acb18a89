#include "race/char_position_indicator_controller.h"

#include <cstdlib>

#include "engine/core/object.h"
#include "race/char_controller.h"
#include "race/player_controller.h"

namespace {

constexpr float kAboveBody = 0.2f;  // along the body's up axis

}  // namespace

void CharPositionIndicatorController::Awake() { m_PlayerController = PlayerController::Instance(); }

// Over the body, upright: the body's pitch and yaw without its roll on the tube wall.
void CharPositionIndicatorController::LateUpdate() {
    if (!charController || !charController->charRigidContainer) return;
    const engine::Transform& body = charController->charRigidContainer->transform();
    const engine::Vector3 angles = body.eulerAngles();
    transform().SetPositionAndRotation(body.position() + body.up() * kAboveBody,
                                       engine::Euler({angles.x, angles.y, 0.0f}));
}

void CharPositionIndicatorController::UpdatePosNum(int newPos) {
    text = "第" + std::to_string(newPos + 1) + "名";
    if (!placeLabel) return;
    placeLabel->object().SetActive(true);
    placeLabel->text = text;
}

void CharPositionIndicatorController::CheckTextVisibility() {
    if (!Container || !charController || !m_PlayerController) return;
    const int botPlace = charController->CurrentRacePos;
    const int playerPlace = m_PlayerController->currentRacePos;
    Container->SetActive(std::abs(botPlace - playerPlace) <= kVisiblePlaces);
}
