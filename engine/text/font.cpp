/*
 * Turns characters into glyph images in one atlas and measures text with them. Glyph looks in the
 * cache first; on a miss Rasterise picks a face through ChooseFace and renders from it, or draws a
 * box when that fails, and Place packs the pixels and records size, offsets and texture
 * coordinates. When packing changes the atlas generation, the coordinates of cached glyphs are
 * worked out anew. Pixel sizes are clamped before use, so cache keys and metrics stay within one
 * range.
 */
#include "engine/text/font.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/text/font_face.h"
#include "engine/text/glyph_atlas.h"

namespace engine {
namespace {

// DejaVu Sans's own proportions, used when no face could be loaded so layout still has sensible lines.
constexpr float kEstimatedAscender = 0.93f;
constexpr float kEstimatedDescender = -0.24f;
constexpr float kEstimatedLineHeight = 1.16f;

// Covers 0x00 to 0x1F and 0x7F to 0x9F, so tabs and line breaks count as controls and get no
// width.
bool IsControl(char32_t codepoint) { return codepoint < 0x20 || (codepoint >= 0x7F && codepoint <= 0x9F); }

bool IsBold(FontStyle style) { return style == FontStyle::Bold || style == FontStyle::BoldItalic; }
bool IsItalic(FontStyle style) { return style == FontStyle::Italic || style == FontStyle::BoldItalic; }

// An empty path is logged but still gives a FontFace object rather than null, so loaded() is what
// tells whether a face is usable.
std::unique_ptr<FontFace> OpenFace(FT_Library library, const FontFile& file, const char* role) {
    if (file.path.empty()) Log::Error("No {} font file was found: its characters will show as boxes", role);
    return std::make_unique<FontFace>(library, file);
}

}  // namespace

std::size_t Font::GlyphKeyHash::operator()(const GlyphKey& key) const {
    std::size_t hash = std::hash<char32_t>{}(key.codepoint);
    hash = hash * 1000003u ^ std::hash<int>{}(key.pixelSize);
    return hash * 31u ^ static_cast<std::size_t>(key.style);
}

Font::Font(const FontFiles& files)
    : m_Library(std::make_unique<FreeTypeLibrary>()),
      m_Regular(OpenFace(m_Library->get(), files.regular, "Latin")),
      m_Bold(std::make_unique<FontFace>(m_Library->get(), files.bold)),
      m_Fallback(OpenFace(m_Library->get(), files.fallback, "CJK")),
      m_Atlas(std::make_unique<GlyphAtlas>()) {}

Font::~Font() = default;

std::shared_ptr<Font> Font::Default() {
    static const std::shared_ptr<Font> font = std::make_shared<Font>(FindDefaultFontFiles());
    return font;
}

const GlyphInfo& Font::Glyph(char32_t codepoint, int pixelSize, FontStyle style) {
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    const GlyphKey key{codepoint, pixelSize, style};
    auto found = m_Glyphs.find(key);
    // Rasterise finishes before emplace inserts, so a refresh it sets off does not reach the new
    // glyph; Place gives that one its coordinates itself.
    if (found == m_Glyphs.end()) found = m_Glyphs.emplace(key, Rasterise(codepoint, pixelSize, style)).first;
    return found->second.info;
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize, FontStyle style) {
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    const FaceChoice first = ChooseFace(left, style);
    const FaceChoice second = ChooseFace(right, style);
    // Kerning belongs to one face, and the glyph indices of two faces do not relate, so a Latin
    // letter next to one from the fallback gets 0.
    if (!first.face || first.face != second.face) return 0.0f;
    return first.face->Kerning(first.glyphIndex, second.glyphIndex, pixelSize);
}

float Font::LineHeight(int pixelSize) { return MetricsAt(pixelSize).lineHeight; }
float Font::Ascender(int pixelSize) { return MetricsAt(pixelSize).ascender; }
float Font::Descender(int pixelSize) { return MetricsAt(pixelSize).descender; }

float Font::MeasureWidth(std::string_view utf8, int pixelSize, FontStyle style) {
    float width = 0.0f;
    char32_t previous = 0;
    for (const char32_t codepoint : DecodeUtf8(utf8)) {
        // Skipped without touching `previous`: "A", a line break and "V" measure as "AV", kerning
        // included, so text of several lines has to be split first.
        if (IsControl(codepoint)) continue;
        if (previous != 0) width += Kerning(previous, codepoint, pixelSize, style);
        width += Glyph(codepoint, pixelSize, style).advance;
        previous = codepoint;
    }
    return width;
}

const TexturePtr& Font::atlas() const { return m_Atlas->texture(); }

std::uint64_t Font::atlasGeneration() const { return m_Atlas->generation(); }

FaceMetrics Font::MetricsAt(int pixelSize) {
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    if (m_Regular->loaded()) return m_Regular->Metrics(pixelSize);
    if (m_Fallback->loaded()) return m_Fallback->Metrics(pixelSize);
    const auto size = static_cast<float>(pixelSize);
    // At 20 pixels this gives 18.6, -4.8 and 23.2.
    return {kEstimatedAscender * size, kEstimatedDescender * size, kEstimatedLineHeight * size};
}

// Latin from the regular (or bold) face, the rest from the CJK face, and the regular face's "missing" glyph
// for what neither has. Bold is thickened wherever no bold file serves the character.
Font::FaceChoice Font::ChooseFace(char32_t codepoint, FontStyle style) const {
    const bool bold = IsBold(style);
    if (const unsigned index = m_Regular->GlyphIndex(codepoint); index != 0) {
        if (bold) {
            // Index 0 means the face lacks the character. Bold text then uses the regular outline
            // with the third field true, which asks for thickening.
            if (const unsigned boldIndex = m_Bold->GlyphIndex(codepoint); boldIndex != 0) {
                return {m_Bold.get(), boldIndex, false};
            }
        }
        return {m_Regular.get(), index, bold};
    }
    if (const unsigned index = m_Fallback->GlyphIndex(codepoint); index != 0) return {m_Fallback.get(), index, bold};
    if (m_Regular->loaded()) return {m_Regular.get(), 0, bold};
    if (m_Fallback->loaded()) return {m_Fallback.get(), 0, bold};
    return {};
}

Font::CachedGlyph Font::Rasterise(char32_t codepoint, int pixelSize, FontStyle style) {
    if (IsControl(codepoint)) return {};
    const FaceChoice choice = ChooseFace(codepoint, style);
    if (choice.face) {
        const GlyphStyle glyphStyle{choice.syntheticBold, IsItalic(style)};
        if (auto raster = choice.face->Render(choice.glyphIndex, pixelSize, glyphStyle)) return Place(*raster);
    }
    // Reached when no face is loaded or the chosen one rendered nothing.
    return Place(MissingGlyphBox(pixelSize));
}

Font::CachedGlyph Font::Place(const GlyphRaster& raster) {
    CachedGlyph glyph;
    glyph.info.advance = raster.advance;
    glyph.info.bearing = {static_cast<float>(raster.left), static_cast<float>(raster.top)};
    // A glyph without pixels, such as a space, keeps its advance but takes no atlas room and has
    // size 0.
    if (raster.width == 0 || raster.height == 0) return glyph;

    const auto placed = m_Atlas->Add(raster.width, raster.height, raster.coverage);
    if (!placed) {
        if (!m_ReportedFullAtlas) Log::Error("The glyph atlas is full: further new glyphs will not show");
        m_ReportedFullAtlas = true;
        // The glyph is cached with its advance but size 0, so layout keeps its spacing and the
        // character is not tried again.
        return glyph;
    }
    if (m_Atlas->generation() != m_SeenGeneration) RefreshTextureCoordinates();
    glyph.atlasX = placed->x;
    glyph.atlasY = placed->y;
    glyph.info.size = {static_cast<float>(raster.width), static_cast<float>(raster.height)};
    glyph.info.uvMin = m_Atlas->UvMin(*placed);
    glyph.info.uvMax = m_Atlas->UvMax(*placed);
    return glyph;
}

// The hollow box fonts draw for a character they lack, sized like a capital letter.
GlyphRaster Font::MissingGlyphBox(int pixelSize) const {
    // At 32 pixels the stroke is 2, the box 16 by 22 and the advance 20, which leaves a stroke's
    // width free on both sides. The minimum of 3 keeps a hollow middle when the stroke is 1.
    const int stroke = std::max(1, pixelSize / 16);
    GlyphRaster box;
    box.width = std::max(3, pixelSize / 2);
    box.height = std::max(3, pixelSize * 7 / 10);
    box.left = stroke;
    // A top equal to the height stands the box on the baseline.
    box.top = box.height;
    box.advance = static_cast<float>(box.width + 2 * stroke);
    box.coverage.assign(static_cast<std::size_t>(box.width) * box.height, 0);
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            const bool edge = x < stroke || y < stroke || x >= box.width - stroke || y >= box.height - stroke;
            if (edge) box.coverage[static_cast<std::size_t>(y) * box.width + x] = 255;
        }
    }
    return box;
}

// Glyphs keep their pixel positions across generations and only the coordinates derived from them
// change, so whoever copied coordinates must fetch them again when atlasGeneration() changes.
void Font::RefreshTextureCoordinates() {
    for (auto& [key, glyph] : m_Glyphs) {
        // Size 0 marks glyphs with no place in the atlas: controls, spaces and ones that did not
        // fit.
        if (glyph.info.size.x == 0.0f) continue;
        const PackedRect rect{glyph.atlasX, glyph.atlasY, static_cast<int>(glyph.info.size.x),
                              static_cast<int>(glyph.info.size.y)};
        glyph.info.uvMin = m_Atlas->UvMin(rect);
        glyph.info.uvMax = m_Atlas->UvMax(rect);
    }
    m_SeenGeneration = m_Atlas->generation();
}

}  // namespace engine
