/*
 * Builds the racer's skin model under its own node and switches between it and the shark. SetSkin
 * removes the old model, creates the new one and finishes with the humanoid shown. Without a
 * shark, ShowShark and HideShark do nothing, so the humanoid's visibility stays as it was.
 */
#include "race/character_visual_container.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "race/char_visual_controller.h"
#include "race/humanoid_controller.h"

namespace {

const SkinTemplate* FindSkin(const SkinTemplates* skins, int skinIndex) {
    if (!skins || skins->empty()) return nullptr;
    // With five skins, 7 and -1 both fall back to entry 0; only a missing or empty list gives
    // null.
    const bool known = skinIndex >= 0 && skinIndex < static_cast<int>(skins->size());
    return &(*skins)[static_cast<std::size_t>(known ? skinIndex : 0)];
}

}  // namespace

void CharacterVisualContainer::SetSkin(int skinIndex) {
    DestroyOldSkin();
    const SkinTemplate* skin = FindSkin(skins.get(), skinIndex);
    if (!skin) return;
    engine::Object* model = engine::Instantiate(skin->SkinPrefab, &transform());
    if (!model) return;
    humanoidController = model->GetComponentInChildren<HumanoidController>(true);
    if (humanoidController) {
        humanoidController->charVisualController = charVisualController;
        humanoidController->InitSkin(skin->ItemIndex);
    }
    HideShark();
}

// With a shark model every other child is the old skin; without one the skin is the first child.
void CharacterVisualContainer::DestroyOldSkin() {
    engine::Transform& root = transform();
    engine::Object* sharkObject = shark ? &shark->object() : nullptr;
    // Counts down so that a removed child cannot shift the ones still to be visited.
    for (int i = root.childCount() - 1; i >= 0; --i) {
        engine::Object& child = root.GetChild(i).object();
        if (sharkObject ? &child != sharkObject : i == 0) engine::Destroy(&child);
    }
    // Cleared here because SetSkin may return early, which would otherwise leave a handle to the
    // destroyed figure.
    humanoidController = nullptr;
}

void CharacterVisualContainer::ShowShark() {
    if (!shark) return;
    ShowHumanoid(false);
    shark->object().SetActive(true);
}

void CharacterVisualContainer::HideShark() {
    if (!shark) return;
    shark->object().SetActive(false);
    ShowHumanoid(true);
}

void CharacterVisualContainer::SharkKill() {
    if (biteEffect) biteEffect->Play();
    if (shark) shark->SetTrigger("Bite");
}

void CharacterVisualContainer::ShowHumanoid(bool visible) {
    if (humanoidController) humanoidController->object().SetActive(visible);
}
