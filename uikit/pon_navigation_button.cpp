/*
 * Gives a tab its two looks by showing or hiding its images and scaling its icon, at once or by a
 * tween. Awake looks up the button, the layout element and the icon's transform, and the other
 * methods skip whichever of them is absent. Interactability is separate from the look: neither
 * changes the other.
 */
#include "uikit/pon_navigation_button.h"

#include "engine/core/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"

namespace Pelmak::UI {

void PonNavigationButton::Awake() {
    m_Button = engine::Ref<engine::Button>(GetComponent<engine::Button>());
    m_LayoutElement = engine::Ref<engine::LayoutElement>(GetComponent<engine::LayoutElement>());
    if (engine::Image* image = icon.get()) {
        m_IconRectTransform = engine::Ref<engine::RectTransform>(&engine::RectTransform::On(image->object()));
    }
    // Only the images are hidden here; the icon keeps its own scale until the tab is first shown
    // as active or inactive.
    ShowParts(false);
}

void PonNavigationButton::Enable(bool /*recursively*/) {
    if (engine::Button* own = m_Button.get()) own->SetInteractable(true);
}

void PonNavigationButton::Disable(bool /*recursively*/) {
    if (engine::Button* own = m_Button.get()) own->SetInteractable(false);
}

void PonNavigationButton::ShowInactive() {
    ShowParts(false);
    SetIconScale(inactiveIconScale);
}

void PonNavigationButton::ShowActive(bool animated) {
    ShowParts(true);
    if (!animated) {
        SetIconScale(activeIconScale);
    } else if (engine::RectTransform* iconRect = m_IconRectTransform.get()) {
        // A growth still under way would write the same scale as the new one, so it is stopped
        // first.
        engine::Tweens::Kill(iconRect->transform());
        engine::DOScale(iconRect->transform(), activeIconScale, scaleDuration).SetEase(engine::Ease::OutQuad);
    }
    // The icon scale doubles as the layout weight: at 1.2 the tab asks for 1.2 shares of the spare
    // width.
    if (engine::LayoutElement* element = m_LayoutElement.get()) element->SetFlexibleWidth(activeIconScale);
}

void PonNavigationButton::ShowParts(bool shown) {
    if (engine::Image* image = icon.get()) image->object().SetActive(shown);
    if (engine::Image* image = activeState.get()) image->object().SetActive(shown);
}

void PonNavigationButton::SetIconScale(float scale) {
    engine::RectTransform* iconRect = m_IconRectTransform.get();
    if (!iconRect) return;
    // A growth left running would overwrite the scale set below on its next step.
    engine::Tweens::Kill(iconRect->transform());
    iconRect->transform().SetLocalScale({scale, scale, 1.0f});
}

}  // namespace Pelmak::UI
