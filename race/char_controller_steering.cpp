// Steering: on the tube the owner sets the roll; in the air its roll change steers the flight.

#include <cassert>
#include <cmath>

#include "engine/math/mathf.h"
#include "race/char_controller.h"
#include "race/char_rigid_controller.h"

void CharController::ControlCharacter(float rot, float totalDeltaTouch, bool selfJump) {
    charRigidController->doGlider = false;
    switch (characterStatus) {
        case CharacterStatus::OnTube: SetCurrentRot(rot, selfJump); break;
        case CharacterStatus::TrampolineJump: charRigidController->ControlInTrampAir(totalDeltaTouch); break;
        case CharacterStatus::ControlJumped: AirControl(totalDeltaTouch); break;
        case CharacterStatus::CutTubeJumped:
            if (IsPlayer()) AirControl(totalDeltaTouch);
            break;
        case CharacterStatus::BumpedJump: break;
    }
}

// The roll is not clamped: the tube's edge is the only limit, and a roll past it takes the racer off the slide.
// It is folded so that the water term and the pose never see a roll the long way round.
void CharController::SetCurrentRot(float rot, bool /*selfJump*/) {
    currRot = FoldRoll(rot);
    UpdateWaterSpeed();
}

float CharController::FoldRoll(float degrees) {
    const float folded = engine::Mathf::Repeat(degrees + 180.0f, 360.0f) - 180.0f;
    return folded <= -180.0f ? 180.0f : folded;
}

// The water carries the player fastest at the bottom of the tube (minWaterSpeed + maxWaterSpeed), down to
// minWaterSpeed at MaxControlRotation and lower beyond; a bot's term stays 0.
void CharController::UpdateWaterSpeed() {
    if (!IsPlayer()) return;
    assert(MaxControlRotation > 0.0f && "the water term divides by the designer's largest control roll");
    const float k = 1.0f - std::abs(currRot) / MaxControlRotation;
    CurrentControlWaterSpeed = minWaterSpeed + maxWaterSpeed * k;
}

void CharController::AirControl(float totalDeltaTouch) { charRigidController->AirControl(totalDeltaTouch); }
