#pragma once
// Lays UI text out with a font: rich-text attributes, line breaks (explicit, and at spaces or around CJK
// ideographs when wrapping), alignment in a rectangle, and one quad per visible glyph. Glyphs are rasterised at
// the canvas's pixel scale so text stays sharp on any screen; all sizes given and returned are canvas units.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/text/font.h"
#include "engine/ui/rect.h"
#include "engine/ui/vertex_helper.h"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextGenerationSettings {
    std::shared_ptr<Font> font;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    Color color = Color::white;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;
    bool richText = true;
    float scaleFactor = 1.0f;  // screen pixels per canvas unit
};

class TextGenerator {
public:
    // Appends the glyph quads of `text` laid out in `rect`.
    static void Populate(std::string_view text, const TextGenerationSettings& settings, const Rect& rect,
                         VertexHelper& vh);
    // Width of the widest line, nothing wrapped.
    static float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
    // Height of all lines when wrapped at `width` (when the settings wrap).
    static float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings, float width);
    // Whether the text fits `size` without truncation or overflow.
    static bool Fits(std::string_view text, const TextGenerationSettings& settings, Vector2 size);
};

}  // namespace engine
