#pragma once
// One FreeType face of a font file, rasterising single glyphs to 8-bit coverage at a pixel size, with the
// synthetic bold and slant the font needs where a file for the style is missing.

#include <cstdint>
#include <optional>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/text/font_files.h"

namespace engine {

// The FreeType instance the faces of one font share; it outlives them.
class FreeTypeLibrary {
public:
    FreeTypeLibrary();
    ~FreeTypeLibrary();
    FreeTypeLibrary(const FreeTypeLibrary&) = delete;
    FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;

    FT_Library get() const { return m_Library; }

private:
    FT_Library m_Library = nullptr;
};

struct GlyphRaster {
    float advance = 0.0f;  // pixels
    int left = 0;          // bitmap's left edge right of the pen
    int top = 0;           // bitmap's top edge above the baseline
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;  // width x height, rows from the top
};

struct GlyphStyle {
    bool embolden = false;
    bool slant = false;
};

struct FaceMetrics {
    float ascender = 0.0f;
    float descender = 0.0f;  // negative: below the baseline
    float lineHeight = 0.0f;
};

class FontFace {
public:
    // Logs an error and stays unloaded when the file cannot be opened as a font.
    FontFace(FT_Library library, const FontFile& file);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool loaded() const { return m_Face != nullptr; }
    // 0 when the face has no glyph for the code point.
    unsigned GlyphIndex(char32_t codepoint) const;

    // Nothing when FreeType cannot load or render the glyph.
    std::optional<GlyphRaster> Render(unsigned glyphIndex, int pixelSize, GlyphStyle style);
    float Kerning(unsigned leftIndex, unsigned rightIndex, int pixelSize) const;
    FaceMetrics Metrics(int pixelSize);

private:
    bool UseSize(int pixelSize);
    static float EmboldenStrength(int pixelSize);

    FT_Face m_Face = nullptr;
    int m_PixelSize = 0;
};

}  // namespace engine
