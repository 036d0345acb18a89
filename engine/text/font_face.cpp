/*
 * Turns a glyph index into an 8-bit coverage bitmap through FreeType: set the size, load the
 * outline, thicken it if asked, render, copy out. The copy matters because a face has a single
 * glyph slot, which the next load overwrites. Render and Metrics first go through UseSize, which
 * remembers the size last set on the face; Kerning works without it. A face that did not open
 * stays null, and queries on it give zero, empty metrics or nothing.
 */
#include "engine/text/font_face.h"

#include <cstring>

#include FT_OUTLINE_H

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr float kFixed26Dot6 = 64.0f;
// About 10 degrees: enough to read as italic without the glyphs running into each other.
constexpr FT_Fixed kSlantShear = 0x3000;

GlyphRaster CopyBitmap(const FT_GlyphSlot slot) {
    const FT_Bitmap& bitmap = slot->bitmap;
    GlyphRaster raster;
    raster.left = slot->bitmap_left;
    raster.top = slot->bitmap_top;
    raster.width = static_cast<int>(bitmap.width);
    raster.height = static_cast<int>(bitmap.rows);
    raster.coverage.resize(static_cast<std::size_t>(raster.width) * raster.height);
    for (int row = 0; row < raster.height; ++row) {
        // Rows lie pitch bytes apart, which padding can make more than the width, so each is
        // copied separately into the tightly packed result.
        const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        std::memcpy(raster.coverage.data() + static_cast<std::size_t>(row) * raster.width, source,
                    static_cast<std::size_t>(raster.width));
    }
    return raster;
}

}  // namespace

FreeTypeLibrary::FreeTypeLibrary() {
    if (FT_Init_FreeType(&m_Library) != 0) {
        Log::Error("FreeType could not start: text will show as boxes");
        m_Library = nullptr;
    }
}

FreeTypeLibrary::~FreeTypeLibrary() {
    if (m_Library) FT_Done_FreeType(m_Library);
}

FontFace::FontFace(FT_Library library, const FontFile& file) {
    if (!library || file.path.empty()) return;
    if (FT_New_Face(library, file.path.c_str(), file.faceIndex, &m_Face) != 0) {
        Log::Error("Font file {} could not be opened", file.path.string());
        m_Face = nullptr;
        return;
    }
    FT_Select_Charmap(m_Face, FT_ENCODING_UNICODE);
}

FontFace::~FontFace() {
    if (m_Face) FT_Done_Face(m_Face);
}

unsigned FontFace::GlyphIndex(char32_t codepoint) const {
    return m_Face ? FT_Get_Char_Index(m_Face, codepoint) : 0;
}

std::optional<GlyphRaster> FontFace::Render(unsigned glyphIndex, int pixelSize, GlyphStyle style) {
    if (!UseSize(pixelSize)) return std::nullopt;
    // 16.16 fixed point: 0x3000 / 0x10000 is 0.1875, so a point 16 pixels above the baseline moves
    // 3 pixels right.
    FT_Matrix shear{0x10000, kSlantShear, 0, 0x10000};
    FT_Set_Transform(m_Face, style.slant ? &shear : nullptr, nullptr);
    // Outlines only, so bold and slant apply the same way to every face.
    const FT_Error loadError = FT_Load_Glyph(m_Face, glyphIndex, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT);
    // The transform stays on the face after the load, so it is cleared before the error check to
    // cover both outcomes.
    FT_Set_Transform(m_Face, nullptr, nullptr);
    if (loadError != 0) return std::nullopt;

    FT_GlyphSlot slot = m_Face->glyph;
    FT_Pos advance = slot->advance.x;
    if (style.embolden && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        // At 48 pixels the strength is 2 pixels, or 128 units of 1/64. The advance grows by the
        // same amount, or thickened glyphs would crowd their neighbours.
        const auto strength = static_cast<FT_Pos>(EmboldenStrength(pixelSize) * kFixed26Dot6);
        FT_Outline_Embolden(&slot->outline, strength);
        advance += strength;
    }
    // CopyBitmap takes one byte per pixel, which the gray mode guarantees.
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
        return std::nullopt;
    }
    GlyphRaster raster = CopyBitmap(slot);
    raster.advance = static_cast<float>(advance) / kFixed26Dot6;
    return raster;
}

// Unscaled design units keep kerning independent of the size the face was last set to.
float FontFace::Kerning(unsigned leftIndex, unsigned rightIndex, int pixelSize) const {
    if (!m_Face || !FT_HAS_KERNING(m_Face) || leftIndex == 0 || rightIndex == 0) return 0.0f;
    FT_Vector kerning{};
    if (FT_Get_Kerning(m_Face, leftIndex, rightIndex, FT_KERNING_UNSCALED, &kerning) != 0) return 0.0f;
    // With 2048 units per em, a kerning of -128 at 32 pixels gives -128 * 32 / 2048 = -2 pixels.
    return static_cast<float>(kerning.x) * static_cast<float>(pixelSize) / static_cast<float>(m_Face->units_per_EM);
}

FaceMetrics FontFace::Metrics(int pixelSize) {
    if (!UseSize(pixelSize)) return {};
    const FT_Size_Metrics& metrics = m_Face->size->metrics;
    return {static_cast<float>(metrics.ascender) / kFixed26Dot6,
            static_cast<float>(metrics.descender) / kFixed26Dot6,
            static_cast<float>(metrics.height) / kFixed26Dot6};
}

bool FontFace::UseSize(int pixelSize) {
    if (!m_Face) return false;
    if (pixelSize == m_PixelSize) return true;
    if (FT_Set_Pixel_Sizes(m_Face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    // Stored only on success, so a size that failed is tried again next time rather than taken as
    // set.
    m_PixelSize = pixelSize;
    return true;
}

// About one pixel of extra stroke at 24 pixels, growing with the size like a drawn bold.
float FontFace::EmboldenStrength(int pixelSize) { return static_cast<float>(pixelSize) / 24.0f; }

}  // namespace engine
