#pragma once
// Places rectangles in rows ("shelves") of a fixed-width area that can be made taller. Places already handed
// out never move, so growing the area keeps every earlier placement valid.

#include <optional>
#include <vector>

namespace engine {

struct PackedRect {
    int x = 0;
    int y = 0;  // from the top
    int width = 0;
    int height = 0;
};

class ShelfPacker {
public:
    ShelfPacker(int width, int height) : m_Width(width), m_Height(height) {}

    // A free place for a width x height rectangle; nothing when the area is full for it.
    std::optional<PackedRect> Insert(int width, int height);
    void GrowHeight(int height);

    int width() const { return m_Width; }
    int height() const { return m_Height; }

private:
    struct Shelf {
        int y;
        int height;
        int used;  // width taken from the left
    };

    Shelf* BestShelfFor(int width, int height);

    int m_Width;
    int m_Height;
    int m_NextShelfY = 0;
    std::vector<Shelf> m_Shelves;
};

}  // namespace engine
