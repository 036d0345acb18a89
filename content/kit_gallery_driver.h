#pragma once
// Keeps the gallery's kit widgets moving: repeating timers fire coin bursts, move the bars, press the buttons,
// bounce the panel, open and close the popup and fade the loading panel.

#include <vector>

#include "content/gallery_popup.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "uikit/pon_currency_explosion.h"
#include "uikit/pon_flash.h"
#include "uikit/pon_health_bar.h"
#include "uikit/pon_loading_panel.h"
#include "uikit/pon_nested_scroll_rect.h"
#include "uikit/pon_panel.h"
#include "uikit/pon_pressable.h"
#include "uikit/pon_slider.h"

namespace content {

class KitGalleryDriver : public engine::Component {
public:
    engine::Ref<Pelmak::UI::PonCurrencyExplosion> burst;
    engine::Ref<engine::Text> coinCount;
    engine::Ref<engine::RectTransform> coinSource, coinTarget;
    engine::Ref<Pelmak::UI::PonSlider> fillBar;
    engine::Ref<Pelmak::UI::PonHealthBar> healthBar;
    engine::Ref<Pelmak::UI::PonPanel> panel;
    std::vector<engine::Ref<Pelmak::UI::PonPressable>> pressables;
    engine::Ref<Pelmak::UI::PonFlash> flash;
    engine::Ref<GalleryPopup> popup;
    engine::Ref<engine::Text> popupEvents;
    engine::Ref<Pelmak::UI::PonLoadingPanel> loading;
    engine::Ref<Pelmak::UI::PonNestedScrollRect> list;

    static constexpr int kCoinsPerBurst = 12;
    static constexpr float kBurstSeconds = 2.0f;

protected:
    void Start() override;

private:
    void CountCoins();
    void ShowPopupEvents();
    void FireBurst();
    void MoveBars();
    void Press();
    void TogglePopup();
    void ToggleLoading();

    int m_Coins = 0;
    int m_PopupEvents = 0;  // raised so far
    bool m_Pressed = false;
    int m_Fill = 0, m_Health = 0;
    bool m_LoadingIn = false;
};

}  // namespace content
