/*
 * Converts colours between floats, bytes and HSV, and blends them. Both HSV directions measure hue
 * in sixths of a turn from red, wrapped by Repeat.
 */
#include "engine/math/color.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

namespace {

// Clamping first keeps the rounded value within a byte, so the cast cannot wrap; 0.5 gives 127.5,
// which rounds to the even 128.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f)); }

}  // namespace

Color::Color(Color32 bytes) : Color(bytes.r / 255.0f, bytes.g / 255.0f, bytes.b / 255.0f, bytes.a / 255.0f) {}

Color32::Color32(Color color) : Color32(ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)) {}

Color Color::HSVToRGB(float h, float s, float v) {
    // Six sectors of 60 degrees; within each, one channel is full, one is empty and one ramps.
    const float sector = Mathf::Repeat(h, 1.0f) * 6.0f;
    const int index = std::min(static_cast<int>(sector), 5);
    // For h = 0.25 and s = v = 1, sector is 1.5, so index is 1, ramp is 0.5 and the colour is
    // (0.5, 1, 0).
    const float ramp = sector - static_cast<float>(index);
    const float full = v;
    const float low = v * (1.0f - s);
    const float falling = v * (1.0f - s * ramp);
    const float rising = v * (1.0f - s * (1.0f - ramp));
    switch (index) {
        case 0: return {full, rising, low};
        case 1: return {falling, full, low};
        case 2: return {low, full, rising};
        case 3: return {low, falling, full};
        case 4: return {rising, low, full};
        default: return {full, low, falling};
    }
}

HSV Color::ToHSV() const {
    const float max = std::max({r, g, b});
    const float min = std::min({r, g, b});
    const float chroma = max - min;
    HSV hsv{0.0f, max > 0.0f ? chroma / max : 0.0f, max};
    // Greys have no hue; returning here leaves it at 0 and avoids dividing by a zero chroma.
    if (chroma <= 0.0f) return hsv;
    float sixths;
    if (max == r) {
        sixths = (g - b) / chroma;
    } else if (max == g) {
        sixths = 2.0f + (b - r) / chroma;
    } else {
        sixths = 4.0f + (r - g) / chroma;
    }
    // Sixths is negative when red leads and blue exceeds green: (1, 0, 0.5) gives -0.5, which
    // wraps to a hue of about 0.917.
    hsv.h = Mathf::Repeat(sixths / 6.0f, 1.0f);
    return hsv;
}

Color Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Color LerpUnclamped(Color a, Color b, float t) { return a + (b - a) * t; }

}  // namespace engine
