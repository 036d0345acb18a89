/*
 * Flips the open flag on each press and tweens the panel's width to match, leaving the height as
 * it is.
 */
#include "screens/settings_btn.h"

#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "flow/base/optional_object.h"

void settingsBtn::ToggleSettings() {
    if (MenuCoordinator* coordinator = m_Coordinator.get()) coordinator->TriggerBtnTaptic();
    isSettingsOpened = !isSettingsOpened;
    ToggleSettingsPanel(isSettingsOpened);
}

void settingsBtn::ToggleSettingsPanel(bool showPanel) {
    engine::RectTransform* panel = Container.get();
    if (!panel) return;
    const engine::Vector2 size{showPanel ? containerSize : 0.0f, panel->sizeDelta().y};
    // Without this, a quick second press could leave two slides pulling the width toward different
    // targets.
    engine::Tweens::Kill(panel->object().transform());
    engine::DOSizeDelta(*panel, size, kSlideSeconds).SetEase(engine::Ease::OutQuad);
}

void settingsBtn::ShowHidePrivacy(bool isAvailable) { SetActiveIfPresent(privacyIcon, isAvailable); }
