#include "race/humanoid_pose.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/math/vector_math.h"
#include "engine/time/time.h"

namespace {

constexpr float kSettledDegrees = 0.2f;  // a limb this close to its pose has reached it

// The cosine of half the turn between two rotations: it falls as the turn grows, so limbs are told settled by
// comparing it with the cosine of half kSettledDegrees, and no limb needs an acos a frame.
float HalfTurnCosine(engine::Quaternion from, engine::Quaternion to) {
    return std::min(1.0f, std::abs(glm::dot(from, to)));
}

bool IsLeft(int limb) { return limb == HumanoidPose::ArmLeft || limb == HumanoidPose::LegLeft; }

}  // namespace

const HumanoidPose::Pose* HumanoidPose::CurrentPose() const {
    if (!animator || !poses) return nullptr;
    const auto found = poses->find(animator->CurrentState().name);
    return found == poses->end() ? nullptr : &found->second;
}

// Most frames a racer holds its pose; once its limbs have reached a still pose they are left alone.
void HumanoidPose::LateUpdate() {
    const Pose* pose = CurrentPose();
    if (!pose || pose == m_SettledPose) return;
    m_SettledPose = nullptr;
    static const float kSettledCosine = std::cos(0.5f * kSettledDegrees * engine::kDeg2Rad);
    float smallestCosine = 1.0f;
    const float phase = animator->CurrentState().normalizedTime * engine::kPi * 2.0f;
    const float share = 1.0f - std::exp(-blendRate * engine::Time::deltaTime());
    for (int limb = 0; limb < kLimbCount; ++limb) {
        engine::Object* part = limbs[static_cast<std::size_t>(limb)].get();
        if (!part) continue;
        const auto index = static_cast<std::size_t>(limb);
        const float wave = std::sin(IsLeft(limb) ? phase : phase + engine::kPi);
        const engine::Quaternion target = engine::Euler(pose->angles[index] + pose->swing[index] * wave);
        engine::Transform& transform = part->transform();
        smallestCosine = std::min(smallestCosine, HalfTurnCosine(transform.localRotation(), target));
        transform.SetLocalRotation(engine::Slerp(transform.localRotation(), target, share));
    }
    if (smallestCosine > kSettledCosine && !Swings(*pose)) m_SettledPose = pose;
}

bool HumanoidPose::Swings(const Pose& pose) {
    for (const engine::Vector3& swing : pose.swing) {
        if (swing != engine::Vector3(0.0f)) return true;
    }
    return false;
}
