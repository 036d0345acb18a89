/*
 * Breaks text into lines and places one quad per drawn glyph. A Layout parses the styled
 * characters, measures their advances and then breaks the lines, in that order because each step
 * reads the result of the one before. The measuring functions read its width and height, and
 * Populate walks its lines with a pen. Glyphs and font metrics are fetched at whole pixel sizes
 * and divided by the scale, so a Layout's measurements are in canvas units.
 */
#include "engine/ui/text_generator.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rich_text.h"

namespace engine {

namespace {

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;  // one past the last character drawn (trailing spaces excluded)
    float width = 0.0f;
    float ascent = 0.0f;
    float descent = 0.0f;  // below the baseline, negative
    float height = 0.0f;   // the font's line height
};

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t'; }

// A text broken into lines, with each character's advance in canvas units.
class Layout {
public:
    // Keeps a reference to the settings, so they must outlive the layout. A scale of zero or less
    // counts as 1, since measurements are divided by it.
    Layout(std::string_view text, const TextGenerationSettings& s, float wrapWidth)
        : m_Settings(s), m_Scale(s.scaleFactor > 0.0f ? s.scaleFactor : 1.0f) {
        m_Chars = RichText::Parse(text, s.richText, s.color, s.fontSize, s.fontStyle);
        MeasureAdvances();
        // A negative width turns wrapping off; newlines still break.
        BreakLines(s.horizontalOverflow == HorizontalWrapMode::Wrap ? wrapWidth : -1.0f);
    }

    const std::vector<StyledChar>& chars() const { return m_Chars; }
    const std::vector<Line>& lines() const { return m_Lines; }
    float advance(std::size_t i) const { return m_Advances[i]; }
    float scale() const { return m_Scale; }
    // Size 14 at scale 1.5 is 21 pixels; tiny sizes still get 1.
    int PixelSize(int size) const { return std::max(1, static_cast<int>(std::lround(size * m_Scale))); }

    float Width() const {
        float width = 0.0f;
        for (const Line& line : m_Lines) width = std::max(width, line.width);
        return width;
    }

    // Baseline of each line below the top of the block (negative), for the first `count` lines.
    std::vector<float> Baselines(std::size_t count) const {
        std::vector<float> baselines;
        float baseline = 0.0f;
        for (std::size_t i = 0; i < count; ++i) {
            // Each step down uses the lower line's own height: ascent 12, heights of 16 and
            // spacing 1.5 give baselines -12 and -36.
            baseline = i == 0 ? -m_Lines[0].ascent : baseline - m_Lines[i].height * m_Settings.lineSpacing;
            baselines.push_back(baseline);
        }
        return baselines;
    }

    float Height(std::size_t count) const {
        // Baselines is empty for no lines, and back() needs an element. Otherwise a last baseline
        // of -36 with descent -4 makes the block 40 high.
        if (count == 0) return 0.0f;
        return -Baselines(count).back() - m_Lines[count - 1].descent;
    }

private:
    void MeasureAdvances() {
        Font& font = *m_Settings.font;
        m_Advances.resize(m_Chars.size());
        for (std::size_t i = 0; i < m_Chars.size(); ++i) {
            const StyledChar& c = m_Chars[i];
            const int px = PixelSize(c.size);
            float advance = c.codepoint == U'\n' ? 0.0f : font.Glyph(c.codepoint, px, c.style).advance;
            // Kerning needs two neighbours of one size with no newline between them. It is folded
            // into the second character's advance.
            if (i > 0 && m_Chars[i - 1].size == c.size && m_Chars[i - 1].codepoint != U'\n') {
                advance += font.Kerning(m_Chars[i - 1].codepoint, c.codepoint, px, c.style);
            }
            m_Advances[i] = advance / m_Scale;
        }
    }

    void BreakLines(float wrapWidth) {
        const std::size_t n = m_Chars.size();
        std::size_t start = 0;
        float width = 0.0f;
        std::size_t breakAt = 0;  // a line may end before this index (0: nowhere yet)
        for (std::size_t i = 0; i < n; ++i) {
            const char32_t c = m_Chars[i].codepoint;
            if (c == U'\n') {
                Finish(start, i);
                start = i + 1;
                width = 0.0f;
                breakAt = 0;
                continue;
            }
            if (IsCjk(c) && i > start) breakAt = i;
            // Blanks never force a break: they hang past the edge and Finish trims them. Requiring
            // i > start leaves at least one character on every wrapped line, however narrow the
            // width.
            if (wrapWidth >= 0.0f && i > start && !IsBlank(c) && width + m_Advances[i] > wrapWidth + 1e-3f) {
                // A word with no break point before it is split at the character that overflows.
                const std::size_t cut = breakAt > start ? breakAt : i;
                Finish(start, cut);
                start = cut;
                while (start < i && IsBlank(m_Chars[start].codepoint)) ++start;
                width = 0.0f;
                breakAt = 0;
                // Characters carried over are measured anew: with advances of 10 and a width of
                // 45, "ab cd" overflows at d and is cut before c, so the new line already holds 10
                // when d is added.
                for (std::size_t k = start; k < i; ++k) {
                    width += m_Advances[k];
                    if (IsBlank(m_Chars[k].codepoint) || IsCjk(m_Chars[k].codepoint)) breakAt = k + 1;
                }
            }
            width += m_Advances[i];
            if (IsBlank(c) || IsCjk(c)) breakAt = i + 1;
        }
        // Runs even for empty text or after a final newline, so there is at least one line, as
        // Baselines assumes for its first entry.
        Finish(start, n);
    }

