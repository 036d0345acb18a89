/*
 * Keeps a fraction along a spline and writes the matching pose to the object's transform. Update
 * moves by speed and frame time, and Move, SetPercent and SetSpline all finish in Place, which
 * looks up the pose and applies it. Without a spline the fraction can still be set and is used
 * once one arrives.
 */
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
    // Comparing with the earlier fraction keeps a follower resting at the end from raising this
    // every frame.
    if (m_Percent >= 1.0 && before < 1.0) onEndReached(m_Percent);
    if (m_Percent <= 0.0 && before > 0.0) onBeginningReached(m_Percent);
}

void SplineFollower::Update() {
    if (follow) Move(static_cast<double>(followSpeed) * Time::deltaTime());
}

SplineSample SplineFollower::result() const { return SampleOf(m_Pose, m_Percent); }

void SplineFollower::Place() {
    Spline* spline = m_Spline.get();
    if (!spline) return;
    m_Pose = spline->EvaluatePose(m_Percent);
    // m_Pose itself stays unturned, so result() faces along the spline even when travelling
    // backwards.
    const Quaternion facing =
        direction == Direction::Forward ? m_Pose.rotation : m_Pose.rotation * AngleAxis(180.0f, Vectors::up);
    Transform& t = transform();
    const Vector3 position = motionOffset == Vectors::zero ? m_Pose.position : m_Pose.position + facing * motionOffset;
    if (applyPosition && applyRotation) {
        t.SetPositionAndRotation(position, facing);
    } else if (applyPosition) {
        t.SetPosition(position);
    } else if (applyRotation) {
        t.SetRotation(facing);
    }
}

}  // namespace engine
