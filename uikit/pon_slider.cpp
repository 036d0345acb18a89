#include "uikit/pon_slider.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"

namespace Pelmak::UI {

void PonSlider::Awake() {
    m_RectTransform = engine::Ref<engine::RectTransform>(&engine::RectTransform::On(object()));
    m_Graphic = engine::Ref<engine::Graphic>(GetComponent<engine::Graphic>());
}

void PonSlider::Start() {
    if (initOnAwake) Init();
}

void PonSlider::OnDestroy() { ClearTween(); }

void PonSlider::Init() {
    engine::Canvas::ForceUpdateCanvases();
    engine::RectTransform& rect = *m_RectTransform;
    const engine::Vector2 oldPivot = rect.pivot();
    const engine::Vector2 newPivot(leftToRight ? 0.0f : 1.0f, 0.5f);
    const engine::Vector2 position = rect.anchoredPosition();
    rect.SetPivot(newPivot);
    // With its anchors together the rectangle stays where it was.
    rect.SetAnchoredPosition(position + engine::Vector2(rect.sizeDelta().x * (newPivot.x - oldPivot.x), 0.0f));
    initialSizeDelta = rect.sizeDelta();
    initialWidth = rect.rect().width;
    UpdateWidth();
}

void PonSlider::SetFill(float value, bool animated) {
    // The threshold compares with the last request, not the present fill.
    if (std::abs(value - m_LastFill) < 0.01f) return;
    m_LastFill = value;
    value = std::clamp(value, 0.0f, 1.0f);
    if (!animated) {
        SetCurrentFill(value);
        return;
    }
    ClearTween();
    m_Tween = engine::Tweens::To<float>([this] { return fill; }, [this](float v) { SetCurrentFill(v); }, value,
                                        slideDuration)
                  .SetEase(easeType)
                  .SetTarget(this);
}

void PonSlider::ClearTween() {
    m_Tween.Kill();
    m_Tween = {};
}

void PonSlider::SetCurrentFill(float value) {
    fill = value;
    UpdateWidth();
}

// At fill 1 the bar has its initial size; at 0 it is its initial width narrower, its pivot side fixed.
void PonSlider::UpdateWidth() {
    engine::RectTransform* rect = m_RectTransform.get();
    if (!rect) return;
    rect->SetSizeDelta({initialSizeDelta.x - initialWidth * (1.0f - fill), initialSizeDelta.y});
}

}  // namespace Pelmak::UI
