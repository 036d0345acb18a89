/*
 * Translates between colours and their text forms, using bytes as the middle step both ways.
 * Reading picks the hex or the name parser by the leading '#', and either one reports failure as
 * an empty optional. Writing shares the digit table with the hex parser.
 */
#include "engine/math/color_utility.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace engine::ColorUtility {

namespace {

struct NamedColor {
    std::string_view name;
    Color32 bytes;
};

// These are the text names' own values and can differ from the Color constants: "green" here is
// half intensity, and "lime" is the full green. The array size must match the number of entries,
// since an unfilled slot would have an empty name that an empty text would match.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"red", {0xFF, 0x00, 0x00, 0xFF}},       {"cyan", {0x00, 0xFF, 0xFF, 0xFF}},
    {"blue", {0x00, 0x00, 0xFF, 0xFF}},      {"darkblue", {0x00, 0x00, 0xA0, 0xFF}},
    {"lightblue", {0xAD, 0xD8, 0xE6, 0xFF}}, {"purple", {0x80, 0x00, 0x80, 0xFF}},
    {"yellow", {0xFF, 0xFF, 0x00, 0xFF}},    {"lime", {0x00, 0xFF, 0x00, 0xFF}},
    {"fuchsia", {0xFF, 0x00, 0xFF, 0xFF}},   {"white", {0xFF, 0xFF, 0xFF, 0xFF}},
    {"silver", {0xC0, 0xC0, 0xC0, 0xFF}},    {"grey", {0x80, 0x80, 0x80, 0xFF}},
    {"black", {0x00, 0x00, 0x00, 0xFF}},     {"orange", {0xFF, 0xA5, 0x00, 0xFF}},
    {"brown", {0xA5, 0x2A, 0x2A, 0xFF}},     {"maroon", {0x80, 0x00, 0x00, 0xFF}},
    {"green", {0x00, 0x80, 0x00, 0xFF}},     {"olive", {0x80, 0x80, 0x00, 0xFF}},
    {"navy", {0x00, 0x00, 0x80, 0xFF}},      {"teal", {0x00, 0x80, 0x80, 0xFF}},
    {"aqua", {0x00, 0xFF, 0xFF, 0xFF}},      {"magenta", {0xFF, 0x00, 0xFF, 0xFF}},
}};

// A digit's position is its value, which serves lookup in both directions; the upper case here
// sets the case of the output.
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

std::optional<uint8_t> HexDigit(char c) {
    // The character functions are undefined for negative values, so a char goes through unsigned
    // char first.
    const auto at = kHexDigits.find(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    if (at == std::string_view::npos) return std::nullopt;
    return static_cast<uint8_t>(at);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::optional<Color32> ParseNamed(std::string_view text) {
    for (const NamedColor& named : kNamedColors) {
        if (EqualsIgnoringCase(named.name, text)) return named.bytes;
    }
    return std::nullopt;
}

// Hex digits without the '#': one digit a channel (doubled, so "F" is 0xFF) or two, three or four channels.
std::optional<Color32> ParseHex(std::string_view digits) {
    const std::size_t count = digits.size();
    // Length alone selects the form, so five digits or none are refused before any is read.
    const std::size_t perChannel = (count == 3 || count == 4) ? 1 : (count == 6 || count == 8) ? 2 : 0;
    if (perChannel == 0) return std::nullopt;
    std::array<uint8_t, 4> channels{};
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<uint8_t> digit = HexDigit(digits[i]);
        if (!digit) return std::nullopt;
        // With two digits a channel, digits 0 and 1 share channel 0, 2 and 3 share channel 1, and
        // so on.
        uint8_t& channel = channels[i / perChannel];
        // A single "3" becomes 0x33; for the pair "A5" the channel goes from 0 to 10, then to 10 *
        // 16 + 5 = 165.
        channel = perChannel == 1 ? static_cast<uint8_t>(*digit * 0x11) : static_cast<uint8_t>(channel * 16 + *digit);
    }
    const bool hasAlpha = count == 4 || count == 8;
    return Color32{channels[0], channels[1], channels[2], hasAlpha ? channels[3] : uint8_t{0xFF}};
}

void AppendHexByte(std::string& out, uint8_t byte) {
    out += kHexDigits[byte >> 4];
    out += kHexDigits[byte & 0x0F];
}

std::string HexOf(Color color, bool withAlpha) {
    // Clamping and rounding happen in this conversion, so a channel of 0.5 becomes 128 and is
    // written as "80".
    const Color32 bytes{color};
    std::string out;
    for (uint8_t channel : {bytes.r, bytes.g, bytes.b}) AppendHexByte(out, channel);
    if (withAlpha) AppendHexByte(out, bytes.a);
    return out;
}

}  // namespace

bool TryParseHtmlString(std::string_view text, Color& color) {
    // A '#' commits to hex: "#red" fails on its 'r' and is not looked up as a name.
    const std::optional<Color32> parsed = text.starts_with('#') ? ParseHex(text.substr(1)) : ParseNamed(text);
    if (!parsed) return false;
    color = Color{*parsed};
    return true;
}

std::string ToHtmlStringRGB(Color color) { return HexOf(color, false); }

std::string ToHtmlStringRGBA(Color color) { return HexOf(color, true); }

}  // namespace engine::ColorUtility
