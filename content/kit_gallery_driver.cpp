/*
 * Runs a gallery of widgets as an endless demonstration. Start hangs repeating timers on this
 * component's own object, and each timer calls one method that drives its widgets with the next
 * state of a small cycle. Coin arrivals and popup events come back through handlers that update
 * two text labels. The widget references may be empty: each method tests what it uses and leaves
 * out what is missing.
 */
#include "content/kit_gallery_driver.h"

#include <string>

#include "engine/tween/tweens.h"
#include "uikit/pon_timer.h"

namespace content {

namespace {

constexpr float kFills[] = {0.85f, 0.25f, 0.6f};
constexpr int kHealths[] = {70, 35, 100, 10};

}  // namespace

void KitGalleryDriver::Start() {
    auto* timer = object().AddComponent<Pelmak::UI::PonTimer>();
    if (Pelmak::UI::PonCurrencyExplosion* explosion = burst.get()) {
        explosion->ObjectComplete.Add([this] { CountCoins(); });
    }
    if (GalleryPopup* shown = popup.get()) {
        // One handler serves the four events, since it asks the popup itself whether it is open
        // instead of relying on which event came.
        for (auto* event : {&shown->PopupOpening, &shown->PopupOpened, &shown->PopupClosing, &shown->PopupClosed}) {
            event->Add([this](Pelmak::UI::PonPopup<>&) { ShowPopupEvents(); });
        }
    }
    timer->StartTimerTween(kBurstSeconds, -1, [this] { FireBurst(); });
    timer->StartTimerTween(1.5f, -1, [this] { MoveBars(); });
    timer->StartTimerTween(0.5f, -1, [this] { Press(); });
    timer->StartTimerTween(1.8f, -1, [this] { TogglePopup(); });
    timer->StartTimerTween(1.2f, -1, [this] { ToggleLoading(); });
    if (Pelmak::UI::PonNestedScrollRect* scrolled = list.get()) {
        engine::Tweens::To<float>([scrolled] { return scrolled->horizontalNormalizedPosition(); },
                                  [scrolled](float p) { scrolled->SetHorizontalNormalizedPosition(p); }, 1.0f, 4.0f)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetTarget(scrolled);
    }
}

void KitGalleryDriver::CountCoins() {
    if (engine::Text* text = coinCount.get()) text->SetText(std::to_string(++m_Coins));
}

void KitGalleryDriver::ShowPopupEvents() {
    GalleryPopup* shown = popup.get();
    engine::Text* text = popupEvents.get();
    if (!shown || !text) return;
    ++m_PopupEvents;
    text->SetText("events: " + std::to_string(m_PopupEvents) + (shown->isOpen() ? " (open)" : " (closed)"));
}

void KitGalleryDriver::FireBurst() {
    if (Pelmak::UI::PonCurrencyExplosion* explosion = burst.get()) explosion->Trigger(kCoinsPerBurst);
}

void KitGalleryDriver::MoveBars() {
    // The index wraps by the remainder, so the fills run 0.85, 0.25, 0.6 and then 0.85 again. With
    // three fills and four healths, the same pair comes back after twelve ticks.
    if (Pelmak::UI::PonSlider* bar = fillBar.get()) bar->SetAnimatedFill(kFills[m_Fill++ % std::size(kFills)]);
    if (Pelmak::UI::PonHealthBar* bar = healthBar.get()) bar->Animate(100, kHealths[m_Health++ % std::size(kHealths)]);
    if (Pelmak::UI::PonPanel* bounced = panel.get()) bounced->TweenToScale();
}

// Every press feedback of the gallery goes down and up in turn; the flash plays with each release.
void KitGalleryDriver::Press() {
    engine::PointerEventData event;
    // One flag for the whole list keeps the widgets in step; it starts false, so the first tick
    // presses and the second releases.
    m_Pressed = !m_Pressed;
    for (const auto& pressable : pressables) {
        if (Pelmak::UI::PonPressable* p = pressable.get()) {
            if (m_Pressed) {
                p->OnPointerDown(event);
            } else {
                p->OnPointerUp(event);
            }
        }
    }
    if (Pelmak::UI::PonFlash* shown = flash.get(); shown && !m_Pressed) shown->Highlight();
}

void KitGalleryDriver::TogglePopup() {
    GalleryPopup* shown = popup.get();
    if (!shown) return;
    // The popup's own state decides, so the toggle stays right even if something else closed it
    // since the last tick.
    if (shown->isOpen()) {
        shown->Close();
        return;
    }
    auto data = std::make_shared<GalleryPopupData>();
    data->message = "Reward ready!";
    shown->Open(data);
}

void KitGalleryDriver::ToggleLoading() {
    Pelmak::UI::PonLoadingPanel* panelShown = loading.get();
    if (!panelShown) return;
    m_LoadingIn = !m_LoadingIn;
    if (m_LoadingIn) {
        panelShown->FadeIn();
    } else {
        panelShown->FadeOut();
    }
}

}  // namespace content
