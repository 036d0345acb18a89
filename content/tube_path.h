#pragma once
// A tube's centre line drawn like a turtle walk: from the origin heading +Z, straight runs and turns, each
// dropping smoothly so it starts and ends level. Pieces meet level, so a piece placed after another continues
// it without a kink.

#include <vector>

#include "engine/math/math.h"

namespace content {

class TubePath {
public:
    TubePath();

    // `drop` lowers the end by that much (a negative drop climbs).
    TubePath& Straight(float length, float drop = 0.0f);
    // Positive degrees turn right, negative left, on a circle of `radius`.
    TubePath& Turn(float degrees, float radius, float drop = 0.0f);

    // Control points in travel order.
    const std::vector<engine::Vector3>& points() const { return m_Points; }
    // Control points from the end back to the start, for a piece racers follow backward.
    std::vector<engine::Vector3> reversed() const;

private:
    template <typename Step>
    void Walk(float length, float drop, Step&& step);

    std::vector<engine::Vector3> m_Points;
    engine::Vector3 m_Position{0.0f};
    float m_HeadingDegrees = 0.0f;
};

}  // namespace content
