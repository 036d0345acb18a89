#include "engine/spline/spline_follower.h"

#include "engine/time/time.h"

namespace engine {

void SplineFollower::SetSpline(Spline* spline) {
    m_Spline = spline;
    Place();
}

void SplineFollower::SetPercent(double percent) {
    m_Percent = ClampFraction(percent);
    Place();
}

void SplineFollower::Move(double distance) {
    Spline* spline = m_Spline.get();
    if (!spline) return;
    const double before = m_Percent;
    m_Percent = spline->Travel(before, distance, direction);
    Place();
    if (m_Percent >= 1.0 && before < 1.0) onEndReached(m_Percent);
    if (m_Percent <= 0.0 && before > 0.0) onBeginningReached(m_Percent);
}

void SplineFollower::Update() {
    if (follow) Move(static_cast<double>(followSpeed) * Time::deltaTime());
}

void SplineFollower::Place() {
    Spline* spline = m_Spline.get();
    if (!spline) return;
    m_Result = spline->Evaluate(m_Percent);
    const Quaternion facing =
        direction == Direction::Forward ? m_Result.rotation : m_Result.rotation * AngleAxis(180.0f, Vectors::up);
    Transform& t = transform();
    if (applyPosition) t.SetPosition(m_Result.position + facing * motionOffset);
    if (applyRotation) t.SetRotation(facing);
}

}  // namespace engine
