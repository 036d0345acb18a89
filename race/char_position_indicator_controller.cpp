#include "race/char_position_indicator_controller.h"

#include <cstdlib>

#include "engine/core/object.h"
#include "race/char_controller.h"
#include "race/player_controller.h"

namespace {

constexpr float kAboveBody = 0.2f;  // along the body's up axis

}  // namespace

void CharPositionIndicatorController::Awake() { m_PlayerController = PlayerController::Instance(); }

// Over the body, upright: the body's pitch and yaw without its roll on the tube wall. The body keeps the angles
// read here for its next follow step, which reads its roll.
void CharPositionIndicatorController::LateUpdate() {
    if (!charController || !charController->charRigidContainer) return;
    const engine::Transform& body = charController->charRigidContainer->transform();
    const engine::Vector3 angles = body.eulerAngles();
    transform().SetPositionAndRotation(body.position() + body.up() * kAboveBody,
                                       engine::Euler(angles.x, angles.y, 0.0f));
}

void CharPositionIndicatorController::UpdatePosNum(int newPos) {
    text = "第" + std::to_string(newPos + 1) + "名";
    if (!placeLabel) return;
    placeLabel->object().SetActive(true);
    placeLabel->text = text;
}

void CharPositionIndicatorController::ShowName(const std::string& name, const engine::SpritePtr& flagImage) {
    if (nickname) nickname->text = name;
    if (nickname2) nickname2->text = name;
    if (flag && flagImage) flag->material()->SetMainTexture(flagImage->texture);
}

// The player's controller may be made after the bots.
void CharPositionIndicatorController::CheckTextVisibility() {
    if (!m_PlayerController) m_PlayerController = PlayerController::Instance();
    if (!Container || !charController || !m_PlayerController) return;
    const int botPlace = charController->CurrentRacePos;
    const int playerPlace = m_PlayerController->currentRacePos;
    Container->SetActive(std::abs(botPlace - playerPlace) <= kVisiblePlaces);
}
