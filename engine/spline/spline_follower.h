#pragma once
// Moves its object along one spline: each frame by followSpeed * Time::deltaTime() in its direction, stopping at
// the ends (it never wraps). The object sits at the current sample and faces the way it travels.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/spline/spline.h"

namespace engine {

class SplineFollower : public Component {
public:
    using Direction = Spline::Direction;

    // Followers move before every other per-frame step, so those steps see this frame's pose.
    int ExecutionOrder() const override { return -1000; }

    Ref<Spline> spline() const { return m_Spline; }
    // Keeps the current fraction and places the object on the new spline at once.
    void SetSpline(Spline* spline);

    float followSpeed = 0.0f;  // world units per second along the spline
    Direction direction = Direction::Forward;
    bool follow = true;         // whether each frame moves the follower on
    bool applyPosition = true;  // whether the pose is written to this object's transform
    bool applyRotation = true;
    Vector3 motionOffset{0.0f};  // added to the position in the facing frame: x right, y up, z forward

    // Puts the follower at a fraction (clamped to [0, 1]) and places the object at once; raises no events.
    void SetPercent(double percent);
    double GetPercent() const { return m_Percent; }
    // The spline's sample at the current fraction as last placed, facing along the spline whatever the direction.
    SplineSample result() const;
    // Advances `distance` world units in `direction` now (a negative distance goes back) and places the object.
    void Move(double distance);

    // Raised with the fraction reached (1 or 0), once per arrival at that end.
    Event<void(double)> onEndReached;
    Event<void(double)> onBeginningReached;

protected:
    void Update() override;

private:
    void Place();

    Ref<Spline> m_Spline;
    double m_Percent = 0.0;
    SplinePose m_Pose;  // the sample last placed at, which is all a placing needs
};

}  // namespace engine
