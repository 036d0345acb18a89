#pragma once
// A font for UI and world text: DejaVu Sans for Latin text with WenQuanYi Micro Hei for the CJK characters it
// lacks. Glyphs are rasterised on first use per (code point, pixel size, style) into one shared atlas.
//
// Atlas growth: when the atlas is full it doubles in height. Placed pixels stay where they are, and every
// GlyphInfo handed out (the references stay valid) is updated to the new texture coordinates at once; a mesh
// that copied texture coordinates when atlasGeneration() had an earlier value must be rebuilt.
//
// A font whose files are missing logs an error and draws every glyph as a hollow box, never failing.
// Main thread only.

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/math/math.h"
#include "engine/render/texture2d.h"
#include "engine/text/font_files.h"
#include "engine/text/utf8.h"

namespace engine {

class FontFace;
class FreeTypeLibrary;
class GlyphAtlas;
struct FaceMetrics;
struct GlyphRaster;
struct PackedRect;

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

struct GlyphInfo {
    float advance = 0.0f;  // pixels the pen moves right
    Vector2 bearing{0.0f};  // x: bitmap's left edge right of the pen, y: its top above the baseline, pixels
    Vector2 size{0.0f};     // bitmap pixels; zero for spaces and control characters
    Vector2 uvMin{0.0f}, uvMax{0.0f};  // in the atlas, v down from the top
};

class Font {
public:
    // Sizes outside this range are clamped: a huge size from a document must not exhaust the atlas.
    static constexpr int kMinPixelSize = 1;
    static constexpr int kMaxPixelSize = 512;

    explicit Font(const FontFiles& files);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The shared default font, made on first use.
    static std::shared_ptr<Font> Default();

    const GlyphInfo& Glyph(char32_t codepoint, int pixelSize, FontStyle style = FontStyle::Normal);
    // Extra pen movement between two neighbours, usually negative; 0 across faces.
    float Kerning(char32_t left, char32_t right, int pixelSize, FontStyle style = FontStyle::Normal);
    float LineHeight(int pixelSize);
    float Ascender(int pixelSize);
    float Descender(int pixelSize);  // negative: below the baseline
    // Sum of advances and kerning of one line; control characters (line breaks included) take no room.
    float MeasureWidth(std::string_view utf8, int pixelSize, FontStyle style = FontStyle::Normal);

    // RGBA8: white, coverage in alpha. Its version() bumps with every glyph added.
    const TexturePtr& atlas() const;
    // Bumps each time the atlas grows and every texture coordinate changes.
    std::uint64_t atlasGeneration() const;

private:
    struct GlyphKey {
        char32_t codepoint;
        int pixelSize;
        FontStyle style;
        bool operator==(const GlyphKey&) const = default;
    };
    struct GlyphKeyHash {
        std::size_t operator()(const GlyphKey& key) const;
    };
    struct CachedGlyph {
        GlyphInfo info;
        int atlasX = 0, atlasY = 0;  // where the bitmap sits, to recompute its coordinates after growth
    };
    struct FaceChoice {
        FontFace* face = nullptr;
        unsigned glyphIndex = 0;
        bool syntheticBold = false;
    };

    FaceMetrics MetricsAt(int pixelSize);
    FaceChoice ChooseFace(char32_t codepoint, FontStyle style) const;
    CachedGlyph Rasterise(char32_t codepoint, int pixelSize, FontStyle style);
    CachedGlyph Place(const GlyphRaster& raster);
    GlyphRaster MissingGlyphBox(int pixelSize) const;
    void RefreshTextureCoordinates();

    std::unique_ptr<FreeTypeLibrary> m_Library;
    std::unique_ptr<FontFace> m_Regular;
    std::unique_ptr<FontFace> m_Bold;
    std::unique_ptr<FontFace> m_Fallback;
    std::unique_ptr<GlyphAtlas> m_Atlas;
    std::uint64_t m_SeenGeneration = 0;
    bool m_ReportedFullAtlas = false;
    std::unordered_map<GlyphKey, CachedGlyph, GlyphKeyHash> m_Glyphs;
};

}  // namespace engine
