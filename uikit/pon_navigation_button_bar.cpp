/*
 * Keeps a row of tabs in step with a snap view. A press only asks the view for a page; the tabs
 * change when the view reports that a snap has started, so they follow any turn, whatever began
 * it.
 */
#include "uikit/pon_navigation_button_bar.h"

namespace Pelmak::UI {

void PonNavigationButtonBar::Awake() {
    // The order in which the children are found decides which page each tab belongs to.
    for (PonNavigationButton* button : object().GetComponentsInChildren<PonNavigationButton>(true)) {
        m_Buttons.emplace_back(button);
    }
    PonSnapScrollRect* view = targetScrollRect.get();
    if (!view) return;
    m_SnapStartHandler = view->SnapStart.Add([this](int from, int to) { OnSnapStart(from, to); });
    m_SnapEndHandler = view->SnapEnd.Add([this](int) { m_Snapping = false; });
}

void PonNavigationButtonBar::OnDestroy() {
    if (PonSnapScrollRect* view = targetScrollRect.get()) {
        // Both handlers capture this bar, so they must not outlive it.
        view->SnapStart.Remove(m_SnapStartHandler);
        view->SnapEnd.Remove(m_SnapEndHandler);
    }
}

void PonNavigationButtonBar::OnSnapStart(int oldItemIndex, int newItemIndex) {
    m_Snapping = true;
    // The old tab goes first, so if both indices are equal the tab ends up active.
    if (PonNavigationButton* tab = Tab(oldItemIndex)) tab->ShowInactive();
    if (PonNavigationButton* tab = Tab(newItemIndex)) tab->ShowActive(true);
}

void PonNavigationButtonBar::ButtonClick(int index) {
    if (m_Snapping) return;
    if (PonSnapScrollRect* view = targetScrollRect.get()) view->SetItemIndex(index);
}

PonNavigationButton* PonNavigationButtonBar::Tab(int index) const {
    if (index < 0 || index >= static_cast<int>(m_Buttons.size())) return nullptr;
    return m_Buttons[static_cast<std::size_t>(index)].get();
}

}  // namespace Pelmak::UI
