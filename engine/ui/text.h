#pragma once
// A graphic that draws a string with a font: size, style, alignment in its rectangle, wrapping and truncation,
// line spacing, the rich-text subset and optional best fit. Its preferred size is the laid-out text's size.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/text/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/text_generator.h"

namespace engine {

class Text : public Graphic, public ILayoutElement {
public:
    Text();

    const std::string& text() const { return m_Text; }
    void SetText(std::string text);
    const std::shared_ptr<Font>& font() const { return m_Font; }
    void SetFont(std::shared_ptr<Font> font) { SetLayoutProperty(m_Font, font); }
    int fontSize() const { return m_FontSize; }
    void SetFontSize(int size) { SetLayoutProperty(m_FontSize, size); }
    FontStyle fontStyle() const { return m_FontStyle; }
    void SetFontStyle(FontStyle style) { SetLayoutProperty(m_FontStyle, style); }
    TextAnchor alignment() const { return m_Alignment; }
    void SetAlignment(TextAnchor alignment) { SetVertexProperty(m_Alignment, alignment); }
    HorizontalWrapMode horizontalOverflow() const { return m_HorizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { SetLayoutProperty(m_HorizontalOverflow, mode); }
    VerticalWrapMode verticalOverflow() const { return m_VerticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode) { SetLayoutProperty(m_VerticalOverflow, mode); }
    float lineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float spacing) { SetLayoutProperty(m_LineSpacing, spacing); }
    bool supportRichText() const { return m_RichText; }
    void SetSupportRichText(bool richText) { SetLayoutProperty(m_RichText, richText); }
    // Best fit: the largest size from resizeTextMaxSize down to resizeTextMinSize that fits the rectangle.
    bool resizeTextForBestFit() const { return m_BestFit; }
    void SetResizeTextForBestFit(bool bestFit) { SetVertexProperty(m_BestFit, bestFit); }
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    TexturePtr mainTexture() const override;
    // The settings this text lays out with (at the canvas's pixel scale).
    TextGenerationSettings GetGenerationSettings() const;

    // Width of the widest line, unwrapped: what the text measures.
    float preferredWidth() const override;
    // Height of the text wrapped at the present width.
    float preferredHeight() const override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    bool MeshOutdated() const override;

private:
    float PixelScale() const;
    int BestFitSize(TextGenerationSettings settings, Vector2 size) const;

    std::string m_Text;
    std::shared_ptr<Font> m_Font;
    int m_FontSize = 14;
    FontStyle m_FontStyle = FontStyle::Normal;
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode m_HorizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_VerticalOverflow = VerticalWrapMode::Truncate;
    float m_LineSpacing = 1.0f;
    bool m_RichText = true;
    bool m_BestFit = false;

    // What the cached mesh was built against: glyph coordinates change when the atlas grows.
    std::uint64_t m_BuiltAtlasGeneration = 0;
    float m_BuiltScale = 0.0f;
};

}  // namespace engine
