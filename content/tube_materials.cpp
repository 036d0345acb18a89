#include "content/tube_materials.h"

#include <algorithm>
#include <cmath>

#include "engine/math/color.h"

namespace content {

namespace {

// The tube's surface pattern, multiplied by each tube colour. Across the slide (u, 0 at one lip, 1 at the other)
// the bottom is shaded darker than the walls, as a hollow is, with lane stripes that converge along the bends and
// a bright lip at each edge; along it (v, one repeat per arc length) a soft seam band shows the speed.
constexpr int kPatternWidth = 64;
constexpr int kPatternHeight = 8;
constexpr int kStripes = 8;            // lanes across the slide
constexpr float kBottomShade = 0.70f;  // brightness at the bottom of the hollow
constexpr float kStripeShade = 0.80f;  // a lane stripe darkens by this factor
constexpr float kLipWidth = 0.045f;    // of the slide's width, at each edge
constexpr float kLipShade = 0.60f;     // the groove just inside the lip
constexpr float kSeamShade = 0.88f;    // the band along the slide

float Brightness(int column, int row) {
    const float u = (static_cast<float>(column) + 0.5f) / kPatternWidth;
    const float fromBottom = std::abs(2.0f * u - 1.0f);
    float brightness = kBottomShade + (1.0f - kBottomShade) * std::sqrt(fromBottom);
    if (column % (kPatternWidth / kStripes) == 0) brightness *= kStripeShade;
    const float edge = std::min(u, 1.0f - u);
    if (edge < kLipWidth) brightness = 1.0f;
    else if (edge < kLipWidth * 2.0f) brightness *= kLipShade;
    if (row == 0) brightness *= kSeamShade;
    return std::clamp(brightness, 0.0f, 1.0f);
}

engine::TexturePtr TubePattern() {
    static const engine::TexturePtr pattern = [] {
        auto texture = std::make_shared<engine::Texture2D>(kPatternWidth, kPatternHeight);
        for (int y = 0; y < kPatternHeight; ++y) {
            for (int x = 0; x < kPatternWidth; ++x) {
                const auto level = static_cast<std::uint8_t>(std::lround(Brightness(x, y) * 255.0f));
                texture->SetPixel(x, y, engine::Color32(level, level, level, 255));
            }
        }
        texture->wrapMode = engine::WrapMode2D::Repeat;
        return texture;
    }();
    return pattern;
}

engine::MaterialPtr Colored(engine::Color color) {
    auto material = std::make_shared<engine::Material>();
    material->SetColor(color);
    material->SetMainTexture(TubePattern());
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
