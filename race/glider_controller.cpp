/*
 * Switches the glider model between its idle, open and close animator states and its effects on or
 * off, skipping any reference left unset.
 */
#include "race/glider_controller.h"

#include "engine/core/object.h"

void GliderController::Init() { Play("GliderIdle"); }

void GliderController::OpenGlider(bool enableEffects) {
    Play("GliderOpen");
    if (GliderEffects) GliderEffects->SetActive(enableEffects);
}

void GliderController::CloseGlider() {
    if (GliderEffects) GliderEffects->SetActive(false);
    Play("GliderClose");
}

void GliderController::Play(std::string_view state) {
    if (anim) anim->Play(state);
}
