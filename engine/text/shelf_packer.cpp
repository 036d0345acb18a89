#include "engine/text/shelf_packer.h"

#include <cassert>

namespace engine {

std::optional<PackedRect> ShelfPacker::Insert(int width, int height) {
    assert(width >= 0 && height >= 0);
    if (width > m_Width) return std::nullopt;
    Shelf* shelf = BestShelfFor(width, height);
    if (!shelf) {
        if (m_NextShelfY + height > m_Height) return std::nullopt;
        m_Shelves.push_back({m_NextShelfY, height, 0});
        m_NextShelfY += height;
        shelf = &m_Shelves.back();
    }
    const PackedRect placed{shelf->used, shelf->y, width, height};
    shelf->used += width;
    return placed;
}

void ShelfPacker::GrowHeight(int height) {
    assert(height >= m_Height);
    m_Height = height;
}

// The shortest shelf that still has room, so a small glyph does not take a tall row that a big one needs; a
// shelf much taller than the rectangle is skipped for the same reason.
ShelfPacker::Shelf* ShelfPacker::BestShelfFor(int width, int height) {
    Shelf* best = nullptr;
    for (Shelf& shelf : m_Shelves) {
        const bool fits = shelf.height >= height && shelf.used + width <= m_Width;
        const bool tooTall = shelf.height > height * 2 + 4;
        if (!fits || tooTall) continue;
        if (!best || shelf.height < best->height) best = &shelf;
    }
    return best;
}

}  // namespace engine
