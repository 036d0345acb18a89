#pragma once
// The popup that announces a skin won on the milestone track; its main control leads into the shop.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "flow/base/peer_ref.h"
#include "screens/main_menu_coordinator.h"

namespace Pelmak::UI {

class SkinUnlockPopupView : public engine::Component {
public:
    static inline engine::Ref<SkinUnlockPopupView> Instance;  // the popup while it exists

    engine::Event<void(SkinUnlockPopupView& popup, bool complete)> OnClose;

    // The skin is not displayed: the popup only announces that one was won.
    void Show(int skinId);
    void Hide();
    void OnCloseButtonClick();
    void OnButtonClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    PeerRef<MenuCoordinator> m_Coordinator;
};

}  // namespace Pelmak::UI
