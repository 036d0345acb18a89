#include "engine/spline/spline_curve.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "engine/math/vector_math.h"

namespace engine {
namespace {

// Measuring steps per unit of length for every table entry asked for, and the bounds per segment: fine enough
// that the polyline's length is within a few millionths of the curve's on the bends of a tube.
constexpr double kMeasureRefinement = 4.0;
constexpr int kMinMeasureSteps = 8;
constexpr int kMaxMeasureSteps = 1 << 14;
// Cosine of the angle to the up hint within which a World-mode frame is transported rather than leaned (8 deg).
constexpr float kNearVertical = 0.99f;

// One Catmull-Rom segment from p1 to p2 in cubic Hermite form, over u in [0, 1].
struct Segment {
    Vector3 p1, p2, m1, m2;
    float roll1, roll2;

    Vector3 Position(float u) const {
        const float u2 = u * u, u3 = u2 * u;
        return (2 * u3 - 3 * u2 + 1) * p1 + (u3 - 2 * u2 + u) * m1 + (-2 * u3 + 3 * u2) * p2 + (u3 - u2) * m2;
    }
    Vector3 Tangent(float u) const {
        const float u2 = u * u;
        return (6 * u2 - 6 * u) * p1 + (3 * u2 - 4 * u + 1) * m1 + (-6 * u2 + 6 * u) * p2 + (3 * u2 - 2 * u) * m2;
    }
    float Roll(float u) const { return roll1 + (roll2 - roll1) * u; }
};

// A point of the fine polyline that measures the curve.
struct FinePoint {
    int segment;
    float u;
    double distance;
};

// Centripetal knot spacing is the square root of the chord; the floor keeps repeated points from dividing by 0.
float KnotSpacing(Vector3 a, Vector3 b) { return std::max(std::sqrt(glm::length(b - a)), 1e-4f); }

enum class Knot { First, Middle, Last };

// Slope, per unit of knot, of the quadratic through a, b and c on centripetal knots. At the middle knot this is
// the Catmull-Rom tangent; at an end it bends with the curve, where a mirrored phantom point would only follow
// the end chord.
Vector3 QuadraticSlope(Vector3 a, Vector3 b, Vector3 c, Knot at) {
    const float ab = KnotSpacing(a, b), bc = KnotSpacing(b, c);
    const Vector3 slopeAB = (b - a) / ab, slopeBC = (c - b) / bc;
    const Vector3 bend = (slopeBC - slopeAB) / (ab + bc);
    switch (at) {
        case Knot::First: return slopeAB - ab * bend;
        case Knot::Middle: return slopeAB + ab * bend;
        case Knot::Last: return slopeBC + bc * bend;
    }
    return slopeAB;
}

Vector3 PointSlope(std::span<const SplinePoint> points, bool closed, int i) {
    const int n = static_cast<int>(points.size());
    auto at = [&](int k) { return points[(k % n + n) % n].position; };
    if (closed) return QuadraticSlope(at(i - 1), at(i), at(i + 1), Knot::Middle);
    if (n == 2) return (at(1) - at(0)) / KnotSpacing(at(0), at(1));
    if (i == 0) return QuadraticSlope(at(0), at(1), at(2), Knot::First);
    if (i == n - 1) return QuadraticSlope(at(n - 3), at(n - 2), at(n - 1), Knot::Last);
    return QuadraticSlope(at(i - 1), at(i), at(i + 1), Knot::Middle);
}

std::vector<Segment> MakeSegments(std::span<const SplinePoint> points, bool closed) {
    const int n = static_cast<int>(points.size());
    std::vector<Segment> segments;
    if (n < 2) return segments;
    const int count = closed ? n : n - 1;
    segments.reserve(count);
    for (int i = 0; i < count; ++i) {
        const SplinePoint& a = points[i];
        const SplinePoint& b = points[(i + 1) % n];
        const float span = KnotSpacing(a.position, b.position);
        segments.push_back({a.position, b.position, PointSlope(points, closed, i) * span,
                            PointSlope(points, closed, (i + 1) % n) * span, a.roll, b.roll});
    }
    return segments;
}

Vector3 Apply(const Matrix4& matrix, Vector3 point) { return Vector3(matrix * Vector4(point, 1.0f)); }

// A segment's Bezier control polygon is never shorter than the segment, so its steps never fall short.
int MeasureSteps(const Segment& segment, const Matrix4& measure, double samplesPerUnit) {
    const Vector3 b0 = Apply(measure, segment.p1);
    const Vector3 b1 = Apply(measure, segment.p1 + segment.m1 / 3.0f);
    const Vector3 b2 = Apply(measure, segment.p2 - segment.m2 / 3.0f);
    const Vector3 b3 = Apply(measure, segment.p2);
    const double polygon = glm::length(b1 - b0) + glm::length(b2 - b1) + glm::length(b3 - b2);
    const double steps = std::ceil(polygon * samplesPerUnit * kMeasureRefinement);
    return static_cast<int>(std::clamp(steps, double{kMinMeasureSteps}, double{kMaxMeasureSteps}));
}

std::vector<FinePoint> Measure(std::span<const Segment> segments, const Matrix4& measure, double samplesPerUnit) {
    std::vector<FinePoint> fine{{0, 0.0f, 0.0}};
    Vector3 previous = Apply(measure, segments[0].p1);
    double distance = 0.0;
    for (int s = 0; s < static_cast<int>(segments.size()); ++s) {
        const int steps = MeasureSteps(segments[s], measure, samplesPerUnit);
        for (int i = 1; i <= steps; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(steps);
            const Vector3 point = Apply(measure, segments[s].Position(u));
            distance += glm::length(point - previous);
            previous = point;
            fine.push_back({s, u, distance});
        }
    }
    return fine;
}

// The segment and its parameter at `distance` along the fine polyline; `cursor` only moves on, so a walk of
// growing distances is linear.
std::pair<int, float> Locate(const std::vector<FinePoint>& fine, double distance, std::size_t& cursor) {
    while (cursor + 2 < fine.size() && fine[cursor + 1].distance < distance) ++cursor;
    const FinePoint& a = fine[cursor];
    const FinePoint& b = fine[cursor + 1];
    const float startU = a.segment == b.segment ? a.u : 0.0f;  // a segment's first step starts at its u = 0
    const double span = b.distance - a.distance;
    const double t = span > 0.0 ? std::clamp((distance - a.distance) / span, 0.0, 1.0) : 0.0;
    return {b.segment, startU + (b.u - startU) * static_cast<float>(t)};
}

bool IsDirection(Vector3 v) { return glm::length(v) > 1e-6f; }

// A zero tangent (repeated points) borrows the nearest earlier one, or the first valid one at the start.
void NormaliseTangents(std::vector<CurveSample>& samples) {
    auto first = std::find_if(samples.begin(), samples.end(),
                              [](const CurveSample& s) { return IsDirection(s.forward); });
    Vector3 last = first == samples.end() ? Vectors::forward : glm::normalize(first->forward);
    for (CurveSample& sample : samples) {
        if (IsDirection(sample.forward)) last = glm::normalize(sample.forward);
        sample.forward = last;
    }
}

Vector3 PerpendicularUnit(Vector3 up, Vector3 forward) {
    const Vector3 flat = up - forward * glm::dot(up, forward);
    return IsDirection(flat) ? glm::normalize(flat) : LookRotation(forward) * Vectors::up;
}

// Rotation-minimising frames by double reflection (Wang, Juettler, Zheng and Liu, 2008): the up vector is carried
// from entry to entry with as little twist about the tangent as the curve allows.
void TransportUp(std::vector<CurveSample>& samples, Vector3 upHint, SplineUpMode mode) {
    // LookRotation settles the vertical case (a path straight up or down) the same way everywhere.
    samples[0].up = LookRotation(samples[0].forward, upHint) * Vectors::up;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const CurveSample& a = samples[i - 1];
        CurveSample& b = samples[i];
        Vector3 up = a.up, tangent = a.forward;
        const Vector3 v1 = b.position - a.position;
        if (const float c1 = glm::dot(v1, v1); c1 > 1e-12f) {
            up -= (2.0f / c1) * glm::dot(v1, up) * v1;
            tangent -= (2.0f / c1) * glm::dot(v1, tangent) * v1;
        }
        const Vector3 v2 = b.forward - tangent;
        if (const float c2 = glm::dot(v2, v2); c2 > 1e-12f) up -= (2.0f / c2) * glm::dot(v2, up) * v2;
        const bool leansToHint = mode == SplineUpMode::World && std::abs(glm::dot(b.forward, upHint)) < kNearVertical;
        b.up = PerpendicularUnit(leansToHint ? upHint : up, b.forward);
    }
}

// A closed curve's transported frame comes back twisted; the twist is spread evenly so the seam matches.
void SpreadTwist(std::vector<CurveSample>& samples) {
    const CurveSample& first = samples.front();
    const float twist = SignedAngle(samples.back().up, first.up, first.forward);
    const float last = static_cast<float>(samples.size() - 1);
    for (std::size_t i = 1; i < samples.size(); ++i) {
        CurveSample& sample = samples[i];
        sample.up = PerpendicularUnit(AngleAxis(twist * static_cast<float>(i) / last, sample.forward) * sample.up,
                                      sample.forward);
    }
}

void ApplyRoll(std::vector<CurveSample>& samples, const std::vector<float>& rolls) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (rolls[i] != 0.0f) samples[i].up = AngleAxis(rolls[i], samples[i].forward) * samples[i].up;
    }
}

