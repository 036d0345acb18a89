#pragma once
// The figure's body as one renderer with a list of materials: slot i colours every part of the body that the
// skin marks as part i (skin, suit, hair, shorts...). The engine's renderers wear one material each, so the body
// keeps the part renderers of each slot and hands them their slot's material.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

class BodyRenderer : public engine::Component {
public:
    // Designer-set: the part renderers of each material slot.
    std::vector<std::vector<engine::Ref<engine::MeshRenderer>>> slots;

    // The materials of the slots in order; a slot beyond the list keeps its material.
    std::vector<engine::MaterialPtr> materials() const;
    void SetMaterials(const std::vector<engine::MaterialPtr>& materials);
};
