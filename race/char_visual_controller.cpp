/*
 * Passes the racer's poses to the current figure and to the shark's "Fall" flag. Empty handles are
 * skipped, so a racer may lack a figure, a shark or a container. SetVisual swaps the figure handle
 * for that of the newly built skin, and later poses go there. Boosts also drive the camera, but
 * only for the player's racer.
 */
#include "race/char_visual_controller.h"

#include "engine/core/object.h"
#include "race/camera_controller.h"
#include "race/char_controller.h"
#include "race/character_visual_container.h"
#include "race/humanoid_controller.h"

void CharVisualController::Start() { m_CameraController = CameraController::Instance(); }

void CharVisualController::CharacterAnimationIdle() {
    if (humanoidController) humanoidController->Idle();
    SharkFall(false);
}

void CharVisualController::IdleAnimation() {
    if (humanoidController) humanoidController->IdleAnimation();
    SharkFall(false);
}

void CharVisualController::CharacterAnimationFall() {
    if (humanoidController) humanoidController->Fall();
    // The flag stays raised until a pose that passes false, so the shark leaves its fall with the
    // next such pose.
    SharkFall(true);
}

void CharVisualController::CharacterAnimationGlider() {
    if (humanoidController) humanoidController->Glider();
    SharkFall(false);
}

// The argument is ignored: a direct jump and any other play the same dive.
void CharVisualController::CharacterAnimationDiveJump(bool /*isdirectJump*/) {
    if (humanoidController) humanoidController->DiveJump();
    SharkFall(false);
}

void CharVisualController::CharacterAnimationSwim() {
    if (humanoidController) humanoidController->Swim();
    SharkFall(false);
}

void CharVisualController::CharacterAnimationIdleSwim() {
    if (humanoidController) humanoidController->IdleSwim();
    SharkFall(false);
}

void CharVisualController::CharacterAnimationStandUp(bool stars) {
    if (humanoidController) humanoidController->StandUp(stars);
    SharkFall(false);
}

void CharVisualController::CharacterAnimationSurf() {
    if (humanoidController) humanoidController->Surf();
}

// Every racer leans every frame: each handle is looked up once.
void CharVisualController::RollAnimation() {
    HumanoidController* figure = humanoidController.get();
    const CharController* racer = charController.get();
    if (figure && racer) figure->RollAnimation(racer->GetCurrentRot());
}

void CharVisualController::BoostAnimation() {
    if (humanoidController) humanoidController->BoostAnimation();
    // PlayerCamera gives null for a bot, so a bot's boost leaves the player's screen alone.
    if (CameraController* camera = PlayerCamera()) camera->CamSpeedParticles();
}

void CharVisualController::StopBoostAnimation() {
    if (humanoidController) humanoidController->StopBoostAnimation();
    if (CameraController* camera = PlayerCamera()) camera->StopCamSpeedParticles();
}

void CharVisualController::UpdateFirst3Effects(int newPos) {
    // Places count from 0 here: 0 shows the crown, 1 or 2 takes it off.
    if (humanoidController) humanoidController->ShowCrown(newPos == 0);
}

void CharVisualController::ShowShark() {
    sharkMode = true;
    if (characterVisualContainer) characterVisualContainer->ShowShark();
}

void CharVisualController::HideShark() {
    sharkMode = false;
    if (characterVisualContainer) characterVisualContainer->HideShark();
}

void CharVisualController::SharkKill() {
    if (characterVisualContainer) characterVisualContainer->SharkKill();
}

void CharVisualController::SetVisual(int skinindex, bool /*isPlayer*/) {
    // Keeps the number as asked, even where the container falls back to its first skin.
    skinIndex = skinindex;
    if (!characterVisualContainer) return;
    // Must precede SetSkin, which hands this link on to the new figure.
    characterVisualContainer->charVisualController = this;
    characterVisualContainer->SetSkin(skinIndex);
    // Read after SetSkin, which has dropped the old figure. If no new one was built the handle
    // becomes empty and later poses skip the figure.
    humanoidController = characterVisualContainer->humanoidController;
}

void CharVisualController::SharkFall(bool falling) {
    if (characterVisualContainer && characterVisualContainer->shark) {
        characterVisualContainer->shark->SetBool("Fall", falling);
    }
}

CameraController* CharVisualController::PlayerCamera() const {
    return charController && charController->IsPlayer() ? m_CameraController.get() : nullptr;
}
