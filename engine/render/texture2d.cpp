/*
 * Stores an image as tightly packed rows of four bytes a pixel and numbers its changes, so that a
 * copy can ask what it lacks. Each change raises the version: MarkChanged also forgets the row
 * history, while MarkRowsChanged adds to it. RowsChangedSince then merges the remembered ranges
 * newer than the caller's version. Code that writes through pixels() must call one of the two
 * marks itself.
 */
#include "engine/render/texture2d.h"

#include <algorithm>
#include <cassert>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace engine {

Texture2D::Texture2D(int width, int height, Color32 fill) { Resize(width, height, fill); }

std::optional<Texture2D> Texture2D::Decode(std::span<const std::uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) return std::nullopt;
    const auto length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    // The header alone gives the size, so an oversized image is refused before its pixels are
    // decoded.
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) return std::nullopt;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;
    // The final 4 asks for RGBA whatever the file holds, which the size computed below relies on.
    stbi_uc* decoded = stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4);
    if (!decoded) return std::nullopt;
    Texture2D texture;
    texture.m_Width = width;
    texture.m_Height = height;
    texture.m_Pixels.assign(decoded, decoded + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(decoded);
    return texture;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    std::vector<std::uint8_t> png;
    if (m_Width == 0 || m_Height == 0) return png;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            // The callback appends whatever it is handed, so output may come in one piece or
            // several.
            auto* out = static_cast<std::vector<std::uint8_t>*>(context);
            const auto* bytes = static_cast<const std::uint8_t*>(data);
            out->insert(out->end(), bytes, bytes + size);
        },
        &png, m_Width, m_Height, 4, m_Pixels.data(), m_Width * 4);
    return png;
}

Color32 Texture2D::GetPixel(int x, int y) const {
    // Coordinates outside read the nearest edge pixel, whereas SetPixel ignores them. The image
    // must have at least one pixel.
    x = std::clamp(x, 0, m_Width - 1);
    y = std::clamp(y, 0, m_Height - 1);
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_Width) + static_cast<std::size_t>(x)) * 4;
    return {m_Pixels[at], m_Pixels[at + 1], m_Pixels[at + 2], m_Pixels[at + 3]};
}

void Texture2D::SetPixel(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return;
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_Width) + static_cast<std::size_t>(x)) * 4;
    m_Pixels[at] = color.r;
    m_Pixels[at + 1] = color.g;
    m_Pixels[at + 2] = color.b;
    m_Pixels[at + 3] = color.a;
    // This drops the row history on each call, so bulk writers do better with pixels() and a
    // single mark.
    MarkChanged();
}

void Texture2D::MarkChanged() {
    ++m_Version;
    m_RowChanges.clear();
    m_RowsKnownSince = m_Version;
}

void Texture2D::MarkRowsChanged(int firstRow, int rowCount) {
    ++m_Version;
    const int first = std::clamp(firstRow, 0, m_Height);
    // The end comes from the unclamped firstRow, so a range starting above the image keeps its
    // true end: firstRow -2 with 5 rows gives [0, 3).
    const int end = std::clamp(firstRow + std::max(rowCount, 0), first, m_Height);
    if (m_RowChanges.size() == kRowChangeMemory) {
        // Once the oldest entry is dropped, only versions from its own onwards can still be
        // answered by rows.
        m_RowsKnownSince = m_RowChanges.front().version;
        m_RowChanges.erase(m_RowChanges.begin());
    }
    m_RowChanges.push_back({m_Version, first, end});
}

std::optional<std::pair<int, int>> Texture2D::RowsChangedSince(std::uint64_t version) const {
    if (version < m_RowsKnownSince || version > m_Version) return std::nullopt;
    int first = m_Height, end = 0;
    // Entries are oldest first, so walking backwards can stop at the first one not newer than
    // `version`. With rows [10, 14) marked at version 6 and [2, 5) at version 7, asking since 5
    // gives (2, 14), a single span that includes the unchanged rows between.
    for (auto change = m_RowChanges.rbegin(); change != m_RowChanges.rend() && change->version > version; ++change) {
        first = std::min(first, change->first);
        end = std::max(end, change->end);
    }
    if (first >= end) return std::pair(0, 0);
    return std::pair(first, end);
}

void Texture2D::Resize(int width, int height, Color32 fill) {
    assert(width >= 0 && height >= 0 && width <= kMaxSide && height <= kMaxSide);
    m_Width = width;
    m_Height = height;
    m_Pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    // Every pixel is overwritten, so no earlier content survives a resize.
    for (std::size_t i = 0; i < m_Pixels.size(); i += 4) {
        m_Pixels[i] = fill.r;
        m_Pixels[i + 1] = fill.g;
        m_Pixels[i + 2] = fill.b;
        m_Pixels[i + 3] = fill.a;
    }
    MarkChanged();
}

}  // namespace engine
