/*
 * Registers itself as the static Instance and hides on Awake; Show and Hide then switch the whole
 * object. Closing raises OnClose with false, while the main button opens the shop and raises
 * nothing.
 */
#include "screens/skin_unlock_popup_view.h"

#include "engine/core/object.h"

namespace Pelmak::UI {

void SkinUnlockPopupView::Awake() {
    Instance = this;
    Hide();
}

void SkinUnlockPopupView::OnDestroy() {
    // If another popup has since taken Instance over, its registration must survive this one's
    // destruction.
    if (Instance.get() == this) Instance = {};
}

void SkinUnlockPopupView::Show(int /*skinId*/) { object().SetActive(true); }

void SkinUnlockPopupView::Hide() { object().SetActive(false); }

void SkinUnlockPopupView::OnCloseButtonClick() {
    Hide();
    OnClose(*this, false);
}

void SkinUnlockPopupView::OnButtonClick() {
    Hide();
    if (MenuCoordinator* coordinator = m_Coordinator.get()) coordinator->OpenShop();
}

}  // namespace Pelmak::UI