    void Finish(std::size_t begin, std::size_t end) {
        Font& font = *m_Settings.font;
        Line line;
        line.begin = begin;
        line.end = end;
        while (line.end > begin && IsBlank(m_Chars[line.end - 1].codepoint)) --line.end;
        for (std::size_t k = begin; k < line.end; ++k) line.width += m_Advances[k];
        auto grow = [&](int size) {
            const int px = PixelSize(size);
            line.ascent = std::max(line.ascent, font.Ascender(px) / m_Scale);
            line.descent = std::min(line.descent, font.Descender(px) / m_Scale);
            line.height = std::max(line.height, font.LineHeight(px) / m_Scale);
        };
        // An empty line has no character to take a size from, so the base font size gives it its
        // height.
        grow(end > begin ? m_Chars[begin].size : m_Settings.fontSize);
        for (std::size_t k = begin; k < end; ++k) grow(m_Chars[k].size);
        m_Lines.push_back(line);
    }

    const TextGenerationSettings& m_Settings;
    float m_Scale;
    std::vector<StyledChar> m_Chars;
    std::vector<float> m_Advances;
    std::vector<Line> m_Lines;
};

// 0, 0.5 or 1 of the free space before the text, per axis (y counts from the top).
Vector2 AlignmentFactors(TextAnchor anchor) {
    // Relies on the enum running row by row: MiddleRight is 5, so 5 % 3 = 2 gives 1 across and 5 /
    // 3 = 1 gives 0.5 down.
    const int index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

std::size_t VisibleLineCount(const Layout& layout, const TextGenerationSettings& s, float height) {
    std::size_t count = layout.lines().size();
    if (s.verticalOverflow == VerticalWrapMode::Overflow) return count;
    // The first line always shows, so a rectangle a little too short never hides its whole text.
    while (count > 1 && layout.Height(count) > height + 1e-3f) --count;
    return count;
}

}  // namespace

void TextGenerator::Populate(std::string_view text, const TextGenerationSettings& s, const Rect& rect,
                             VertexHelper& vh) {
    if (!s.font || text.empty()) return;
    const Layout layout(text, s, rect.width);
    const std::size_t count = VisibleLineCount(layout, s, rect.height);
    const Vector2 align = AlignmentFactors(s.alignment);
    // A text 40 high centred in 100 starts 30 below the top edge; one taller than the rectangle
    // sticks out equally at both ends.
    const float top = rect.yMax() - (rect.height - layout.Height(count)) * align.y;
    const std::vector<float> baselines = layout.Baselines(count);
    Font& font = *s.font;
    const float k = layout.scale();
    for (std::size_t li = 0; li < count; ++li) {
        const Line& line = layout.lines()[li];
        float pen = rect.xMin() + (rect.width - line.width) * align.x;
        const float baseline = top + baselines[li];
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const StyledChar& c = layout.chars()[i];
            const GlyphInfo& g = font.Glyph(c.codepoint, layout.PixelSize(c.size), c.style);
            // The stored advance includes kerning, so taking the glyph's own off recovers it: 9 -
            // 10 = -1. The pen has to shift by it before the glyph is placed.
            const float kerning = i > line.begin ? layout.advance(i) - g.advance / k : 0.0f;
            pen += kerning;
            if (g.size.x > 0.0f && g.size.y > 0.0f) {
                // At scale 1, a bearing of 10 and a glyph height of 12 put the quad's bottom 2
                // below the baseline.
                const Rect quad(pen + g.bearing.x / k, baseline + (g.bearing.y - g.size.y) / k, g.size.x / k,
                                g.size.y / k);
                const Color32 color(c.color);
                // Larger v is lower in the atlas, so the bottom corners take uvMax.y.
                vh.AddUIVertexQuad({UIVertex{quad.min(), {g.uvMin.x, g.uvMax.y}, color},
                                    UIVertex{{quad.xMin(), quad.yMax()}, {g.uvMin.x, g.uvMin.y}, color},
                                    UIVertex{quad.max(), {g.uvMax.x, g.uvMin.y}, color},
                                    UIVertex{{quad.xMax(), quad.yMin()}, {g.uvMax.x, g.uvMax.y}, color}});
            }
            pen += g.advance / k;
        }
    }
}

float TextGenerator::GetPreferredWidth(std::string_view text, const TextGenerationSettings& s) {
    if (!s.font) return 0.0f;
    TextGenerationSettings unwrapped = s;
    unwrapped.horizontalOverflow = HorizontalWrapMode::Overflow;
    return Layout(text, unwrapped, 0.0f).Width();
}

float TextGenerator::GetPreferredHeight(std::string_view text, const TextGenerationSettings& s, float width) {
    if (!s.font) return 0.0f;
    const Layout layout(text, s, width);
    // Even an empty text measures one line high.
    return layout.Height(layout.lines().size());
}

bool TextGenerator::Fits(std::string_view text, const TextGenerationSettings& s, Vector2 size) {
    if (!s.font) return true;
    const Layout layout(text, s, size.x);
    // Width is tested too, as unwrapped text or a single wide character can overrun while the
    // height fits.
    return layout.Height(layout.lines().size()) <= size.y + 1e-3f && layout.Width() <= size.x + 1e-3f;
}

}  // namespace engine
