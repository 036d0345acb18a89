#pragma once
// A full-screen panel that fades in and out, by tween or by a routine on real time, and reports each phase.
// `content` shows only while the panel is fully in after a tween fade-in or TurnOn; the routine fades leave it.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"

namespace Pelmak::UI {

class PonLoadingPanel : public engine::Component {
public:
    using LoadingPanelEventHandler = void(PonLoadingPanel& source);

    struct AnimationSettings {
        float duration = 0.0f;  // seconds
        engine::Ease easeType = engine::Ease::Linear;
    };

    engine::Event<LoadingPanelEventHandler> FadeInStart, FadeInComplete, FadeOutStart, FadeOutComplete, TurnOnComplete,
        TurnOffComplete;

    engine::Ref<engine::CanvasGroup> fadeContent;  // the subtree that fades
    engine::Ref<engine::Object> content;           // shown only while the panel is fully in
    AnimationSettings fadeInSettings, fadeOutSettings;
    float asyncDuration = 0.0f;  // seconds into the running routine fade

    // Tween fades on game time.
    void FadeIn();
    void FadeOut();
    // Routines for the caller to run, one step a frame on real time; run them on the panel, so they stop with it.
    engine::Routine FadeInAsync();
    engine::Routine FadeOutAsync();
    // Instant switches.
    void TurnOn();
    void TurnOff();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Tween Fade(float to, const AnimationSettings& settings, engine::Event<LoadingPanelEventHandler>& complete,
                       bool showContent);
    engine::Routine FadeAsync(const AnimationSettings& settings, engine::Event<LoadingPanelEventHandler>& start,
                              engine::Event<LoadingPanelEventHandler>& complete, bool fadingOut);
    void SetAlpha(float alpha);
    void ShowContent(bool shown);

    engine::Tween m_Fade;
};

}  // namespace Pelmak::UI
