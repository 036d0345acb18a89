#include "race/booster_controller.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"

void BoosterController::Boost() {
    if (auto* animator = GetComponentInChildren<engine::Animator>()) animator->Play("Boost", 0.0f);
}
