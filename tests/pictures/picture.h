#pragma once
// What the screenshot tests look for in a picture: glyph strokes inside a rectangle, a colour where something
// must stand, a frame that changed. Positions are window pixels from the bottom-left, as UI rectangles are laid
// out; the image itself keeps its rows from the top.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <utility>

#include "engine/math/color.h"
#include "engine/platform/files.h"
#include "engine/render/texture2d.h"
#include "engine/ui/rect.h"
#include "engine/ui/rect_transform.h"

class Picture {
public:
    // Where a UI element lies on the screen: its world corners, in window pixels on an overlay canvas.
    static engine::Rect ScreenRect(const engine::RectTransform& rect) {
        const auto corners = rect.GetWorldCorners();
        return engine::Rect::MinMax(engine::Vector2(corners[0]), engine::Vector2(corners[2]));
    }

    // Channels further apart than this are told apart at a glance, whatever anti-aliasing or fog did.
    static constexpr int kClearlyDifferent = 60;

    explicit Picture(engine::Texture2D image) : m_Image(std::move(image)) {}

    static std::optional<Picture> Load(const std::filesystem::path& png) {
        const auto bytes = engine::Files::ReadBytes(png);
        if (!bytes) return std::nullopt;
        auto image = engine::Texture2D::Decode(*bytes);
        if (!image) return std::nullopt;
        return Picture(std::move(*image));
    }

    static int ChannelDistance(engine::Color32 a, engine::Color32 b) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }

    int width() const { return m_Image.width(); }
    int height() const { return m_Image.height(); }
    engine::Rect Bounds() const {
        return {0.0f, 0.0f, static_cast<float>(width()), static_cast<float>(height())};
    }

    engine::Color32 At(int x, int y) const { return m_Image.GetPixel(x, height() - 1 - y); }

    // Pixels of `rect` (clipped to the picture) for which `pick(colour, x, y)` holds.
    template <typename Pick>
    int Count(const engine::Rect& rect, Pick pick) const {
        int count = 0;
        ForEach(rect, [&](engine::Color32 c, int x, int y) { count += pick(c, x, y) ? 1 : 0; });
        return count;
    }

    // Pixels of `rect` that differ clearly from `colour`.
    int CountDiffering(const engine::Rect& rect, engine::Color32 colour) const {
        return Count(rect, [colour](engine::Color32 c, int, int) { return ChannelDistance(c, colour) > kClearlyDifferent; });
    }

    // Pixels of `rect` within `tolerance` of `colour` in every channel.
    int CountNear(const engine::Rect& rect, engine::Color32 colour, int tolerance) const {
        return Count(rect, [&](engine::Color32 c, int, int) { return ChannelDistance(c, colour) <= tolerance; });
    }

    // The most common colour of `rect`: the background that glyphs and shapes stand out from.
    engine::Color32 MostCommon(const engine::Rect& rect) const {
        std::map<std::uint32_t, int> counts;
        ForEach(rect, [&counts](engine::Color32 c, int, int) {
            ++counts[(std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b];
        });
        if (counts.empty()) return {};
        const std::uint32_t key = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                                      return a.second < b.second;
                                  })->first;
        return {static_cast<std::uint8_t>(key >> 16), static_cast<std::uint8_t>(key >> 8),
                static_cast<std::uint8_t>(key), 255};
    }

    // Glyph strokes (or any drawing) in `rect`: the pixels that differ clearly from its background.
    int CountStrokes(const engine::Rect& rect) const { return CountDiffering(rect, MostCommon(rect)); }

    // Pixels where two pictures of one size differ clearly.
    int CountDifferingFrom(const Picture& other) const {
        return Count(Bounds(), [&other](engine::Color32 c, int x, int y) {
            return ChannelDistance(c, other.At(x, y)) > kClearlyDifferent;
        });
    }

private:
    template <typename Visit>
    void ForEach(const engine::Rect& rect, Visit visit) const {
        const engine::Rect area = rect.Intersect(Bounds());
        for (int y = static_cast<int>(area.yMin()); y < static_cast<int>(area.yMax()); ++y) {
            for (int x = static_cast<int>(area.xMin()); x < static_cast<int>(area.xMax()); ++x) visit(At(x, y), x, y);
        }
    }

    engine::Texture2D m_Image;
};
