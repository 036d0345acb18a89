/*
 * Turns marked-up UTF-8 text into a flat list of characters, each carrying its final colour, size
 * and style. Parse decodes the text, then walks it once, offering whatever stands between < and
 * the next > to the attribute stacks. An accepted tag changes the stacks and vanishes from the
 * output; a refused one stays as plain characters. Characters take the innermost open colour and
 * size, or the caller's values when none is open.
 */
#include "engine/ui/rich_text.h"

#include <cctype>
#include <string>

namespace engine {

namespace {

struct NamedColor {
    std::u32string_view name;
    Color color;
};

// Names must be lowercase, because ParseColor lowers only the input before comparing.
constexpr NamedColor kNamedColors[] = {
    {U"black", {0.0f, 0.0f, 0.0f, 1.0f}},      {U"white", {1.0f, 1.0f, 1.0f, 1.0f}},
    {U"red", {1.0f, 0.0f, 0.0f, 1.0f}},        {U"green", {0.0f, 0.5f, 0.0f, 1.0f}},
    {U"lime", {0.0f, 1.0f, 0.0f, 1.0f}},       {U"blue", {0.0f, 0.0f, 1.0f, 1.0f}},
    {U"yellow", {1.0f, 1.0f, 0.0f, 1.0f}},     {U"cyan", {0.0f, 1.0f, 1.0f, 1.0f}},
    {U"aqua", {0.0f, 1.0f, 1.0f, 1.0f}},       {U"magenta", {1.0f, 0.0f, 1.0f, 1.0f}},
    {U"fuchsia", {1.0f, 0.0f, 1.0f, 1.0f}},    {U"grey", {0.5f, 0.5f, 0.5f, 1.0f}},
    {U"gray", {0.5f, 0.5f, 0.5f, 1.0f}},       {U"orange", {1.0f, 0.65f, 0.0f, 1.0f}},
    {U"purple", {0.5f, 0.0f, 0.5f, 1.0f}},     {U"brown", {0.65f, 0.16f, 0.16f, 1.0f}},
    {U"maroon", {0.5f, 0.0f, 0.0f, 1.0f}},     {U"navy", {0.0f, 0.0f, 0.5f, 1.0f}},
    {U"olive", {0.5f, 0.5f, 0.0f, 1.0f}},      {U"silver", {0.75f, 0.75f, 0.75f, 1.0f}},
    {U"teal", {0.0f, 0.5f, 0.5f, 1.0f}},       {U"darkblue", {0.0f, 0.0f, 0.63f, 1.0f}},
    {U"lightblue", {0.68f, 0.85f, 0.9f, 1.0f}},
};

int HexDigit(char32_t c) {
    if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
    if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a') + 10;
    if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A') + 10;
    return -1;
}

// Takes exactly six or eight digits, two per channel, and writes `out` only on success. In
// "ff8000" the middle pair gives 8 * 16 + 0 = 128, so green is 128 / 255, about 0.5; alpha stays 1
// without a fourth pair.
bool ParseHexColor(std::u32string_view hex, Color& out) {
    if (hex.size() != 6 && hex.size() != 8) return false;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i]);
        const int lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return false;
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

// Digits only, no sign or spaces. The four-character limit caps the result at 9999, so the sum
// cannot overflow; zero is refused.
bool ParseSize(std::u32string_view value, int& out) {
    if (value.empty() || value.size() > 4) return false;
    int size = 0;
    for (char32_t c : value) {
        if (c < U'0' || c > U'9') return false;
        size = size * 10 + static_cast<int>(c - U'0');
    }
    if (size <= 0) return false;
    out = size;
    return true;
}

// The attribute stacks while a text is parsed; a closing tag pops only its own kind.
struct Attributes {
    std::vector<Color> colors;
    std::vector<int> sizes;
    int bold = 0;
    int italic = 0;

    // Open tags add to the base style and cannot take from it: </b> leaves a bold base bold.
    FontStyle Style(FontStyle base) const {
        const bool b = bold > 0 || base == FontStyle::Bold || base == FontStyle::BoldItalic;
        const bool i = italic > 0 || base == FontStyle::Italic || base == FontStyle::BoldItalic;
        return b && i ? FontStyle::BoldItalic : b ? FontStyle::Bold : i ? FontStyle::Italic : FontStyle::Normal;
    }

    // Applies one tag's content (between < and >); false when it is not a tag of the subset.
    bool Apply(std::u32string_view tag) {
        // Tags match exactly, case included. The comma operator changes the depth and then yields
        // true.
        if (tag == U"b") return ++bold, true;
        if (tag == U"i") return ++italic, true;
        // The depth is tested first, so an unmatched closing tag is refused, shown as text, and
        // cannot drive the count below zero.
        if (tag == U"/b") return bold > 0 && (--bold, true);
        if (tag == U"/i") return italic > 0 && (--italic, true);
        if (tag == U"/color") return Pop(colors);
        if (tag == U"/size") return Pop(sizes);
        if (tag.starts_with(U"color=")) {
            Color c;
            if (!RichText::ParseColor(Unquote(tag.substr(6)), c)) return false;
            colors.push_back(c);
            return true;
        }
        if (tag.starts_with(U"size=")) {
            int size = 0;
            if (!ParseSize(Unquote(tag.substr(5)), size)) return false;
            sizes.push_back(size);
            return true;
        }
        return false;
    }

    template <typename T>
    static bool Pop(std::vector<T>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }

    // Strips one pair of matching quotes. The length test keeps a lone quote from matching itself
    // as both ends.
    static std::u32string_view Unquote(std::u32string_view value) {
        if (value.size() >= 2 && (value.front() == U'"' || value.front() == U'\'') && value.back() == value.front()) {
            return value.substr(1, value.size() - 2);
        }
        return value;
    }
};

}  // namespace

bool RichText::ParseColor(std::u32string_view value, Color& out) {
    if (!value.empty() && value.front() == U'#') return ParseHexColor(value.substr(1), out);
    for (const NamedColor& named : kNamedColors) {
        if (named.name.size() != value.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < value.size() && same; ++i) {
            // Rejecting codepoints from 128 up first keeps the argument within the range
            // std::tolower accepts.
            same = value[i] < 128 && std::tolower(static_cast<int>(value[i])) == static_cast<int>(named.name[i]);
        }
        if (same) {
            out = named.color;
            return true;
        }
    }
    return false;
}

std::vector<StyledChar> RichText::Parse(std::string_view text, bool richText, Color color, int size,
                                        FontStyle style) {
    const std::u32string chars = DecodeUtf8(text);
    std::vector<StyledChar> out;
    out.reserve(chars.size());
    Attributes attributes;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (richText && chars[i] == U'<') {
            const std::size_t close = chars.find(U'>', i + 1);
            if (close != std::u32string::npos &&
                attributes.Apply(std::u32string_view(chars).substr(i + 1, close - i - 1))) {
                i = close;
                continue;
            }
        }
        Color c = attributes.colors.empty() ? color : attributes.colors.back();
        if (!attributes.colors.empty()) c.a *= color.a;  // a fading text fades its coloured words too
        out.push_back({chars[i], c, attributes.sizes.empty() ? size : attributes.sizes.back(),
                       attributes.Style(style)});
    }
    return out;
}

}  // namespace engine
