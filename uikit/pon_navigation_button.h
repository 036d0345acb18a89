#pragma once
// One tab of a navigation bar: its icon and active-state image show while it is active, the icon grows to its
// active scale.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"

namespace Pelmak::UI {

class PonNavigationButton : public engine::Component {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> activeState;  // shown while the tab is active
    float activeIconScale = 1.0f;
    float inactiveIconScale = 0.8f;
    float scaleDuration = 0.1f;  // seconds of the icon's growth

    // The tab's button interactable or not; the argument changes nothing.
    void Enable(bool recursively = true);
    void Disable(bool recursively = true);
    void ShowActive(bool animated = true);
    void ShowInactive();

    engine::Button* button() const { return m_Button.get(); }

protected:
    void Awake() override;

private:
    void ShowParts(bool shown);
    void SetIconScale(float scale);

    engine::Ref<engine::Button> m_Button;
    engine::Ref<engine::LayoutElement> m_LayoutElement;
    engine::Ref<engine::RectTransform> m_IconRectTransform;
};

}  // namespace Pelmak::UI
