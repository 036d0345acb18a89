#pragma once
// Colours as linear RGBA floats (usually in [0, 1]) and as 8-bit RGBA bytes.

#include <cstdint>

namespace engine {

struct Color32;

// Hue, saturation and value, each in [0, 1].
struct HSV {
    float h = 0.0f;
    float s = 0.0f;
    float v = 0.0f;
};

struct Color {
    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}
    // Each byte over 255.
    explicit Color(Color32 bytes);

    static const Color white;
    static const Color black;
    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color yellow;
    static const Color cyan;
    static const Color magenta;
    static const Color gray;
    static const Color grey;
    static const Color clear;

    // Hue wraps (1 is red again); saturation and value are taken as given. Alpha is 1.
    static Color HSVToRGB(float h, float s, float v);
    HSV ToHSV() const;

    friend constexpr bool operator==(const Color&, const Color&) = default;

    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};

struct Color32 {
    constexpr Color32() = default;
    constexpr Color32(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    // Each channel clamped to [0, 1], times 255, rounded to the nearest byte.
    explicit Color32(Color color);

    friend constexpr bool operator==(const Color32&, const Color32&) = default;

    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
};

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
// A touch warmer than pure (1, 1, 0), which reads as acid green on most screens.
inline constexpr Color Color::yellow{1.0f, 0.92f, 0.016f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey = Color::gray;
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
// Channel by channel, as when tinting.
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
constexpr Color operator*(float k, Color x) { return x * k; }

// All four channels, t clamped to [0, 1].
Color Lerp(Color a, Color b, float t);
Color LerpUnclamped(Color a, Color b, float t);

}  // namespace engine
