#pragma once
// The Back key's exit dialog: the channel's own when it has one, else the game's panel over a paused game with
// the exit interstitial. Presses closer together than DELAY_FOR_BACK_KEY seconds of game time are ignored, so
// while the panel pauses the game only its buttons leave it.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

class ExitWin : public engine::Component {
public:
    static constexpr float DELAY_FOR_BACK_KEY = 1.0f;

    void onClickYes();
    // Closes the panel and gives the game back the time scale it had before the panel opened.
    void onClickNo();

    engine::Ref<engine::Object> panel;
    engine::Ref<engine::Button> btnYes;
    engine::Ref<engine::Button> btnNo;

protected:
    void Start() override;
    void Update() override;

private:
    void OnBackKey();
    void OpenPanel();

    float delayTimeForBackKey = 0.0f;
    float m_TimeScaleBeforePanel = 1.0f;
};
