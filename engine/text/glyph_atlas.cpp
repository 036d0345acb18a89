#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cassert>
#include <vector>

namespace engine {
namespace {

// Transparent white, so bilinear filtering at a glyph's edge fades its alpha without darkening its colour.
constexpr Color32 kEmpty(255, 255, 255, 0);
// A transparent column and row after each glyph keep filtering from picking up its neighbours.
constexpr int kGap = 1;

}  // namespace

GlyphAtlas::GlyphAtlas()
    : m_Texture(std::make_shared<Texture2D>(kWidth, kInitialHeight, kEmpty)), m_Packer(kWidth, kInitialHeight) {}

std::optional<PackedRect> GlyphAtlas::Add(int width, int height, std::span<const std::uint8_t> coverage) {
    assert(coverage.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    std::optional<PackedRect> placed = Place(width, height);
    if (!placed) return std::nullopt;
    Blit(*placed, coverage);
    m_Texture->MarkRowsChanged(placed->y, placed->height);
    return placed;
}

Vector2 GlyphAtlas::UvMin(const PackedRect& rect) const {
    return {static_cast<float>(rect.x) / static_cast<float>(m_Texture->width()),
            static_cast<float>(rect.y) / static_cast<float>(m_Texture->height())};
}

Vector2 GlyphAtlas::UvMax(const PackedRect& rect) const {
    return {static_cast<float>(rect.x + rect.width) / static_cast<float>(m_Texture->width()),
            static_cast<float>(rect.y + rect.height) / static_cast<float>(m_Texture->height())};
}

std::optional<PackedRect> GlyphAtlas::Place(int width, int height) {
    // Growth only adds rows: a bitmap wider than the atlas would never fit, however tall it grew.
    if (width + kGap > kWidth || height + kGap > Texture2D::kMaxSide) return std::nullopt;
    while (true) {
        if (auto spot = m_Packer.Insert(width + kGap, height + kGap)) {
            return PackedRect{spot->x, spot->y, width, height};
        }
        if (!Grow()) return std::nullopt;
    }
}

// Growing downward leaves every placed pixel where it was: rows are stored from the top.
bool GlyphAtlas::Grow() {
    const int height = m_Texture->height();
    if (height >= Texture2D::kMaxSide) return false;
    const int grown = std::min(height * 2, Texture2D::kMaxSide);
    std::vector<std::uint8_t> placed = std::move(m_Texture->pixels());
    m_Texture->Resize(kWidth, grown, kEmpty);
    std::copy(placed.begin(), placed.end(), m_Texture->pixels().begin());
    m_Packer.GrowHeight(grown);
    ++m_Generation;
    return true;
}

void GlyphAtlas::Blit(const PackedRect& rect, std::span<const std::uint8_t> coverage) {
    auto& pixels = m_Texture->pixels();
    for (int row = 0; row < rect.height; ++row) {
        for (int column = 0; column < rect.width; ++column) {
            const std::size_t pixel = (static_cast<std::size_t>(rect.y + row) * kWidth + rect.x + column) * 4;
            pixels[pixel + 3] = coverage[static_cast<std::size_t>(row) * rect.width + column];
        }
    }
}

}  // namespace engine
