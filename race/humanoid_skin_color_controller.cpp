/*
 * Picks a material set for the racer, the player's own or a random bot one, and puts it on the
 * body; the female skin also gets hair and bra materials. With no set or no body renderer the skin
 * stays as it was.
 */
#include "race/humanoid_skin_color_controller.h"

#include "engine/math/random.h"
#include "race/char_controller.h"
#include "race/char_visual_controller.h"

namespace {

constexpr int kDefaultItem = 0;
constexpr int kFemaleItem = 1;
constexpr std::size_t kHairSlot = 2;

const HumanoidSkinMaterials* ChooseMaterials(const CharVisualController& visual) {
    if (visual.charController && visual.charController->IsPlayer()) return &visual.PlayerMaterials;
    if (visual.BotMaterials.empty()) return nullptr;
    // Drawn afresh on each call, so setting up the same bot twice can change its colours. With 3
    // sets the index is 0, 1 or 2.
    return &visual.BotMaterials[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(visual.BotMaterials.size())))];
}

}  // namespace

void HumanoidSkinColorController::InitSkin(const CharVisualController& visual, int itemIndex) {
    if (itemIndex != kDefaultItem && itemIndex != kFemaleItem) return;
    const HumanoidSkinMaterials* materials = ChooseMaterials(visual);
    if (!materials || !bodyRenderer) return;
    if (itemIndex == kDefaultItem) {
        bodyRenderer->SetMaterials(materials->MaterialSet);
    } else {
        ColorFemale(*materials);
    }
}

// The hair goes into a copy of the set: the designer's set is shared by every racer and every set-up.
void HumanoidSkinColorController::ColorFemale(const HumanoidSkinMaterials& materials) {
    const std::vector<engine::MaterialPtr>& set = materials.MaterialSet;
    std::vector<engine::MaterialPtr> withHair = set;
    // A set A, B, C, D becomes A, B, hair, C, D; the min puts the hair last in a set shorter than
    // two.
    withHair.insert(withHair.begin() + static_cast<std::ptrdiff_t>(std::min(kHairSlot, withHair.size())),
                    materials.HairMaterial);
    bodyRenderer->SetMaterials(withHair);
    // Reads the unshifted set: index 2 is C here, but the hair in the copy.
    if (set.size() > kHairSlot) {
        for (const auto& bra : femaleBraRenderers) {
            if (bra) bra->SetSharedMaterial(set[kHairSlot]);
        }
    }
    if (femaleHairRenderer) femaleHairRenderer->SetSharedMaterial(materials.HairMaterial);
}
