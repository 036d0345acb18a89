#pragma once
// The racers' figures: a low-poly humanoid built from primitives, one skin template per shop item, posed by its
// animator through HumanoidPose; the glider on its back, the leader's crown and the stars over its head.

#include <memory>

#include "engine/anim/animator_controller.h"
#include "engine/core/object.h"
#include "race/character_visual_container.h"
#include "race/humanoid_pose.h"

class CharController;

namespace content {

// One template per shop item, in item order, each named after its item's name key (items 0 and 1 are the default
// skins, coloured per racer).
const std::shared_ptr<const SkinTemplates>& RacerSkins();
// The humanoid's state machine: every parameter and state the racer's animations name, plus "stuck".
const std::shared_ptr<const engine::AnimatorController>& HumanoidAnimatorController();
// The pose of each of its states, and of the audience's dances.
const std::shared_ptr<const HumanoidPose::PoseTable>& HumanoidPoses();
// The audience's state machine: "Dance1" and "Dance2".
const std::shared_ptr<const engine::AnimatorController>& AudienceAnimatorController();

// Builds a figure of skin `item` (a shop item index, wrapping past the last) under `parent`, unposed; returns its
// root.
engine::Object* BuildFigure(int item, engine::Object* parent);

// Dresses a racer's visual root: the visual controller with the material sets, the skin container with its shark,
// the glider.
// The figure itself is built by the racer's set-up, which chooses the skin.
void AddRacerVisuals(engine::Object& visualRoot, CharController& racer);

}  // namespace content
