/*
 * Exercises font loading, glyph rasterising into a shared atlas, measuring and kerning with real
 * font files. Text is decoded to code points, each looked up by pixel size and style, and the
 * glyph's texture coordinates are followed back into the atlas to see whether anything was drawn
 * there. Most tests use the default font, while those for missing files and atlas growth build
 * their own, so that they control which files are loaded and how full the atlas is.
 */
#include "engine/text/font.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace engine {
namespace {

// Sum of the atlas alpha under a glyph's texture coordinates.
int CoverageOf(const Font& font, const GlyphInfo& glyph) {
    const Texture2D& atlas = *font.atlas();
    // Texture coordinates are texel positions divided by the atlas size. Adding 0.5 before the
    // cast rounds to the nearest texel, so 6.9999 becomes 7 and not 6. The maximum edge is
    // exclusive, and an empty glyph sums to 0.
    const int x0 = static_cast<int>(glyph.uvMin.x * atlas.width() + 0.5f);
    const int y0 = static_cast<int>(glyph.uvMin.y * atlas.height() + 0.5f);
    const int x1 = static_cast<int>(glyph.uvMax.x * atlas.width() + 0.5f);
    const int y1 = static_cast<int>(glyph.uvMax.y * atlas.height() + 0.5f);
    int sum = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) sum += atlas.GetPixel(x, y).a;
    }
    return sum;
}

TEST(FontTest, LatinAndCjkTextGetsGlyphsWithCoverage) {
    auto font = Font::Default();
    for (const char* text : {"玩家", "开始", "第1名", "BIGGER\nx2"}) {
        for (const char32_t codepoint : DecodeUtf8(text)) {
            const GlyphInfo& glyph = font->Glyph(codepoint, 40);
            // A line break has no ink, so it is checked for a zero size and kept out of the
            // coverage checks below.
            if (codepoint == U'\n') {
                EXPECT_EQ(glyph.size, Vector2(0.0f)) << text;
                continue;
            }
            EXPECT_GT(glyph.size.x, 0.0f) << text;
            EXPECT_GT(glyph.size.y, 0.0f) << text;
            EXPECT_GT(glyph.advance, 0.0f) << text;
            EXPECT_GT(CoverageOf(*font, glyph), 0) << text;
        }
    }
    EXPECT_EQ(font->atlas()->GetPixel(0, 0).r, 255);
}

TEST(FontTest, CjkComesFromTheFallbackFace) {
    auto font = Font::Default();
    const GlyphInfo missing = font->Glyph(U'\uE000', 40);  // private use: in neither face
    for (const char32_t codepoint : std::u32string(U"玩家开始名")) {
        const GlyphInfo& glyph = font->Glyph(codepoint, 40);
        // CJK ideographs are full width; the missing-glyph box of the Latin face is not.
        EXPECT_NEAR(glyph.advance, 40.0f, 4.0f);
        EXPECT_NE(glyph.advance, missing.advance);
    }
}

TEST(FontTest, WidthIsTheSumOfAdvancesAndKerningAndGrowsWithSize) {
    auto font = Font::Default();
    const std::u32string text = U"AVATAR To. Wave";
    float previousWidth = 0.0f;
    bool kerned = false;
    for (const int size : {12, 24, 48}) {
        float expected = 0.0f;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // Kerning belongs to a pair, so the first character has none. Three characters add
            // three advances and two kernings.
            if (i > 0) {
                const float kerning = font->Kerning(text[i - 1], text[i], size);
                // Small sizes may round a kerning to zero, so one nonzero pair at one of the sizes
                // is enough.
                kerned = kerned || kerning != 0.0f;
                expected += kerning;
            }
            expected += font->Glyph(text[i], size).advance;
        }
        const float width = font->MeasureWidth("AVATAR To. Wave", size);
        EXPECT_FLOAT_EQ(width, expected) << size;
        EXPECT_GT(width, previousWidth) << size;
        previousWidth = width;
    }
    EXPECT_TRUE(kerned) << "DejaVu Sans kerns A and V";
}

