#pragma once
// The geometry behind a Spline: a centripetal Catmull-Rom curve through the control points, resampled at equal
// arc-length steps so that a fraction f of the table lies f * length along the curve. Each sample carries a
// rotation-minimising frame (parallel transport of the up vector), with the points' roll added on top.
//
// Centripetal Catmull-Rom passes through every point and, unlike the uniform kind, never forms cusps or loops
// inside a segment when points are spaced unevenly, which hand-placed tube paths always are. The end tangents of
// an open curve come from the quadratic through its first (or last) three points, so an arc stays round to its
// ends.

#include <span>
#include <vector>

#include "engine/math/math.h"

namespace engine {

// A fraction of a curve kept within [0, 1]; NaN counts as 0.
inline double ClampFraction(double fraction) { return fraction > 0.0 ? (fraction < 1.0 ? fraction : 1.0) : 0.0; }

struct SplinePoint {
    Vector3 position{0.0f};  // local to the spline's object
    float roll = 0.0f;       // degrees about the curve's forward axis, turned the way AngleAxis turns
};

// How the up vector is carried along the curve.
enum class SplineUpMode {
    // Parallel transport: the least twist about the tangent. Loops and corkscrews keep their frames consistent,
    // but a spiral turns its up away from the vertical as it winds.
    Transported,
    // Up leans towards the hint (world up) wherever the curve is not close to vertical, and is transported across
    // near-vertical stretches. Suits slides, whose floor should stay under gravity round a spiral.
    World,
};

struct SplineCurveSettings {
    bool closed = false;
    double samplesPerUnit = 4.0;  // table entries per unit of length
    SplineUpMode upMode = SplineUpMode::Transported;
};

// One entry of the table, in the spline's local space.
struct CurveSample {
    Vector3 position{0.0f};
    Vector3 forward = Vectors::forward;
    Vector3 up = Vectors::up;
};

class SplineCurve {
public:
    // `measure` maps local positions to the space in which lengths count (the object's world matrix at build
    // time); `upHint` is the local direction the first frame's up leans towards.
    void Build(std::span<const SplinePoint> points, const SplineCurveSettings& settings, const Matrix4& measure,
               Vector3 upHint);

    double length() const { return m_Length; }
    // Entries, at least one; entry i lies at fraction i / (count - 1).
    const std::vector<CurveSample>& samples() const { return m_Samples; }
    // The table lerped at `fraction`, clamped to [0, 1].
    CurveSample Sample(double fraction) const;

    // Never more entries than this, whatever the density asks for.
    static constexpr int kMaxSamples = 1 << 20;

private:
    std::vector<CurveSample> m_Samples{CurveSample{}};
    double m_Length = 0.0;
};

}  // namespace engine
