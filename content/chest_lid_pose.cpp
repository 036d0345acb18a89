/*
 * Turns the animator's progress through the opening state into the lid's angle every late update:
 * halfway gives -57.5 degrees, any other state shuts it.
 */
#include "content/chest_lid_pose.h"

#include <algorithm>

namespace content {

void ChestLidPose::LateUpdate() {
    const engine::Animator* states = animator.get();
    engine::Object* lid = hinge.get();
    if (!states || !lid) return;
    const engine::AnimatorStateInfo state = states->CurrentState();
    const float open = state.name == kOpeningState ? std::clamp(state.normalizedTime, 0.0f, 1.0f) : 0.0f;
    lid->transform().SetLocalEulerAngles({kOpenDegrees * open, 0.0f, 0.0f});
}

}  // namespace content
