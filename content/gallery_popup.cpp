/*
 * Runs opening and closing as a fade of the window's alpha, with one event raised before the fade
 * and another when it ends. All paths share one tween, which is killed before another fade starts,
 * so two never run on the window together.
 */
#include "content/gallery_popup.h"

#include "engine/ui/ui_tweens.h"

namespace content {

void GalleryPopup::Open(std::shared_ptr<Pelmak::UI::PonPopupData> data) {
    const auto* record = dynamic_cast<const GalleryPopupData*>(data.get());
    // Null data, or data of another type, gives an empty message.
    if (engine::Text* text = message.get()) text->SetText(record ? record->message : "");
    m_Open = true;
    OnPopupOpening();
    FadeTo(1.0f, &GalleryPopup::OnPopupOpened);
}

void GalleryPopup::Close() {
    m_Open = false;
    OnPopupClosing();
    FadeTo(0.0f, &GalleryPopup::OnPopupClosed);
}

void GalleryPopup::CloseInstant() {
    m_Open = false;
    m_Fade.Kill();
    OnPopupClosing();
    if (engine::CanvasGroup* group = window.get()) group->alpha = 0.0f;
    OnPopupClosed();
}

// The fade's callback holds a bare `this`, so the tween must not outlive the popup.
void GalleryPopup::OnDestroy() { m_Fade.Kill(); }

void GalleryPopup::FadeTo(float alpha, void (GalleryPopup::*done)()) {
    m_Fade.Kill();
    engine::CanvasGroup* group = window.get();
    // With no window there is nothing to fade, so the end event is raised at once and the sequence
    // still finishes.
    if (!group) {
        (this->*done)();
        return;
    }
    m_Fade = engine::DOFade(*group, alpha, fadeSeconds).OnComplete([this, done] { (this->*done)(); });
}

}  // namespace content
