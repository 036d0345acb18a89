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
    const std::shared_ptr<Font>& font() const { return m_Settings.font; }
    void SetFont(std::shared_ptr<Font> font) { SetLayoutProperty(m_Settings.font, font); }
    int fontSize() const { return m_Settings.fontSize; }
    void SetFontSize(int size) { SetLayoutProperty(m_Settings.fontSize, size); }
    FontStyle fontStyle() const { return m_Settings.fontStyle; }
    void SetFontStyle(FontStyle style) { SetLayoutProperty(m_Settings.fontStyle, style); }
    TextAnchor alignment() const { return m_Settings.alignment; }
    void SetAlignment(TextAnchor alignment) { SetVertexProperty(m_Settings.alignment, alignment); }
    HorizontalWrapMode horizontalOverflow() const { return m_Settings.horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { SetLayoutProperty(m_Settings.horizontalOverflow, mode); }
    VerticalWrapMode verticalOverflow() const { return m_Settings.verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode) { SetLayoutProperty(m_Settings.verticalOverflow, mode); }
    float lineSpacing() const { return m_Settings.lineSpacing; }
    void SetLineSpacing(float spacing) { SetLayoutProperty(m_Settings.lineSpacing, spacing); }
    bool supportRichText() const { return m_Settings.richText; }
    void SetSupportRichText(bool richText) { SetLayoutProperty(m_Settings.richText, richText); }
    // Best fit: the largest size from resizeTextMaxSize down to resizeTextMinSize that fits the rectangle.
    bool resizeTextForBestFit() const { return m_BestFit; }
    void SetResizeTextForBestFit(bool bestFit) { SetVertexProperty(m_BestFit, bestFit); }
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    TexturePtr mainTexture() const override;
    // The settings this text lays out with, at the canvas pixel scale of its last mesh update.
    TextGenerationSettings GetGenerationSettings() const;

    // Width of the widest line, unwrapped: what the text measures.
    float preferredWidth() const override;
    // Height of the text wrapped at the present width.
    float preferredHeight() const override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    bool MeshOutdated() const override;

private:
    int BestFitSize(TextGenerationSettings settings, Vector2 size) const;

    std::string m_Text;
    TextGenerationSettings m_Settings;  // colour and pixel scale are filled in when laying out
    bool m_BestFit = false;

    // What the cached mesh was built against: glyph coordinates change when the atlas grows.
    std::uint64_t m_BuiltAtlasGeneration = 0;
    float m_BuiltScale = 0.0f;
};

}  // namespace engine
