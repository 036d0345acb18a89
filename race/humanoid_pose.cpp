#include "race/humanoid_pose.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/math/vector_math.h"
#include "engine/time/time.h"

namespace {

bool IsLeft(int limb) { return limb == HumanoidPose::ArmLeft || limb == HumanoidPose::LegLeft; }

}  // namespace

const HumanoidPose::Pose* HumanoidPose::CurrentPose() const {
    if (!animator || !poses) return nullptr;
    const auto found = poses->find(animator->CurrentState().name);
    return found == poses->end() ? nullptr : &found->second;
}

void HumanoidPose::LateUpdate() {
    const Pose* pose = CurrentPose();
    if (!pose) return;
    const float phase = animator->CurrentState().normalizedTime * engine::kPi * 2.0f;
    const float share = 1.0f - std::exp(-blendRate * engine::Time::deltaTime());
    for (int limb = 0; limb < kLimbCount; ++limb) {
        engine::Object* part = limbs[static_cast<std::size_t>(limb)].get();
        if (!part) continue;
        const auto index = static_cast<std::size_t>(limb);
        const float wave = std::sin(IsLeft(limb) ? phase : phase + engine::kPi);
        const engine::Quaternion target = engine::Euler(pose->angles[index] + pose->swing[index] * wave);
        engine::Transform& transform = part->transform();
        transform.SetLocalRotation(engine::Slerp(transform.localRotation(), target, share));
    }
}
