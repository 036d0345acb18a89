#pragma once
// Poses the figure for its animator's current state: every frame each limb turns a share of the way towards the
// state's pose, so a change of state blends instead of snapping. A pose may swing limbs back and forth over the
// state's length (swim strokes, dances); left and right limbs swing in opposite phase.

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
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
    void LateUpdate() override;

private:
    static bool Swings(const Pose& pose);

    const Pose* m_SettledPose = nullptr;  // the limbs rest in this pose: nothing to do until the state changes
};