TEST(FontTest, BoldIsWiderAndItalicLeans) {
    auto font = Font::Default();
    EXPECT_GT(font->MeasureWidth("Hello world", 32, FontStyle::Bold), font->MeasureWidth("Hello world", 32));
    EXPECT_GT(font->MeasureWidth("玩家", 32, FontStyle::Bold), font->MeasureWidth("玩家", 32));
    // An upright l is a narrow stem, so slanting it visibly widens its bounding box; a broad
    // letter would show the change less.
    EXPECT_GT(font->Glyph(U'l', 32, FontStyle::Italic).size.x, font->Glyph(U'l', 32).size.x);
    EXPECT_GT(font->Glyph(U'l', 32, FontStyle::BoldItalic).size.x, font->Glyph(U'l', 32, FontStyle::Bold).size.x);
}

TEST(FontTest, MetricsScaleWithSize) {
    auto font = Font::Default();
    EXPECT_GT(font->Ascender(20), 0.0f);
    EXPECT_LT(font->Descender(20), 0.0f);
    // The descender is negative, so subtracting it adds the depth below the baseline: 18 and -5
    // would make 23. One pixel is left for rounding.
    EXPECT_GE(font->LineHeight(20), font->Ascender(20) - font->Descender(20) - 1.0f);
    EXPECT_NEAR(font->LineHeight(40), 2.0f * font->LineHeight(20), 1.0f);
}

TEST(FontTest, MissingFilesLogAnErrorAndDrawBoxes) {
    // The capture must exist before the font is built, because the errors are expected from
    // construction, before a glyph is requested.
    LogCapture log;
    Font font(FontFiles{{"/nonexistent/font.ttf"}, {}, {}});
    EXPECT_GE(log.Count(LogLevel::Error, "/nonexistent/font.ttf"), 1);
    EXPECT_GE(log.Count(LogLevel::Error, "CJK"), 1);
    const GlyphInfo& box = font.Glyph(U'A', 32);
    EXPECT_GT(box.size.x, 0.0f);
    EXPECT_GT(CoverageOf(font, box), 0);
    EXPECT_GT(font.MeasureWidth("玩A", 32), 0.0f);
    EXPECT_GT(font.LineHeight(32), 0.0f);
    // With no face loaded there is no kerning data, so the pair that normally kerns yields zero.
    EXPECT_EQ(font.Kerning(U'A', U'V', 32), 0.0f);
}

TEST(FontTest, AtlasGrowthKeepsHandedOutGlyphsCorrect) {
    // A separate font starts at generation 0, which the loop below relies on to notice the first
    // growth.
    Font font(FindDefaultFontFiles());
    // Held by reference on purpose: the entry must stay valid and receive new coordinates when the
    // atlas grows. The copy of uvMax keeps the old value for comparison.
    const GlyphInfo& first = font.Glyph(U'W', 64);
    const int firstCoverage = CoverageOf(font, first);
    const Vector2 firstUvMax = first.uvMax;
    const int firstHeight = font.atlas()->height();

    // Large ideographs fill the atlas quickly. The loop stops at the first growth or after 256
    // code points, and the assertion after it tells the two apart.
    for (char32_t codepoint = U'\u4E00'; font.atlasGeneration() == 0 && codepoint < U'\u4F00'; ++codepoint) {
        font.Glyph(codepoint, 120);
    }
    ASSERT_GT(font.atlasGeneration(), 0u);
    EXPECT_GT(font.atlas()->height(), firstHeight);
    // The same texel row divided by a taller atlas gives a smaller coordinate: row 64 is 0.25 of
    // 256 but 0.125 of 512. Equal coverage then shows that the coordinates still frame the same
    // pixels.
    EXPECT_LT(first.uvMax.y, firstUvMax.y);
    EXPECT_EQ(CoverageOf(font, first), firstCoverage);
}

TEST(FontTest, SizesAreClampedToAUsableRange) {
    auto font = Font::Default();
    EXPECT_EQ(font->Glyph(U'A', 0).advance, font->Glyph(U'A', Font::kMinPixelSize).advance);
    EXPECT_EQ(font->Glyph(U'A', 1 << 20).advance, font->Glyph(U'A', Font::kMaxPixelSize).advance);
}

}  // namespace
}  // namespace engine
