#pragma once
// Text standing in the 3D scene (names over racers, floating scores): glyph quads laid out by the UI's text
// generator, one pixel of the font `characterSize` world units wide, in the object's local XY plane facing -Z, or
// turned to face each camera when `billboard` is on. Drawn with the font's atlas, depth-tested and blended, tinted
// by the material's colour; the text's own colour (and rich-text colours) are in the vertices.

#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/text/font.h"
#include "engine/ui/text_generator.h"

namespace engine {

class TextMesh : public Renderer {
public:
    TextMesh();

    std::string text;
    std::shared_ptr<Font> font;  // the default font unless set
    int fontSize = 32;           // pixels the glyphs are rasterised at
    FontStyle fontStyle = FontStyle::Normal;
    Color color = Color::white;
    // The point of the text's box that sits at the object's origin; lines align to its side.
    TextAnchor anchor = TextAnchor::MiddleCenter;
    float characterSize = 0.01f;  // world units per font pixel
    float lineSpacing = 1.0f;
    bool richText = true;
    bool billboard = false;

    // The quads of the present text in local space, rebuilt only after a setting or the atlas's layout changed.
    const MeshPtr& BuildMesh();
    const TexturePtr& atlas();

private:
    struct Built {
        std::string text;
        std::shared_ptr<Font> font;
        int fontSize = 0;
        FontStyle fontStyle = FontStyle::Normal;
        Color color;
        TextAnchor anchor = TextAnchor::MiddleCenter;
        float characterSize = 0.0f;
        float lineSpacing = 0.0f;
        bool richText = false;
        std::uint64_t atlasGeneration = 0;
        bool operator==(const Built&) const = default;
    };

    Built Wanted() const;
    TextGenerationSettings GenerationSettings() const;
    void Rebuild();

    MeshPtr m_Mesh = std::make_shared<Mesh>();
    Built m_Built;
    bool m_HasBuilt = false;
};

}  // namespace engine
