#pragma once
// The rich-text subset of UI texts: <color=#rrggbb>, <color=#rrggbbaa>, <color=name>, <b>, <i> and <size=N>,
// each closed by its </tag>. Anything else that looks like a tag is ordinary text.

#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/text/font.h"

namespace engine {

struct StyledChar {
    char32_t codepoint;
    Color color;
    int size;
    FontStyle style;
};

class RichText {
public:
    // The characters of `text` with their attributes; tags are applied and dropped when `richText` is set.
    static std::vector<StyledChar> Parse(std::string_view text, bool richText, Color color, int size,
                                         FontStyle style);
    // #rgb... or a colour name as tags and logs use them; false when it is neither.
    static bool ParseColor(std::u32string_view value, Color& out);
};

}  // namespace engine
