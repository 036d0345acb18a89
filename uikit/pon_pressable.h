#pragma once
// Touch feedback: the element shrinks while pressed and bounces back on release. With a button set, only while
// that button is interactable.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/sequence.h"
#include "engine/ui/button.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"

namespace Pelmak::UI {

class PonPressable : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    float shrinkAnimDuration = 0.07f;  // seconds
    float shrinkAnimScale = 0.95f;     // factor of the rest scale while pressed
    float returnAnimDuration = 0.15f;  // seconds
    engine::Ref<engine::RectTransform> pressableTransform;  // the element that shrinks
    engine::Vector3 startScale{1.0f};                        // its rest scale

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    // Takes the present scale as the rest scale and switches the feedback on; runs once before the first frame.
    virtual void Init();

    bool PonEnabled() const { return m_PonEnabled; }
    void SetPonEnabled(bool enabled) { m_PonEnabled = enabled; }

protected:
    void SetPonButton(engine::Button* button) { m_PonButton = engine::Ref<engine::Button>(button); }
    // Stops the feedback and puts the element back at its rest scale.
    void ResetScale();

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool FeedbackAllowed() const;
    void ScaleTo(engine::Vector3 scale, float duration, engine::Ease ease);

    engine::Ref<engine::Button> m_PonButton;
    engine::Sequence m_Tween;
    bool m_PonEnabled = false;
    bool m_Shrunk = false;  // a press shrank the element and its release has not come yet
};

}  // namespace Pelmak::UI
