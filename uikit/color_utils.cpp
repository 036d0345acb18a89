/*
 * Mixes and scales colours as floats and turns the results into bytes through one checked
 * conversion. The array and image helpers keep floats and do no range check.
 */
#include "uikit/color_utils.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/ui/image.h"

namespace Pelmak::UI {

namespace {

// The nearest byte, a half to the even one.
std::uint8_t Channel(float value) {
    const float rounded = std::nearbyint(value * 255.0f);
    // The test is negated so that NaN, which fails both comparisons, throws too. It looks at the
    // rounded value, so 1.001 gives 255 and passes.
    if (!(rounded >= 0.0f && rounded <= 255.0f)) {
        throw std::out_of_range("colour channel " + std::to_string(value) + " is outside 0..1");
    }
    return static_cast<std::uint8_t>(rounded);
}

}  // namespace

engine::Color32 ColorUtils::GetProportionalColor(engine::Color baseColor, engine::Color targetColor, float proportion) {
    // Halfway from 0.2 to 0.6 is 0.4, which becomes 102. The proportion itself is not clamped.
    auto mix = [proportion](float from, float to) { return Channel(from + (to - from) * proportion); };
    return {mix(baseColor.r, targetColor.r), mix(baseColor.g, targetColor.g), mix(baseColor.b, targetColor.b), 255};
}

engine::Color32 ColorUtils::GetProportionalAlpha(engine::Color baseColor, float proportion) {
    return {Channel(baseColor.r), Channel(baseColor.g), Channel(baseColor.b), Channel(baseColor.a * proportion)};
}

engine::Color ColorUtils::FromArray(std::span<const float> input, float defaultAlpha) {
    if (input.size() < 3) {
        throw std::invalid_argument("a colour needs 3 or 4 elements, not " + std::to_string(input.size()));
    }
    // Five or more elements also take the default alpha.
    return {input[0], input[1], input[2], input.size() == 4 ? input[3] : defaultAlpha};
}

void ColorUtils::SetImageTransparency(engine::Image* targetImage, float transparency) {
    if (!targetImage) return;
    engine::Color color = targetImage->color();
    color.a = transparency;
    targetImage->SetColor(color);
}

}  // namespace Pelmak::UI
