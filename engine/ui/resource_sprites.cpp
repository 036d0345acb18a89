/*
 * Loads and decodes a packaged PNG into a sprite, falling back to a shared white texture when
 * either step fails.
 */
#include "engine/ui/resource_sprites.h"

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/resources.h"

namespace engine {

namespace {
constexpr int kPlaceholderSide = 8;
}  // namespace

SpritePtr ResourceSprites::Load(std::string_view folder, std::string_view name) {
    if (const auto bytes = Resources::LoadPNG(folder, name)) {
        // A failed decode falls through to the same warning as a missing file.
        if (auto image = Texture2D::Decode(*bytes)) return Sprite::Create(std::make_shared<Texture2D>(std::move(*image)));
    }
    Log::Warning("[ResourceSprites] no sprite \"{}\" in {}; drawing a placeholder", name, folder);
    return Placeholder();
}

SpritePtr ResourceSprites::Placeholder() {
    // Built on the first call and kept; each call wraps it in another sprite.
    static const TexturePtr texture =
        std::make_shared<Texture2D>(kPlaceholderSide, kPlaceholderSide, Color32(255, 255, 255, 255));
    return Sprite::Create(texture);
}

}  // namespace engine
