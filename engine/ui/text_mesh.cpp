/*
 * Turns a string into a mesh placed around the origin, rebuilding only when an input differs from
 * the last build. BuildMesh compares a snapshot of the text's settings and the font's atlas
 * generation with the stored one. Rebuild lays the text out, copies the quads into the same mesh
 * object and stores the new snapshot.
 */
#include "engine/ui/text_mesh.h"

#include "engine/ui/rect.h"
#include "engine/ui/vertex_helper.h"

namespace engine {

namespace {

// Fraction of the box's width left of the anchor and of its height below it.
Vector2 AnchorFraction(TextAnchor anchor) {
    // UpperLeft is 0 and gives 0 and 1; MiddleRight is 5 and gives 1 and 0.5.
    const auto index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) * 0.5f, 1.0f - static_cast<float>(index / 3) * 0.5f};
}

}  // namespace

TextMesh::TextMesh() : font(Font::Default()) {
    SetSharedMaterial(std::make_shared<Material>(Shader::Find(Shader::kUnlit)));
}

const TexturePtr& TextMesh::atlas() {
    if (!font) font = Font::Default();
    return font->atlas();
}

const MeshPtr& TextMesh::BuildMesh() {
    if (!font) font = Font::Default();
    if (!m_HasBuilt || Wanted() != m_Built) Rebuild();
    return m_Mesh;
}

TextMesh::Built TextMesh::Wanted() const {
    // Dereferences the font, so BuildMesh replaces a null one before calling this.
    return {text, font, fontSize, fontStyle, color, anchor, characterSize, lineSpacing, richText,
            font->atlasGeneration()};
}

TextGenerationSettings TextMesh::GenerationSettings() const {
    TextGenerationSettings s;
    s.font = font;
    s.fontSize = fontSize;
    s.fontStyle = fontStyle;
    s.color = color;
    s.alignment = anchor;
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    s.lineSpacing = lineSpacing;
    s.richText = richText;
    return s;
}

void TextMesh::Rebuild() {
    const TextGenerationSettings settings = GenerationSettings();
    const Vector2 size{TextGenerator::GetPreferredWidth(text, settings),
                       TextGenerator::GetPreferredHeight(text, settings, 0.0f)};
    // Puts the anchor at the origin: a 10 by 4 text anchored MiddleCenter starts at -5, -2.
    const Vector2 lowerLeft = -size * AnchorFraction(anchor);
    // Glyphs added while laying out may grow the atlas and move the coordinates of those placed before them;
    // taking the generation first makes the next build redo them.
    const Built built = Wanted();
    VertexHelper quads;
    TextGenerator::Populate(text, settings, Rect(lowerLeft.x, lowerLeft.y, size.x, size.y), quads);

    Mesh& mesh = *m_Mesh;
    mesh.vertices().clear();
    mesh.normals().clear();
    mesh.uvs().clear();
    mesh.colors().clear();
    for (const UIVertex& vertex : quads.vertices()) {
        // Character size scales finished positions, so it alters neither line breaks nor the pixel
        // size glyphs are fetched at.
        mesh.vertices().push_back(Vector3(vertex.position * characterSize, 0.0f));
        mesh.normals().push_back(Vectors::back);
        mesh.uvs().push_back(vertex.uv);
        const Color tint(vertex.color);
        mesh.colors().push_back({tint.r, tint.g, tint.b, tint.a});
    }
    mesh.triangles() = quads.indices();
    mesh.RecalculateBounds();
    mesh.MarkChanged();
    m_Built = built;
    m_HasBuilt = true;
}

}  // namespace engine
