#pragma once
// The one texture every glyph of a font is drawn into: white, coverage in alpha, glyphs packed in shelves.
// When it is full it doubles in height. Pixels already placed keep their place, but every normalised texture
// coordinate changes with the height, so each growth bumps generation().

#include <cstdint>
#include <optional>
#include <span>

#include "engine/math/math.h"
#include "engine/render/texture2d.h"
#include "engine/text/shelf_packer.h"

namespace engine {

class GlyphAtlas {
public:
    static constexpr int kWidth = 1024;
    static constexpr int kInitialHeight = 512;

    GlyphAtlas();

    // Copies a width x height coverage bitmap (rows from the top) in; nothing when it does not fit even after
    // growing to the largest texture allowed.
    std::optional<PackedRect> Add(int width, int height, std::span<const std::uint8_t> coverage);

    // Texture coordinates of a placed rectangle's corners (v down from the top) at the current size.
    Vector2 UvMin(const PackedRect& rect) const;
    Vector2 UvMax(const PackedRect& rect) const;

    const TexturePtr& texture() const { return m_Texture; }
    std::uint64_t generation() const { return m_Generation; }

private:
    std::optional<PackedRect> Place(int width, int height);
    bool Grow();
    void Blit(const PackedRect& rect, std::span<const std::uint8_t> coverage);

    TexturePtr m_Texture;
    ShelfPacker m_Packer;
    std::uint64_t m_Generation = 0;
};

}  // namespace engine
