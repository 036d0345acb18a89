#pragma once
// A tab bar bound to a snap view: a tab press turns the page, a page turn highlights its tab. Tab i belongs to
// page i; presses during a turn are ignored.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "uikit/pon_navigation_button.h"
#include "uikit/pon_snap_scroll_rect.h"

namespace Pelmak::UI {

class PonNavigationButtonBar : public engine::Component {
public:
    engine::Ref<PonSnapScrollRect> targetScrollRect;

    // For binding to the tab buttons.
    void ButtonClick(int index);

    bool snapping() const { return m_Snapping; }
    const std::vector<engine::Ref<PonNavigationButton>>& buttons() const { return m_Buttons; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSnapStart(int oldItemIndex, int newItemIndex);
    // The tab of a page, or nothing for a page without one.
    PonNavigationButton* Tab(int index) const;

    std::vector<engine::Ref<PonNavigationButton>> m_Buttons;
    bool m_Snapping = false;
    engine::EventHandlerId m_SnapStartHandler = 0;
    engine::EventHandlerId m_SnapEndHandler = 0;
};

}  // namespace Pelmak::UI
