#pragma once
// Press feedback for a UI button: the button's own transition is switched off, the feedback follows its
// interactable state, and its image is made pixel-perfect (at least the sprite's size, even, on whole units).

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "uikit/pon_pressable.h"

namespace Pelmak::UI {

class PonButton : public PonPressable {
public:
    bool overridePixelPerfect = false;  // true skips the pixel-perfect adjustment

    void Init() override;
    void MakePixelPerfect();

    engine::Button* button() const { return m_Button.get(); }

private:
    engine::Ref<engine::Button> m_Button;
    engine::Ref<engine::RectTransform> m_ButtonTransform;
    engine::Ref<engine::Image> m_ButtonImage;
};

}  // namespace Pelmak::UI
