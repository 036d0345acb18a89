/*
 * Paints the HUD's pictures in code. Each shape is a function that tells, for a point of the unit
 * square, which colour covers it or that nothing does. DrawTexture samples that function 16 times
 * a pixel and turns the covered share into alpha. The sprite functions draw on first use and
 * return the same shared sprite afterwards, so a change to one reaches every user, while
 * PillTexture draws a new texture on each call for the size it is given.
 */
#include "content/hud_sprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/mathf.h"
#include "engine/render/texture2d.h"

namespace content::hud_sprites {

namespace {

using Paint = std::function<std::optional<engine::Color32>(float u, float v)>;

struct Point {
    float u, v;
};

constexpr int kSamples = 4;  // per axis, for smooth edges
const engine::Color32 kWhite(255, 255, 255, 255);

// A picture from a painter over the unit square, u to the right and v down from the top row.
engine::TexturePtr DrawTexture(int width, int height, const Paint& paint) {
    auto texture = std::make_shared<engine::Texture2D>(width, height, engine::Color32(0, 0, 0, 0));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int covered = 0, r = 0, g = 0, b = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit in the middle of each quarter of the pixel: for x = 0 at 0.125,
                    // 0.375, 0.625 and 0.875 of its width.
                    const float u = (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples) / width;
                    const float v = (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples) / height;
                    const std::optional<engine::Color32> colour = paint(u, v);
                    if (!colour) continue;
                    ++covered;
                    r += colour->r, g += colour->g, b += colour->b;
                }
            }
            // The texture starts fully clear, so a pixel that no sample hits is left alone.
            // Leaving here also keeps the average below from dividing by zero.
            if (covered == 0) continue;
            // Colour is averaged over the covered samples alone, so an edge pixel keeps the
            // shape's full colour and fades only in alpha. With 4 of 16 samples hit by white it
            // becomes white at alpha 63; averaging in the empty ones would darken the edges.
            const auto average = [covered](int sum) { return static_cast<std::uint8_t>(sum / covered); };
            const auto alpha = static_cast<std::uint8_t>(255 * covered / (kSamples * kSamples));
            texture->SetPixel(x, y, engine::Color32(average(r), average(g), average(b), alpha));
        }
    }
    return texture;
}

engine::SpritePtr Draw(int width, int height, const Paint& paint) {
    return engine::Sprite::Create(DrawTexture(width, height, paint));
}

// Follows a ray from the point toward larger u and flips the answer at each edge it crosses, so an
// odd number of crossings means inside. The outline closes itself from the last point to the
// first, and an empty one contains nothing.
bool InPolygon(const std::vector<Point>& polygon, float u, float v) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point& a = polygon[i];
        const Point& b = polygon[j];
        // The first test passes only for edges with ends on different sides of v. It skips level
        // edges, which would divide by zero, and counts a corner lying on the ray consistently for
        // both its edges.
        if ((a.v > v) != (b.v > v) && u < (b.u - a.u) * (v - a.v) / (b.v - a.v) + a.u) inside = !inside;
    }
    return inside;
}

bool InDisc(Point centre, float radius, float u, float v) {
    return std::hypot(u - centre.u, v - centre.v) <= radius;
}

// The shape is plain white so that an image's tint gives it its colour. The painter owns the test
// it is given, so that can be a temporary.
Paint White(std::function<bool(float, float)> inside) {
    return [inside = std::move(inside)](float u, float v) -> std::optional<engine::Color32> {
        if (!inside(u, v)) return std::nullopt;
        return kWhite;
    };
}

}  // namespace

engine::SpritePtr CrownSprite() {
    static const engine::SpritePtr sprite = [] {
        const std::vector<Point> body{{0.08f, 0.92f}, {0.08f, 0.30f}, {0.30f, 0.58f}, {0.50f, 0.20f},
                                      {0.70f, 0.58f}, {0.92f, 0.30f}, {0.92f, 0.92f}};
        const engine::Color32 band(215, 215, 215, 255);  // a shade darker, so the band reads under any tint
        return Draw(64, 48, [body, band](float u, float v) -> std::optional<engine::Color32> {
            // The band lies inside the body, so it has to be tested first or the body would paint
            // it white.
            if (v > 0.72f && v < 0.92f && u > 0.08f && u < 0.92f) return band;
            const bool ball = InDisc({0.08f, 0.24f}, 0.08f, u, v) || InDisc({0.50f, 0.13f}, 0.09f, u, v) ||
                              InDisc({0.92f, 0.24f}, 0.08f, u, v);
            if (ball || InPolygon(body, u, v)) return kWhite;
            return std::nullopt;
        });
    }();
    return sprite;
}

