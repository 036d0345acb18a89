#pragma once
// Poses the figure for its animator's current state: every frame each limb turns a share of the way towards the
// state's pose, so a change of state blends instead of snapping. A pose may swing limbs back and forth over the
// state's length (swim strokes, dances); left and right limbs swing in opposite phase. A limb that has reached
// a pose it does not swing in is left there until the state's pose changes.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"

class HumanoidPose : public engine::Component {
public:
    enum Limb { Torso, Head, ArmLeft, ArmRight, LegLeft, LegRight, kLimbCount };

    struct Pose {
        std::array<engine::Vector3, kLimbCount> angles{};  // local Euler angles of each limb, degrees
        std::array<engine::Vector3, kLimbCount> swing{};   // amplitude of each limb's swing, degrees
    };
    using PoseTable = std::map<std::string, Pose, std::less<>>;

    engine::Ref<engine::Animator> animator;
    std::array<engine::Ref<engine::Object>, kLimbCount> limbs;
    std::shared_ptr<const PoseTable> poses;  // designer-set, by state name; shared by every figure
    float blendRate = 10.0f;                 // per second: the share of the way a limb turns in one second

    // The pose of the animator's current state, or nothing when the state has none.
    const Pose* CurrentPose() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // The latest answer of CurrentPose, for the state and the table it was found for.
    struct PoseLookup {
        const PoseTable* table = nullptr;
        std::string_view state;
        const Pose* pose = nullptr;
    };

    static bool Swings(const Pose& pose);
    static bool Swings(const Pose& pose, int limb);
    // Heads every limb for a pose the limbs were not headed for.
    void Aim(const Pose& pose);
    // Moves the targets of the limbs that swing with the state's time.
    void Swing(const Pose& pose);
    // Turns the limbs a share of the way to their targets; true once every limb has reached its target.
    bool TurnLimbs(const Pose& pose);
    // Nothing to do until the animator enters a state: the frame's list goes on without this pose till then.
    void Rest();
    bool WatchAnimator();
    void StopWatching();

    const Pose* m_SettledPose = nullptr;  // the limbs rest in this pose: nothing to do until the state changes
    const Pose* m_AimedPose = nullptr;    // the pose m_Targets heads for
    std::array<engine::Quaternion, kLimbCount> m_Targets{};
    std::array<bool, kLimbCount> m_Reached{};  // the limb is at its still target in m_AimedPose
    mutable PoseLookup m_Lookup;
    engine::Ref<engine::Animator> m_Watched;  // whose state entries wake a resting pose
    engine::EventHandlerId m_StateEntered = 0;
};
