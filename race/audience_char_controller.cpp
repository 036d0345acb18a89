/*
 * Draws a delay at start and one of two dances when it ends; the integer draw excludes 2.
 */
#include "race/audience_char_controller.h"

#include "engine/math/random.h"

void AudienceCharController::Start() {
    Invoke("startAnim", engine::Random::Range(0.0f, kMaxStartDelay), [this] { startAnim(); });
}

void AudienceCharController::startAnim() {
    if (animator) animator->Play(engine::Random::Range(0, 2) == 0 ? "Dance1" : "Dance2");
}
