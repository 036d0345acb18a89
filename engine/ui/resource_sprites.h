#pragma once
// Sprites packaged as PNG files under Data/Resources/<folder>/, named without the extension.

#include <string_view>

#include "engine/ui/sprite.h"

namespace engine {

class ResourceSprites {
public:
    // The whole image as a sprite. A name that is missing, leaves its folder or is not an image gives a small
    // white placeholder and a warning, so callers never divide by a null sprite's size.
    static SpritePtr Load(std::string_view folder, std::string_view name);
    // The placeholder itself: one texture shared by every caller.
    static SpritePtr Placeholder();
};

}  // namespace engine
