#include "content/tube_path.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

// Control points this far apart follow a turn closely enough for the curve to stay round.
constexpr float kPointSpacing = 5.0f;

engine::Vector3 HeadingVector(float degrees) {
    const float radians = degrees * engine::kDeg2Rad;
    return {std::sin(radians), 0.0f, std::cos(radians)};
}

// Height lost after `share` of a segment: eased so both ends are level.
float DropAt(float drop, float share) { return drop * (3.0f - 2.0f * share) * share * share; }

}  // namespace

TubePath::TubePath() { m_Points.push_back(m_Position); }

template <typename Step>
void TubePath::Walk(float length, float drop, Step&& step) {
    const int count = std::max(2, static_cast<int>(std::ceil(length / kPointSpacing)));
    const engine::Vector3 start = m_Position;
    for (int i = 1; i <= count; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(count);
        engine::Vector3 point = step(start, share);
        point.y = start.y - DropAt(drop, share);
        m_Points.push_back(point);
    }
    m_Position = m_Points.back();
}

TubePath& TubePath::Straight(float length, float drop) {
    const engine::Vector3 direction = HeadingVector(m_HeadingDegrees);
    Walk(length, drop, [&](engine::Vector3 start, float share) { return start + direction * (length * share); });
    return *this;
}

TubePath& TubePath::Turn(float degrees, float radius, float drop) {
    const float startHeading = m_HeadingDegrees;
    const float side = degrees >= 0.0f ? 1.0f : -1.0f;
    // The circle's centre lies to the side the path turns to.
    const engine::Vector3 centre = m_Position + HeadingVector(startHeading + 90.0f * side) * radius;
    const float length = std::fabs(degrees) * engine::kDeg2Rad * radius;
    Walk(length, drop, [&](engine::Vector3, float share) {
        const float heading = startHeading + degrees * share;
        return centre - HeadingVector(heading + 90.0f * side) * radius;
    });
    m_HeadingDegrees = startHeading + degrees;
    return *this;
}

std::vector<engine::Vector3> TubePath::reversed() const { return {m_Points.rbegin(), m_Points.rend()}; }

}  // namespace content
