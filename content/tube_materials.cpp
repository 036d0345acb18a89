#include "content/tube_materials.h"

#include "engine/math/color.h"

namespace content {

namespace {

engine::MaterialPtr Colored(engine::Color color) {
    auto material = std::make_shared<engine::Material>();
    material->SetColor(color);
    return material;
}

}  // namespace

// Index 4 is the colour of the first two races.
const std::vector<engine::MaterialPtr>& TubeMaterials() {
    static const std::vector<engine::MaterialPtr> materials{
        Colored({0.20f, 0.60f, 1.00f, 1.0f}),  // sky blue
        Colored({1.00f, 0.55f, 0.10f, 1.0f}),  // orange
        Colored({0.30f, 0.85f, 0.40f, 1.0f}),  // green
        Colored({1.00f, 0.40f, 0.70f, 1.0f}),  // pink
        Colored({0.10f, 0.80f, 0.80f, 1.0f}),  // turquoise
    };
    return materials;
}

const engine::MaterialPtr& SpaceTubeMaterial() {
    static const engine::MaterialPtr material = Colored({0.45f, 0.30f, 0.90f, 1.0f});
    return material;
}

const engine::MaterialPtr& BoosterTubeMaterial() {
    static const engine::MaterialPtr material = Colored({1.00f, 0.85f, 0.10f, 1.0f});
    return material;
}

const engine::MaterialPtr& BrakeTubeMaterial() {
    static const engine::MaterialPtr material = Colored({0.90f, 0.15f, 0.15f, 1.0f});
    return material;
}

}  // namespace content