// glm::normalize multiplies by the inverse of this same length: worked out once, it serves the test as well.
Vector3 NormalisedLerp(Vector3 a, Vector3 b, float t) {
    const Vector3 mixed = a + (b - a) * t;
    const float length = glm::length(mixed);
    return length > 1e-6f ? mixed * (1.0f / length) : a;
}

}  // namespace

void SplineCurve::Build(std::span<const SplinePoint> points, const SplineCurveSettings& settings,
                        const Matrix4& measure, Vector3 upHint) {
    const double samplesPerUnit = settings.samplesPerUnit;
    m_Samples.clear();
    m_Length = 0.0;
    const std::vector<Segment> segments = MakeSegments(points, settings.closed);
    if (segments.empty()) {
        m_Samples.push_back({points.empty() ? Vectors::zero : points[0].position});
        return;
    }
    const std::vector<FinePoint> fine = Measure(segments, measure, samplesPerUnit);
    m_Length = fine.back().distance;
    const int intervals =
        static_cast<int>(std::clamp(std::ceil(m_Length * samplesPerUnit), 1.0, double{kMaxSamples - 1}));
    m_Samples.reserve(intervals + 1);
    std::vector<float> rolls;
    rolls.reserve(intervals + 1);
    std::size_t cursor = 0;
    for (int i = 0; i <= intervals; ++i) {
        const auto [segment, u] = Locate(fine, m_Length * i / intervals, cursor);
        const Segment& s = segments[segment];
        m_Samples.push_back({s.Position(u), s.Tangent(u), Vectors::up});
        rolls.push_back(s.Roll(u));
    }
    NormaliseTangents(m_Samples);
    TransportUp(m_Samples, glm::normalize(upHint), settings.upMode);
    if (settings.closed && settings.upMode == SplineUpMode::Transported) SpreadTwist(m_Samples);
    ApplyRoll(m_Samples, rolls);
}

CurveSample SplineCurve::Sample(double fraction) const {
    const int last = static_cast<int>(m_Samples.size()) - 1;
    if (last == 0) return m_Samples[0];
    const double x = ClampFraction(fraction) * last;
    const int i = std::min(static_cast<int>(x), last - 1);
    const float t = static_cast<float>(x - i);
    const CurveSample& a = m_Samples[i];
    const CurveSample& b = m_Samples[i + 1];
    return {a.position + (b.position - a.position) * t, NormalisedLerp(a.forward, b.forward, t),
            NormalisedLerp(a.up, b.up, t)};
}

}  // namespace engine
