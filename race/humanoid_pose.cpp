#include "race/humanoid_pose.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/world.h"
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

// The state's name lives in the animator's shared graph, so most frames compare it with the last one found.
const HumanoidPose::Pose* HumanoidPose::CurrentPose() const {
    if (!animator || !poses) return nullptr;
    const std::string_view state = animator->CurrentState().name;
    if (m_Lookup.table == poses.get() && m_Lookup.state == state) return m_Lookup.pose;
    const auto found = poses->find(state);
    m_Lookup = {poses.get(), state, found == poses->end() ? nullptr : &found->second};
    return m_Lookup.pose;
}

// The state may have changed while the figure was off.
void HumanoidPose::OnEnable() { ResumeHook(engine::kLateUpdateHook); }

void HumanoidPose::OnDisable() { StopWatching(); }

// Most frames a racer holds its pose; once its limbs have reached a still pose they are left alone.
void HumanoidPose::LateUpdate() {
    const Pose* pose = CurrentPose();
    if (!pose || pose == m_SettledPose) return Rest();
    m_SettledPose = nullptr;
    if (pose != m_AimedPose) Aim(*pose);
    Swing(*pose);
    if (TurnLimbs(*pose)) {
        m_SettledPose = pose;
        Rest();
    }
}

void HumanoidPose::Aim(const Pose& pose) {
    m_AimedPose = &pose;
    m_Reached.fill(false);
    for (std::size_t limb = 0; limb < kLimbCount; ++limb) m_Targets[limb] = engine::Euler(pose.angles[limb]);
}

void HumanoidPose::Swing(const Pose& pose) {
    if (!Swings(pose)) return;
    const float phase = animator->CurrentState().normalizedTime * engine::kPi * 2.0f;
    const float leftWave = std::sin(phase);
    const float rightWave = std::sin(phase + engine::kPi);
    for (int limb = 0; limb < kLimbCount; ++limb) {
        if (!Swings(pose, limb)) continue;
        const auto index = static_cast<std::size_t>(limb);
        const float wave = IsLeft(limb) ? leftWave : rightWave;
        m_Targets[index] = engine::Euler(pose.angles[index] + pose.swing[index] * wave);
    }
}

bool HumanoidPose::TurnLimbs(const Pose& pose) {
    static const float kSettledCosine = std::cos(0.5f * kSettledDegrees * engine::kDeg2Rad);
    const float share = 1.0f - std::exp(-blendRate * engine::Time::deltaTime());
    bool allReached = true;
    for (int limb = 0; limb < kLimbCount; ++limb) {
        const auto index = static_cast<std::size_t>(limb);
        engine::Object* part = limbs[index].get();
        if (!part || m_Reached[index]) continue;
        engine::Transform& transform = part->transform();
        const engine::Quaternion target = m_Targets[index];
        const bool reached = !Swings(pose, limb) && HalfTurnCosine(transform.localRotation(), target) > kSettledCosine;
        transform.SetLocalRotation(engine::Slerp(transform.localRotation(), target, share));
        m_Reached[index] = reached;
        allReached = allReached && reached;
    }
    return allReached;
}

void HumanoidPose::Rest() {
    if (WatchAnimator()) PauseHook(engine::kLateUpdateHook);
}

// A pose without its animator or its table keeps looking each frame, in case they are given later.
bool HumanoidPose::WatchAnimator() {
    if (!animator || !poses) return false;
    if (m_Watched.get() == animator.get() && m_StateEntered != 0) return true;
    StopWatching();
    m_Watched = animator;
    m_StateEntered = animator->onStateEntered.Add([this](std::string_view) { ResumeHook(engine::kLateUpdateHook); });
    return true;
}

void HumanoidPose::StopWatching() {
    if (engine::Animator* watched = m_Watched.get(); watched && m_StateEntered != 0) {
        watched->onStateEntered.Remove(m_StateEntered);
    }
    m_Watched = nullptr;
    m_StateEntered = 0;
}

bool HumanoidPose::Swings(const Pose& pose) {
    for (int limb = 0; limb < kLimbCount; ++limb) {
        if (Swings(pose, limb)) return true;
    }
    return false;
}

bool HumanoidPose::Swings(const Pose& pose, int limb) {
    return pose.swing[static_cast<std::size_t>(limb)] != engine::Vector3(0.0f);
}
