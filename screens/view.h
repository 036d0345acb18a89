#pragma once
// Base of every full-screen view: a scene singleton on an object with a canvas group, invisible and inert
// until shown. Show and Hide cross-fade the group linearly over real time, so fades run on while the game is
// paused; during a fade the view neither takes input nor stops pointer hits, and only a fully shown view does.

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/type_name.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"
#include "flow/base/game_phase.h"
#include "flow/base/singleton_mb.h"

template <typename T>
class View : public SingletonMB<T> {
public:
    // Always restarts from transparent, also on a view that is visible or fading in.
    virtual void Show() { Transition(true); }
    // Only a visible view (shown or fading in) fades out, from opaque.
    virtual void Hide() {
        if (m_Visible) Transition(false);
    }

    bool IsVisible() const { return m_Visible; }
    bool InTransition() const { return m_InTransition; }

protected:
    // The creation step: whatever the scene holds, the view starts invisible and inert.
    void Awake() override {
        m_Visible = false;
        m_Group = this->template GetComponent<engine::CanvasGroup>();
        if (!m_Group) {
            engine::Log::Error("[View:Awake] " + engine::ShortTypeName<T>() + " has no canvas group");
            return;
        }
        m_Group->alpha = 0.0f;
        SetInputEnabled(false);
    }

    // Views whose phase it is show, every other phase hides them; nothing calls this but the views' owners.
    virtual void OnGamePhaseChanged(GamePhase /*phase*/) {}

    // The per-frame step: the running fade.
    void Update() override {
        if (!m_InTransition) return;
        const float t = (engine::Time::unscaledTime() - m_StartTime) / m_Duration;
        if (t >= 1.0f) {
            EndTransition();
        } else if (m_Group) {
            m_Group->alpha = m_InOrOut ? t : 1.0f - t;
        }
    }

    float m_FadeInDuration = 0.3f;   // seconds of real time
    float m_FadeOutDuration = 0.3f;  // seconds of real time
    engine::Ref<engine::CanvasGroup> m_Group;
    bool m_Visible = false;      // set when a fade-in starts, cleared when a fade-out starts
    float m_StartTime = 0.0f;    // real time the running fade started
    float m_Duration = 0.0f;     // length of the running fade
    bool m_InTransition = false;
    bool m_InOrOut = false;      // direction of the running or last fade: true = in

private:
    void Transition(bool in) {
        m_Visible = in;
        m_StartTime = engine::Time::unscaledTime();
        m_InTransition = true;
        m_InOrOut = in;
        m_Duration = in ? m_FadeInDuration : m_FadeOutDuration;
        SetInputEnabled(false);
        if (m_Group) m_Group->alpha = in ? 0.0f : 1.0f;
        // A fade of no length has nothing to show in between: it ends here rather than dividing by zero.
        if (m_Duration <= 0.0f) EndTransition();
    }

    void EndTransition() {
        m_InTransition = false;
        if (!m_Group) return;
        m_Group->alpha = m_InOrOut ? 1.0f : 0.0f;
        SetInputEnabled(m_InOrOut);
    }

    void SetInputEnabled(bool enabled) {
        if (!m_Group) return;
        m_Group->SetInteractable(enabled);
        m_Group->blocksRaycasts = enabled;
    }
};