engine::SpritePtr BurstSprite() {
    static const engine::SpritePtr sprite = [] {
        constexpr int kPoints = 8;
        std::vector<Point> star;
        for (int i = 0; i < kPoints * 2; ++i) {
            // The sixteen corners start at the top and go clockwise, 22.5 degrees apart. Even ones
            // reach 0.49, just within the square's half width of 0.5, and odd ones 0.27; i = 0
            // gives (0.5, 0.01).
            const float angle = engine::kPi * static_cast<float>(i) / kPoints;
            const float radius = i % 2 == 0 ? 0.49f : 0.27f;
            star.push_back({0.5f + radius * std::sin(angle), 0.5f - radius * std::cos(angle)});
        }
        return Draw(64, 64, White([star](float u, float v) { return InPolygon(star, u, v); }));
    }();
    return sprite;
}

engine::SpritePtr MarkerSprite() {
    static const engine::SpritePtr sprite = [] {
        const std::vector<Point> triangle{{0.5f, 0.1f}, {0.92f, 0.86f}, {0.08f, 0.86f}};
        return Draw(48, 48, White([triangle](float u, float v) { return InPolygon(triangle, u, v); }));
    }();
    return sprite;
}

engine::SpritePtr HeartSprite() {
    static const engine::SpritePtr sprite = Draw(64, 64, White([](float u, float v) {
        // Maps the square to -1.2 to 1.2 on both axes, with y turned to point up because v runs
        // down. The heart is where (x² + y² - 1)³ - x²y³ is at most 0: the centre gives -1 and is
        // inside, while the top right corner gives about 4.2 and is outside.
        const float x = (u - 0.5f) * 2.4f, y = (0.5f - v) * 2.4f;
        const float a = x * x + y * y - 1.0f;
        return a * a * a - x * x * y * y * y <= 0.0f;
    }));
    return sprite;
}

engine::SpritePtr FlagSprite() {
    static const engine::SpritePtr sprite = Draw(64, 64, [](float u, float v) -> std::optional<engine::Color32> {
        if (u > 0.08f && u < 0.15f && v > 0.04f && v < 0.98f) return engine::Color32(70, 70, 80, 255);
        constexpr float kLeft = 0.15f, kRight = 0.94f, kTop = 0.08f, kBottom = 0.56f;
        // The cloth shifts by up to 0.04 of the height. The sine is zero at the pole, so the cloth
        // meets it unshifted, and just under one full wave fits across the cloth's width of 0.79.
        const float wave = 0.04f * std::sin((u - kLeft) * 2.0f * engine::kPi);
        const float cloth = v - wave;
        if (u < kLeft || u > kRight || cloth < kTop || cloth > kBottom) return std::nullopt;
        // The squares are counted on the unshifted cloth, five across and three down, so they bend
        // with the wave. At u = 0.5 and cloth = 0.3 this is column 2, row 1; the sum of 3 is odd,
        // so white.
        const int column = static_cast<int>((u - kLeft) / (kRight - kLeft) * 5.0f);
        const int row = static_cast<int>((cloth - kTop) / (kBottom - kTop) * 3.0f);
        return (column + row) % 2 == 0 ? engine::Color32(30, 30, 35, 255) : kWhite;
    });
    return sprite;
}

engine::TexturePtr PillTexture(int width, int height) {
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    return DrawTexture(width, height, White([aspect](float u, float v) {
        // Measuring both axes in heights keeps the ends round at any width.
        const float x = u * aspect, y = v;  // in heights
        // The nearest point on the pill's middle line: at 128 x 32 the aspect is 4, so it stays
        // between 0.5 and 3.5, giving a straight bar with a half disc at each end. The width must
        // be at least the height, or the clamp's lower bound would pass its upper one.
        const float centre = std::clamp(x, 0.5f, aspect - 0.5f);
        return std::hypot(x - centre, y - 0.5f) <= 0.5f;
    }));
}

}  // namespace content::hud_sprites
