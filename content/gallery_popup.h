#pragma once
// The gallery's example popup: a window that fades in with a message and out again, raising the popup events.

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "uikit/pon_popup.h"

namespace content {

struct GalleryPopupData : Pelmak::UI::PonPopupData {
    std::string message;
};

class GalleryPopup : public Pelmak::UI::PonPopup<GalleryPopupData> {
public:
    engine::Ref<engine::CanvasGroup> window;  // what fades
    engine::Ref<engine::Text> message;
    float fadeSeconds = 0.3f;

    void Open(std::shared_ptr<Pelmak::UI::PonPopupData> data) override;
    void Close() override;
    void CloseInstant() override;
    bool isOpen() const { return m_Open; }

protected:
    void OnDestroy() override;

private:
    void FadeTo(float alpha, void (GalleryPopup::*done)());

    engine::Tween m_Fade;
    bool m_Open = false;
};

}  // namespace content
