/*
 * Answers queries about a curve from a cached table that is built in the object's local space but
 * measured in world units. Setters change the points or settings and mark the table dirty; queries
 * reach it through curve(), which rebuilds it first if needed. Results are then carried to world
 * space with the transform of the moment. Changes to the transform do not set the dirty flag, so
 * Rebuild() has to be called after a change of scale.
 */
#include "engine/spline/spline.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {
namespace {

// Densities are kept where a table stays small and still has at least one entry per hundred units.
constexpr double kMinSamplesPerUnit = 0.01;
constexpr double kMaxSamplesPerUnit = 1000.0;

// Projects the point onto the line through a and b, then clamps to the segment; `along` receives
// the fraction. For a = (0, 0, 0), b = (10, 0, 0) and point (3, 4, 0) it is 30 / 100 = 0.3, giving
// (3, 0, 0). A segment of no length yields a.
Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 point, float& along) {
    const Vector3 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    along = lengthSquared > 0.0f ? std::clamp(glm::dot(point - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return a + ab * along;
}

}  // namespace

Vector3 Spline::GetPointPosition(int index, Space space) const {
    const Vector3 local = PointAt(index).position;
    return space == Space::World ? transform().TransformPoint(local) : local;
}

void Spline::SetPointPosition(int index, Vector3 position, Space space) {
    PointAt(index).position = space == Space::World ? transform().InverseTransformPoint(position) : position;
    MarkChanged();
}

float Spline::GetPointRoll(int index) const { return PointAt(index).roll; }

void Spline::SetPointRoll(int index, float degrees) {
    PointAt(index).roll = degrees;
    MarkChanged();
}

void Spline::SetPoints(std::vector<Vector3> localPositions) {
    m_Points.clear();
    m_Points.reserve(localPositions.size());
    for (Vector3 position : localPositions) m_Points.push_back({position});
    MarkChanged();
}

void Spline::SetPoints(std::vector<SplinePoint> points) {
    m_Points = std::move(points);
    MarkChanged();
}

void Spline::SetClosed(bool closed) {
    m_Settings.closed = closed;
    MarkChanged();
}

void Spline::SetSamplesPerUnit(double samples) {
    // NaN would pass through std::clamp unchanged, so it is dropped here and the former density
    // stays.
    if (std::isnan(samples)) return;
    m_Settings.samplesPerUnit = std::clamp(samples, kMinSamplesPerUnit, kMaxSamplesPerUnit);
    MarkChanged();
}

void Spline::SetUpMode(SplineUpMode mode) {
    m_Settings.upMode = mode;
    MarkChanged();
}

void Spline::Rebuild() { BuildCurve(); }

// Building changes only the cache, never what the spline describes, so queries may build.
void Spline::BuildCurve() const {
    const Transform& t = transform();
    // The matrix serves to measure lengths, while the stored samples stay local. World up is
    // turned into local space to match them.
    m_Curve.Build(m_Points, m_Settings, t.localToWorldMatrix(),
                  t.InverseTransformDirection(Vectors::up));
    m_Dirty = false;
}

const SplineCurve& Spline::curve() const {
    if (m_Dirty) BuildCurve();
    return m_Curve;
}

double Spline::CalculateLength(double from, double to) const {
    // The order of the ends does not matter: on a length of 20, from 0.75 to 0.25 gives 10.
    return std::abs(ClampFraction(to) - ClampFraction(from)) * length();
}

SplineSample SampleOf(const SplinePose& pose, double percent) {
    SplineSample sample;
    sample.percent = percent;
    sample.position = pose.position;
    sample.forward = pose.forward;
    sample.rotation = pose.rotation;
    sample.up = pose.rotation * Vectors::up;
    sample.right = pose.rotation * Vectors::right;
    return sample;
}

// Sampling clamps the fraction by itself, but the percent stored in the sample has to be clamped
// separately.
SplineSample Spline::Evaluate(double percent) const { return SampleOf(EvaluatePose(percent), ClampFraction(percent)); }

SplinePose Spline::EvaluatePose(double percent) const {
    const CurveSample local = curve().Sample(percent);
    const Matrix4& toWorld = transform().localToWorldMatrix();
    // The 3x3 part leaves out the translation, which must not affect directions.
    const glm::mat3 turn(toWorld);
    SplinePose pose;
    pose.position = Vector3(toWorld * Vector4(local.position, 1.0f));
    // Through the full matrix rather than the rotation alone, so that a squashed object bends its frames too.
    const Vector3 forward = turn * local.forward;
    const float length = glm::length(forward);  // the length glm::normalize divides by
    // A scale that flattens the tangent to nothing would mean dividing by zero, so the object's
    // own forward stands in.
    pose.forward = length > 1e-9f ? forward * (1.0f / length) : transform().forward();
    pose.rotation = LookRotation(pose.forward, turn * local.up);
    return pose;
}

Vector3 Spline::EvaluatePosition(double percent) const {
    return transform().TransformPoint(curve().Sample(percent).position);
}

// Walks the whole table and measures in world space, so uneven scale counts in what is nearest.
// The cost grows with the sample count on each call. On a tie the earlier place wins.
SplineSample Spline::Project(Vector3 worldPoint) const {
    const std::vector<CurveSample>& samples = curve().samples();
    const Matrix4& toWorld = transform().localToWorldMatrix();
    auto worldAt = [&](std::size_t i) { return Vector3(toWorld * Vector4(samples[i].position, 1.0f)); };
    Vector3 previous = worldAt(0);
    double bestPercent = 0.0;
    float bestDistance = glm::length(previous - worldPoint);
    const double intervals = static_cast<double>(samples.size() - 1);
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const Vector3 current = worldAt(i);
        float along = 0.0f;
        const float distance = glm::length(ClosestOnSegment(previous, current, worldPoint, along) - worldPoint);
        if (distance < bestDistance) {
            bestDistance = distance;
            // Samples are evenly spaced in fraction, so a hit halfway between samples 2 and 3 of a
            // five-entry table is (2 + 0.5) / 4 = 0.625. With a single sample the loop never runs,
            // and intervals = 0 is never divided by.
            bestPercent = (static_cast<double>(i - 1) + along) / intervals;
        }
        previous = current;
    }
    return Evaluate(bestPercent);
}

double Spline::Travel(double from, double distance, Direction direction) const {
    const double total = length();
    // A single point or coinciding points have no length to divide by, so the start is returned.
    if (total <= 0.0) return ClampFraction(from);
    const double signedDistance = direction == Direction::Forward ? distance : -distance;
    // The start is clamped before the step is added, so one beyond an end counts from that end. On
    // a length of 20, going 5 forward from 0.25 gives 0.5.
    return ClampFraction(ClampFraction(from) + signedDistance / total);
}

SplinePoint& Spline::PointAt(int index) {
    // Callers must pass a valid index, as the assert disappears when NDEBUG is defined.
    assert(index >= 0 && index < pointCount());
    return m_Points[index];
}

const SplinePoint& Spline::PointAt(int index) const {
    assert(index >= 0 && index < pointCount());
    return m_Points[index];
}

}  // namespace engine
