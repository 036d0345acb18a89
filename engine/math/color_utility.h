#pragma once
// Colours written as text, the way designers and rich-text tags write them.

#include <string>
#include <string_view>

#include "engine/math/color.h"

namespace engine::ColorUtility {

// Reads "#RGB", "#RRGGBB", "#RGBA" or "#RRGGBBAA" (hex digits in either case; a missing alpha is opaque) or one of
// the basic colour names (red, cyan, blue, darkblue, lightblue, purple, yellow, lime, fuchsia, white, silver, grey,
// black, orange, brown, maroon, green, olive, navy, teal, aqua, magenta; in any case). Returns false and leaves
// `color` untouched for anything else.
bool TryParseHtmlString(std::string_view text, Color& color);

// "RRGGBB" and "RRGGBBAA" in upper-case hex, without '#'; channels are clamped and rounded to bytes first.
std::string ToHtmlStringRGB(Color color);
std::string ToHtmlStringRGBA(Color color);

}  // namespace engine::ColorUtility
