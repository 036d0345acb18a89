#pragma once
// The skin model's side of the racer's animations: the flags of its animation state machine, the roll lean, the
// leader's crown and the stars over the head. The racer's visual controller calls it; nothing here feeds back
// into the race.

#include <memory>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

class CharVisualController;
class HumanoidSkinColorController;

class HumanoidController : public engine::Component {
public:
    // A roll this far from the bottom of the tube, in degrees, leans the figure to that side.
    static constexpr float kLeanRoll = 20.0f;

    engine::Ref<engine::Animator> animator;
    engine::Ref<CharVisualController> charVisualController;
    engine::Ref<HumanoidSkinColorController> humanoidSkinColorController;  // only on the default skins
    engine::Ref<engine::Object> Crown;
    engine::Ref<engine::Object> HeadStarEffects;
    std::shared_ptr<const engine::AnimatorController> oldAnimatorController;
    bool RollAnimationEnabled = true;

    void Idle();
    void IdleAnimation();
    void Fall();
    void Glider();
    void DiveJump();
    void Swim();
    void IdleSwim();
    void StandUp(bool stars);
    void Surf();
    void RollAnimation(float rot);
    void BoostAnimation();
    void StopBoostAnimation();
    void PresentItemInShop();
    void ShowCrown(bool visible);
    void InitSkin(int itemIndex);
    void SetOldFallingAnim();

private:
    void Set(std::string_view name, bool value);
    void SetAll(std::initializer_list<std::string_view> names, bool value);

    // The lean flags are set every frame.
    engine::Animator::ParameterId m_Right{"right"};
    engine::Animator::ParameterId m_Left{"left"};
    engine::Animator::ParameterId m_Center{"center"};
};
