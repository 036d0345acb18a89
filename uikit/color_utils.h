#pragma once
// Colour operations of the kit. The proportional forms give 8-bit colours, each channel rounded half to even; a
// channel outside 0..255 after scaling throws std::out_of_range, so inputs must lie within 0..1.

#include <span>

#include "engine/math/color.h"

namespace engine {
class Image;
}

namespace Pelmak::UI {

class ColorUtils {
public:
    // The colour `proportion` of the way from base to target, alpha 255; the inputs' alphas are not used.
    static engine::Color32 GetProportionalColor(engine::Color baseColor, engine::Color targetColor, float proportion);
    // The base colour with its alpha scaled by `proportion`.
    static engine::Color32 GetProportionalAlpha(engine::Color baseColor, float proportion);
    // (r, g, b) from the first three elements; alpha from the fourth when there are exactly four, else
    // `defaultAlpha`. Fewer than three elements throw std::invalid_argument.
    static engine::Color FromArray(std::span<const float> input, float defaultAlpha = 1.0f);
    // The image's alpha, colour unchanged; nothing without an image.
    static void SetImageTransparency(engine::Image* targetImage, float transparency);
};

}  // namespace Pelmak::UI
