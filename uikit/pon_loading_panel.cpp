/*
 * Moves one canvas group's alpha between 0 and 1 by three routes: a tween, a routine that steps
 * once a frame, or an instant switch. Every route ends by raising its own event, and the two kinds
 * of fade raise a start event as well. The tween and the routine share the same settings and
 * events, so a listener cannot tell them apart.
 */
#include "uikit/pon_loading_panel.h"

#include "engine/core/object.h"
#include "engine/time/time.h"
#include "engine/ui/ui_tweens.h"

namespace Pelmak::UI {

void PonLoadingPanel::Start() {
    SetAlpha(0.0f);
    ShowContent(false);
}

void PonLoadingPanel::OnDestroy() { m_Fade.Kill(); }

void PonLoadingPanel::FadeIn() {
    m_Fade = Fade(1.0f, fadeInSettings, FadeInComplete, true);
    FadeInStart.Invoke(*this);
}

void PonLoadingPanel::FadeOut() {
    // The content goes before the alpha starts to fall, whereas a fade-in brings it back only on
    // completion.
    ShowContent(false);
    m_Fade = Fade(0.0f, fadeOutSettings, FadeOutComplete, false);
    FadeOutStart.Invoke(*this);
}

engine::Tween PonLoadingPanel::Fade(float to, const AnimationSettings& settings,
                                    engine::Event<LoadingPanelEventHandler>& complete, bool showContent) {
    engine::CanvasGroup* group = fadeContent.get();
    // Without a group the start event still goes out, but no completion follows.
    if (!group) return {};
    return engine::DOFade(*group, to, settings.duration)
        .SetEase(settings.easeType)
        .OnComplete([self = engine::Ref<PonLoadingPanel>(this), &complete, showContent] {
            // Two fades may run at once and only the last is killed with the panel.
            PonLoadingPanel* panel = self.get();
            // The captured event is a member of the panel, so it may be used only past this check.
            if (!panel) return;
            if (showContent) panel->ShowContent(true);
            complete.Invoke(*panel);
        });
}

engine::Routine PonLoadingPanel::FadeInAsync() { return FadeAsync(fadeInSettings, FadeInStart, FadeInComplete, false); }

engine::Routine PonLoadingPanel::FadeOutAsync() {
    return FadeAsync(fadeOutSettings, FadeOutStart, FadeOutComplete, true);
}

// The alpha is the eased progress unclamped, so the last step may evaluate past the duration.
engine::Routine PonLoadingPanel::FadeAsync(const AnimationSettings& settings,
                                           engine::Event<LoadingPanelEventHandler>& start,
                                           engine::Event<LoadingPanelEventHandler>& complete, bool fadingOut) {
    start.Invoke(*this);
    asyncDuration = 0.0f;
    const engine::Ease ease = settings.easeType;
    for (;;) {
        // With a duration of 0.5 and frames of 0.2 s, the alpha is set for 0.2, 0.4 and 0.6, and
        // completion is raised on the frame after.
        if (asyncDuration >= settings.duration) {
            complete.Invoke(*this);
            co_return;
        }
        asyncDuration += engine::Time::unscaledDeltaTime();
        const float progress = engine::EaseEvaluate(ease, asyncDuration, settings.duration);
        // Each fade runs from a fixed end, not from the current alpha: at progress 0.25 a fade-out
        // sets 0.75.
        SetAlpha(fadingOut ? 1.0f - progress : progress);
        co_await engine::NextFrame();
    }
}

void PonLoadingPanel::TurnOn() {
    SetAlpha(1.0f);
    // The event comes last, so listeners find the alpha and the content already switched.
    ShowContent(true);
    TurnOnComplete.Invoke(*this);
}

void PonLoadingPanel::TurnOff() {
    SetAlpha(0.0f);
    ShowContent(false);
    TurnOffComplete.Invoke(*this);
}

void PonLoadingPanel::SetAlpha(float alpha) {
    if (engine::CanvasGroup* group = fadeContent.get()) group->alpha = alpha;
}

void PonLoadingPanel::ShowContent(bool shown) {
    if (engine::Object* shownObject = content.get()) shownObject->SetActive(shown);
}

}  // namespace Pelmak::UI
