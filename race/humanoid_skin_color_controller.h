#pragma once
// Colours the default skins (shop items 0 and 1) from the racer's designer-set material sets; the other skins
// bring their own colours.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "race/body_renderer.h"

class CharVisualController;

struct HumanoidSkinMaterials {
    std::vector<engine::MaterialPtr> MaterialSet;  // the body renderer's slots in order
    engine::MaterialPtr HairMaterial;
};

class HumanoidSkinColorController : public engine::Component {
public:
    engine::Ref<BodyRenderer> bodyRenderer;
    std::vector<engine::Ref<engine::MeshRenderer>> femaleBraRenderers;
    engine::Ref<engine::MeshRenderer> femaleHairRenderer;

    // `itemIndex` is the shop item the skin belongs to.
    void InitSkin(const CharVisualController& visual, int itemIndex);

private:
    void ColorFemale(const HumanoidSkinMaterials& materials);
};
