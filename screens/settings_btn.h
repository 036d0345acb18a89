#pragma once
// The menu's settings button: it slides its panel open to the designers' width and closed again.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "flow/base/peer_ref.h"
#include "screens/main_menu_coordinator.h"

class settingsBtn : public engine::Component {
public:
    engine::Ref<engine::RectTransform> Container;  // the sliding panel
    engine::Ref<engine::Object> privacyIcon;
    float containerSize = 0.0f;  // the panel's open width, reference pixels
    bool isSettingsOpened = false;

    static constexpr float kSlideSeconds = 0.5f;

    // The control: flips the panel.
    void ToggleSettings();
    void ToggleSettingsPanel(bool showPanel);
    void ShowHidePrivacy(bool isAvailable);

protected:
    void Start() override { isSettingsOpened = false; }

private:
    PeerRef<MenuCoordinator> m_Coordinator;
};
