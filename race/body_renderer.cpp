/*
 * Hands a slot's material to its renderers and reads it back from the first one alone.
 */
#include "race/body_renderer.h"

std::vector<engine::MaterialPtr> BodyRenderer::materials() const {
    std::vector<engine::MaterialPtr> result;
    result.reserve(slots.size());
    for (const auto& parts : slots) {
        engine::MeshRenderer* first = parts.empty() ? nullptr : parts.front().get();
        // An empty slot yields null, so later slots keep their index.
        result.push_back(first ? first->sharedMaterial() : nullptr);
    }
    return result;
}

void BodyRenderer::SetMaterials(const std::vector<engine::MaterialPtr>& materials) {
    // With three materials and five slots, slots 3 and 4 are left alone.
    const std::size_t count = std::min(materials.size(), slots.size());
    for (std::size_t slot = 0; slot < count; ++slot) {
        for (const auto& part : slots[slot]) {
            if (part) part->SetSharedMaterial(materials[slot]);
        }
    }
}
