#pragma once
// A path through control points: a smooth curve (see spline_curve.h) measured by arc length, so that fraction f
// lies f * length() along it. Points are local to the object; every sample is read in world space through the
// object's current transform, so moving or turning the object needs no rebuild (changing its scale does).
//
// The samples are cached: a change of points, roll, closure or density rebuilds them on the next query, and
// Rebuild() does so at once. The component's enabled flag does not matter here: a switched-off spline keeps its
// samples and answers every query.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/spline/spline_curve.h"

namespace engine {

struct SplineSample {
    Vector3 position{0.0f};
    Vector3 forward = Vectors::forward;  // along the curve towards fraction 1
    Vector3 up = Vectors::up;
    Vector3 right = Vectors::right;
    Quaternion rotation = kIdentityRotation;  // +Z forward, +Y up
    double percent = 0.0;                     // the fraction this sample lies at
};

// Where a sample lies and which way it faces, without the axes a sample also carries.
struct SplinePose {
    Vector3 position{0.0f};
    Vector3 forward = Vectors::forward;
    Quaternion rotation = kIdentityRotation;
};

// The sample at fraction `percent` that lies and faces as `pose` does; its up and right are the rotation's.
SplineSample SampleOf(const SplinePose& pose, double percent);

class Spline : public Component {
public:
    enum class Direction { Forward, Backward };

    Spline() = default;
    explicit Spline(std::vector<Vector3> localPoints) { SetPoints(std::move(localPoints)); }

    int pointCount() const { return static_cast<int>(m_Points.size()); }
    Vector3 GetPointPosition(int index, Space space = Space::World) const;
    void SetPointPosition(int index, Vector3 position, Space space = Space::World);
    float GetPointRoll(int index) const;
    void SetPointRoll(int index, float degrees);
    const std::vector<SplinePoint>& points() const { return m_Points; }
    // Local positions; every roll starts at 0.
    void SetPoints(std::vector<Vector3> localPositions);
    void SetPoints(std::vector<SplinePoint> points);

    // A closed spline runs on from the last point back to the first.
    bool closed() const { return m_Settings.closed; }
    void SetClosed(bool closed);
    // Table entries per unit of length (at least one entry in all); more entries follow tight bends closer.
    double samplesPerUnit() const { return m_Settings.samplesPerUnit; }
    void SetSamplesPerUnit(double samples);
    // The first frame's up leans towards world up (as seen from the object when the table is built).
    SplineUpMode upMode() const { return m_Settings.upMode; }
    void SetUpMode(SplineUpMode mode);

    void Rebuild();
    int sampleCount() const { return static_cast<int>(curve().samples().size()); }

    // Lengths are world lengths as measured at the last build.
    double length() const { return curve().length(); }
    double CalculateLength(double from = 0.0, double to = 1.0) const;

    // Fractions outside [0, 1] are clamped.
    SplineSample Evaluate(double percent) const;
    // Evaluate's position, forward and rotation alone, for a follower that places an object every frame.
    SplinePose EvaluatePose(double percent) const;
    Vector3 EvaluatePosition(double percent) const;
    // The sample nearest to a world point.
    SplineSample Project(Vector3 worldPoint) const;
    // The fraction `distance` further along from `from` in `direction` (a negative distance goes the other
    // way); it stops at the ends rather than wrapping.
    double Travel(double from, double distance, Direction direction = Direction::Forward) const;

private:
    const SplineCurve& curve() const;
    void BuildCurve() const;
    void MarkChanged() { m_Dirty = true; }
    SplinePoint& PointAt(int index);
    const SplinePoint& PointAt(int index) const;

    std::vector<SplinePoint> m_Points;
    SplineCurveSettings m_Settings;
    mutable SplineCurve m_Curve;
    mutable bool m_Dirty = true;
};

}  // namespace engine
