#pragma once
// The racer's visual layer: the racer's controller calls these at set-up, on the tube, in flight and in the
// pool, and they pose the current skin's figure, the shark, the crown and the camera's speed lines. Nothing here
// feeds back into the race.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "race/humanoid_skin_color_controller.h"

class CameraController;
class CharController;
class CharacterVisualContainer;
class HumanoidController;

class CharVisualController : public engine::Component {
public:
    engine::Ref<CharacterVisualContainer> characterVisualContainer;
    engine::Ref<CharController> charController;
    std::vector<HumanoidSkinMaterials> BotMaterials;  // designer-set: one is drawn for each bot's default skin
    HumanoidSkinMaterials PlayerMaterials;            // designer-set
    engine::Ref<HumanoidController> humanoidController;
    int skinIndex = 0;
    bool sharkMode = false;

    void CharacterAnimationIdle();
    void IdleAnimation();
    void CharacterAnimationFall();
    void CharacterAnimationGlider();
    void CharacterAnimationDiveJump(bool isdirectJump);
    void CharacterAnimationSwim();
    void CharacterAnimationIdleSwim();
    void CharacterAnimationStandUp(bool stars);
    void CharacterAnimationSurf();
    void RollAnimation();
    void BoostAnimation();
    void StopBoostAnimation();
    void UpdateFirst3Effects(int newPos);
    void ShowShark();
    void HideShark();
    void SharkKill();
    void SetVisual(int skinindex, bool isPlayer);

protected:
    void Start() override;

private:
    void SharkFall(bool falling);
    CameraController* PlayerCamera() const;

    engine::Ref<CameraController> m_CameraController;
};
