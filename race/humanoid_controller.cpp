/*
 * Turns the racer's movement calls into flags on the skin's animator. Each call clears the flags
 * that would compete with its own, and flags it does not name keep their value, so the result
 * depends on what was set before. All flag changes pass over a missing animator.
 */
#include "race/humanoid_controller.h"

#include "engine/core/object.h"
#include "race/char_visual_controller.h"
#include "race/humanoid_skin_color_controller.h"

// Resets the flags first, then plays the idle state directly instead of leaving the change to the
// flags; the stars go off here too.
void HumanoidController::Idle() {
    IdleAnimation();
    if (HeadStarEffects) HeadStarEffects->SetActive(false);
    if (animator) animator->Play("idle");
}

// Also gives the lean back to RollAnimation, in case a boost had taken it.
void HumanoidController::IdleAnimation() {
    RollAnimationEnabled = true;
    SetAll({"fall", "left", "center", "right", "boost", "standup", "diveJump", "swim", "idleSwim", "glider", "surf"},
           false);
    Set("idle", true);
}

void HumanoidController::Fall() {
    SetAll({"idle", "left", "center", "right", "boost", "glider"}, false);
    Set("fall", true);
}

void HumanoidController::Glider() {
    Set("fall", false);
    Set("glider", true);
}

void HumanoidController::DiveJump() {
    SetAll({"idle", "left", "center", "right", "boost", "fall"}, false);
    Set("diveJump", true);
    Set("swim", false);
}

void HumanoidController::Swim() {
    SetAll({"diveJump", "idleSwim"}, false);
    Set("swim", true);
}

void HumanoidController::IdleSwim() {
    Set("swim", false);
    Set("idleSwim", true);
}

// Passing false leaves stars that are already showing as they are; in this class only Idle hides
// them.
void HumanoidController::StandUp(bool stars) {
    if (animator) animator->SetTrigger("standup");
    if (stars && HeadStarEffects) HeadStarEffects->SetActive(true);
}

void HumanoidController::Surf() {
    Set("idle", false);
    Set("surf", true);
}

void HumanoidController::RollAnimation(float rot) {
    if (!RollAnimationEnabled) return;
    engine::Animator* figure = animator.get();  // one look for the three flags: this runs every frame
    if (!figure) return;
    // The limits belong to the leans, so exactly one flag is true for an ordinary angle: 20 leans
    // right, -20 leans left, 19.9 is centre.
    figure->SetBool(m_Right, rot >= kLeanRoll);
    figure->SetBool(m_Left, rot <= -kLeanRoll);
    figure->SetBool(m_Center, rot > -kLeanRoll && rot < kLeanRoll);
}

void HumanoidController::BoostAnimation() {
    // Without this, the next RollAnimation call would set a lean flag again during the boost.
    RollAnimationEnabled = false;
    Set("boost", true);
    SetAll({"fall", "center", "left", "right", "idle"}, false);
}

void HumanoidController::StopBoostAnimation() {
    RollAnimationEnabled = true;
    Set("boost", false);
}

void HumanoidController::PresentItemInShop() {
    if (animator) animator->Play("presentItem");
}

void HumanoidController::ShowCrown(bool visible) {
    if (Crown) Crown->SetActive(visible);
}

void HumanoidController::InitSkin(int itemIndex) {
    if (humanoidSkinColorController && charVisualController) {
        humanoidSkinColorController->InitSkin(*charVisualController, itemIndex);
    }
}

void HumanoidController::SetOldFallingAnim() {
    if (animator && oldAnimatorController) animator->SetController(oldAnimatorController);
}

void HumanoidController::Set(std::string_view name, bool value) {
    if (animator) animator->SetBool(name, value);
}

void HumanoidController::SetAll(std::initializer_list<std::string_view> names, bool value) {
    for (std::string_view name : names) Set(name, value);
}
