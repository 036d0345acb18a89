#pragma once
// The race-won view's environment bar and its unlocked popups: the widgets under the view, and the component that
// hands them to the environment manager.

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "flow/environment_bar.h"
#include "screens/success_view.h"

namespace content {

class SuccessViewEnvironmentBar : public engine::Component, public EnvironmentBar {
public:
    engine::Ref<SuccessView> view;

    float SliderValue() const override;
    void SetSliderValue(float value) override;
    void ShowBonusModeHighlight(bool shown) override;
    void ShowNextEnvironmentReached(bool shown) override;
    void SetIcons(engine::SpritePtr current, engine::SpritePtr next) override;
    int CheckpointCount() const override;
    void ShowCheckpoint(int index, bool shown) override;
    void OpenUnlockedPopup(const std::string& name, engine::SpritePtr icon) override;
    void CloseUnlockedPopup() override;
    void CloseTubeSetPopup() override;
};

// The bar, its icons and checkpoints, and the environment and tube-set popups with their confirms, under the view.
void BuildEnvironmentBar(SuccessView& view);

}  // namespace content
