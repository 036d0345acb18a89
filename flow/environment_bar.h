#pragma once
// The race-won view's environment widgets as the environment manager drives them: the progress bar with its icons
// and checkpoints, and the popups that announce a new environment and a new tube set. The view lives above the
// flow; content links its widgets through this.

#include <string>

#include "engine/ui/sprite.h"

class EnvironmentBar {
public:
    virtual ~EnvironmentBar() = default;

    virtual float SliderValue() const = 0;
    virtual void SetSliderValue(float value) = 0;
    virtual void ShowBonusModeHighlight(bool shown) = 0;
    virtual void ShowNextEnvironmentReached(bool shown) = 0;
    virtual void SetIcons(engine::SpritePtr current, engine::SpritePtr next) = 0;
    // The checkpoint marks at 0.2, 0.4, 0.6, 0.8 and 1.
    virtual int CheckpointCount() const = 0;
    virtual void ShowCheckpoint(int index, bool shown) = 0;
    virtual void OpenUnlockedPopup(const std::string& name, engine::SpritePtr icon) = 0;
    virtual void CloseUnlockedPopup() = 0;
    virtual void CloseTubeSetPopup() = 0;
};
