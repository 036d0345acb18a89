/*
 * Feeds a string and its settings to the text generator, both to measure the text and to build its
 * mesh. Measuring forces a scale of 1, whereas the mesh uses the canvas's pixel scale. The scale
 * and atlas generation noted at the build let a later check tell that the mesh is stale.
 */
#include "engine/ui/text.h"

#include "engine/ui/rect_transform.h"

namespace engine {

Text::Text() {
    m_Settings.font = Font::Default();
    SetColor(Color(0.196f, 0.196f, 0.196f, 1.0f));
}

void Text::SetText(std::string text) { SetLayoutProperty(m_Text, text); }

TexturePtr Text::mainTexture() const { return m_Settings.font ? m_Settings.font->atlas() : nullptr; }

TextGenerationSettings Text::GetGenerationSettings() const {
    TextGenerationSettings s = m_Settings;
    s.color = color();
    s.scaleFactor = canvasPixelScale();
    return s;
}

float Text::preferredWidth() const {
    TextGenerationSettings s = GetGenerationSettings();
    s.scaleFactor = 1.0f;  // measured in canvas units at the font's own size, as the font measures it
    return TextGenerator::GetPreferredWidth(m_Text, s);
}

float Text::preferredHeight() const {
    TextGenerationSettings s = GetGenerationSettings();
    s.scaleFactor = 1.0f;
    return TextGenerator::GetPreferredHeight(m_Text, s, rectTransform().rect().width);
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    TextGenerationSettings s = GetGenerationSettings();
    const Rect rect = rectTransform().rect();
    // Only the local copy takes the fitted size, so the font size that was set survives.
    if (m_BestFit) s.fontSize = BestFitSize(s, rect.size());
    TextGenerator::Populate(m_Text, s, rect, vh);
    // Asked after laying out: new glyphs may have grown the atlas.
    m_BuiltAtlasGeneration = m_Settings.font ? m_Settings.font->atlasGeneration() : 0;
    m_BuiltScale = s.scaleFactor;
}

bool Text::MeshOutdated() const {
    // No font reads as generation 0, the value the build stores too, so a text without one does
    // not stay outdated.
    const std::uint64_t generation = m_Settings.font ? m_Settings.font->atlasGeneration() : 0;
    return generation != m_BuiltAtlasGeneration || canvasPixelScale() != m_BuiltScale;
}

int Text::BestFitSize(TextGenerationSettings settings, Vector2 size) const {
    // With limits 10 and 40, sizes 40 down to 11 are tried, each with a full layout. 10 is
    // returned untested, so the text may still not fit.
    for (int candidate = resizeTextMaxSize; candidate > resizeTextMinSize; --candidate) {
        settings.fontSize = candidate;
        if (TextGenerator::Fits(m_Text, settings, size)) return candidate;
    }
    return resizeTextMinSize;
}

}  // namespace engine
