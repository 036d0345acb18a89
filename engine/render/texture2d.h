#pragma once
// An RGBA8 image on the CPU: decoded from PNG or JPEG bytes, written by glyph atlases and render read-back,
// encoded to PNG. The renderer uploads it when it first draws it and again after a change.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/math/color.h"

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class WrapMode2D { Clamp, Repeat };

class Texture2D {
public:
    // Images larger than this on either side are refused: a hostile or broken file must not exhaust memory.
    static constexpr int kMaxSide = 8192;

    Texture2D() = default;
    Texture2D(int width, int height, Color32 fill = Color32(0, 0, 0, 0));

    // Decodes PNG or JPEG bytes; nothing for bytes that are not an image or too large.
    static std::optional<Texture2D> Decode(std::span<const std::uint8_t> bytes);
    // PNG bytes of the whole image, rows from the top.
    std::vector<std::uint8_t> EncodeToPNG() const;

    int width() const { return m_Width; }
    int height() const { return m_Height; }
    // Rows from the top, four bytes a pixel.
    const std::vector<std::uint8_t>& pixels() const { return m_Pixels; }
    std::vector<std::uint8_t>& pixels() { return m_Pixels; }

    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    void Resize(int width, int height, Color32 fill = Color32(0, 0, 0, 0));

    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode2D wrapMode = WrapMode2D::Clamp;

    std::uint64_t version() const { return m_Version; }
    // Anything may have changed.
    void MarkChanged();
    // Only rows [firstRow, firstRow + rowCount) changed, so a copy made at an earlier version can take just those
    // (the glyph atlas changes a few rows at a time, many times a frame).
    void MarkRowsChanged(int firstRow, int rowCount);
    // The rows [first, end) that changed after `version` ({0, 0}: none), or nothing when more than rows may have
    // changed since then (a resize, a change of the whole image, or a change too old to remember).
    std::optional<std::pair<int, int>> RowsChangedSince(std::uint64_t version) const;

private:
    struct RowChange {
        std::uint64_t version;
        int first, end;
    };
    // Enough for the glyphs of a few busy frames; older copies upload whole.
    static constexpr std::size_t kRowChangeMemory = 256;

    int m_Width = 0;
    int m_Height = 0;
    std::vector<std::uint8_t> m_Pixels;
    std::uint64_t m_Version = 0;
    std::vector<RowChange> m_RowChanges;  // oldest first
    std::uint64_t m_RowsKnownSince = 0;   // every change after this version is in m_RowChanges
};

using TexturePtr = std::shared_ptr<Texture2D>;

}  // namespace engine
