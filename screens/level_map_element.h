#pragma once
// One environment's node on the level map: clouds over a locked environment, its picture, a trail whose fill shows
// the progress and a fading trail showing the next step, and an optional click.

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "flow/environment_settings.h"

class LevelMapElement final : public engine::Component {
public:
    // Designer-set.
    engine::Ref<engine::Object> m_Clouds;
    engine::Ref<engine::Image> m_Picture;
    engine::Ref<engine::Image> m_Trail;
    engine::Ref<engine::Image> m_FadingTrail;
    engine::Ref<engine::Object> m_TrailParent;
    std::vector<float> m_trailSteps;  // ascending fill amounts
    engine::SpritePtr m_DefaultImage;
    engine::Ref<engine::Button> m_ClickButton;

    // None: the default picture.
    void SetEnv(const EnvironmentSettings* settings);
    void SetAvailable(bool available, float accomplishPercent);
    void SetAnimatedTrail(float accomplishPercent);
    void SetClickAction(std::function<void()> callback);
    void DisableTrail();
    void OnEnvClicked();

    bool hasClickAction() const { return static_cast<bool>(m_onClickAction); }

protected:
    void Awake() override;

private:
    std::function<void()> m_onClickAction;
};
