#pragma once
// An axis-aligned rectangle: position of its lower-left corner and its size, +y up like the UI's screen space.

#include <algorithm>

#include "engine/math/math.h"

namespace engine {

struct Rect {
    constexpr Rect() = default;
    constexpr Rect(float left, float bottom, float w, float h) : x(left), y(bottom), width(w), height(h) {}
    static constexpr Rect MinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Edges included, so a point on a shared border hits both neighbours as the pointer expects.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
    constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
    }
    // The common part; zero-sized at the nearer corner when the two do not meet.
    constexpr Rect Intersect(const Rect& o) const {
        const Vector2 lo{std::max(x, o.x), std::max(y, o.y)};
        const Vector2 hi{std::max(lo.x, std::min(xMax(), o.xMax())), std::max(lo.y, std::min(yMax(), o.yMax()))};
        return MinMax(lo, hi);
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;

    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

}  // namespace engine
