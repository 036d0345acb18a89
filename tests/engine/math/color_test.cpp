/*
 * Checks colours in three forms: HTML text, bytes in Color32 and floats in Color, along with HSV
 * conversion and blending. Tables drive the parsing and HSV tests, with a trace that names the row
 * when a check fails. Float colours are compared within a tolerance, text and bytes exactly.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/math/color.h"
#include "engine/math/color_utility.h"

namespace engine {
namespace {

// The tolerance is far below one byte step (1/255, about 0.0039), so a channel off by one byte
// still fails.
void ExpectColorNear(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

Color Bytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 0xFF) { return Color{Color32{r, g, b, a}}; }

struct ParseCase {
    std::string text;
    bool parses;
    Color expected;
};

TEST(ColorUtility, TryParseHtmlString) {
    // A failed parse must leave the output as it was. Four different values show which channel was
    // overwritten if it does not.
    const Color untouched{0.1f, 0.2f, 0.3f, 0.4f};
    // Short forms double each digit, so "#1234" means 11 22 33 44. The name "green" is half-bright
    // (0x80), unlike Color::green, which equals "#00FF00".
    const ParseCase cases[] = {
        {"#FFF", true, Color::white},
        {"#f00", true, Color::red},
        {"#1234", true, Bytes(0x11, 0x22, 0x33, 0x44)},
        {"#00FF00", true, Color::green},
        {"#0000ff80", true, Bytes(0, 0, 0xFF, 0x80)},
        {"#A0b1C2", true, Bytes(0xA0, 0xB1, 0xC2)},
        {"red", true, Color::red},
        {"RED", true, Color::red},
        {"DarkBlue", true, Bytes(0, 0, 0xA0)},
        {"lightblue", true, Bytes(0xAD, 0xD8, 0xE6)},
        {"grey", true, Bytes(0x80, 0x80, 0x80)},
        {"green", true, Bytes(0, 0x80, 0)},
        {"Aqua", true, Color::cyan},
        {"orange", true, Bytes(0xFF, 0xA5, 0)},
        {"#12", false, untouched},
        {"zz", false, untouched},
        {"", false, untouched},
        {"#", false, untouched},
        {"#GGGGGG", false, untouched},
        {"#FF00001", false, untouched},
        {"FF0000", false, untouched},
        {"red ", false, untouched},
        {"#red", false, untouched},
    };
    for (const ParseCase& row : cases) {
        SCOPED_TRACE("\"" + row.text + "\"");
        Color color = untouched;
        EXPECT_EQ(ColorUtility::TryParseHtmlString(row.text, color), row.parses);
        ExpectColorNear(color, row.expected);
    }
}

TEST(ColorUtility, ToHtmlStringClampsAndRoundsToBytes) {
    // 0.5 * 255 is 127.5, which rounds up to 128, or 80 in hex. The RGB form drops the alpha.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color{1.0f, 0.5f, 0.0f, 0.2f}), "FF8000");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color{2.0f, -1.0f, 0.0f, 1.0f}), "FF0000FF");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Bytes(0x0A, 0xB0, 0x7C, 0x3F)), "0AB07C3F");
    Color parsed;
    ASSERT_TRUE(ColorUtility::TryParseHtmlString("#" + ColorUtility::ToHtmlStringRGBA(Color::yellow), parsed));
    // Compared as bytes, because the text keeps only eight bits a channel and a float between two
    // bytes would not come back exactly.
    EXPECT_EQ(Color32{parsed}, Color32{Color::yellow});
}

TEST(Color, EveryByteSurvivesTheRoundTrip) {
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never
    // end.
    for (int value = 0; value <= 255; ++value) {
        const auto byte = static_cast<uint8_t>(value);
        const Color32 bytes{byte, byte, byte, byte};
        EXPECT_EQ(Color32{Color{bytes}}, bytes) << value;
    }
}

struct HsvCase {
    Color rgb;
    HSV hsv;
};

TEST(Color, HsvConversionsBothWays) {
    // Hue is a fraction of a full turn. In the last row the spread is 0.8 - 0.2 = 0.6, so
    // saturation is 0.6 / 0.8 = 0.75 and hue is (4 + (0.2 - 0.4) / 0.6) / 6 = 0.6111.
    const HsvCase cases[] = {
        {Color::red, {0.0f, 1.0f, 1.0f}},          {Color::green, {1.0f / 3.0f, 1.0f, 1.0f}},
        {Color::blue, {2.0f / 3.0f, 1.0f, 1.0f}},  {Color::magenta, {5.0f / 6.0f, 1.0f, 1.0f}},
        {Color::gray, {0.0f, 0.0f, 0.5f}},          {Color::black, {0.0f, 0.0f, 0.0f}},
        {Color{0.2f, 0.4f, 0.8f}, {0.6111111f, 0.75f, 0.8f}},
    };
    for (const HsvCase& row : cases) {
        SCOPED_TRACE(ColorUtility::ToHtmlStringRGB(row.rgb));
        const HSV hsv = row.rgb.ToHSV();
        EXPECT_NEAR(hsv.h, row.hsv.h, 1e-5f);
        EXPECT_NEAR(hsv.s, row.hsv.s, 1e-5f);
        EXPECT_NEAR(hsv.v, row.hsv.v, 1e-5f);
        // Starts from the row's HSV, not the computed one, so that an error in ToHSV cannot cancel
        // out here.
        ExpectColorNear(Color::HSVToRGB(row.hsv.h, row.hsv.s, row.hsv.v), row.rgb);
    }
    // Hue 1 is the same as hue 0. It is tested one way only, since red reads back as 0.
    ExpectColorNear(Color::HSVToRGB(1.0f, 1.0f, 1.0f), Color::red);
}

TEST(Color, LerpClampsAndBlendsAlpha) {
    ExpectColorNear(Lerp(Color::black, Color::white, 0.5f), Color::gray);
    ExpectColorNear(Lerp(Color::clear, Color::red, 0.25f), Color{0.25f, 0, 0, 0.25f});
    ExpectColorNear(Lerp(Color::black, Color::white, 3.0f), Color::white);
}

}  // namespace
}  // namespace engine
