/*
 * Sets up a button's press feedback and then adjusts its rectangle. The base class is initialized
 * first, and the references must be stored before MakePixelPerfect, which reads them.
 */
#include "uikit/pon_button.h"

#include <cmath>

namespace Pelmak::UI {

namespace {

// An odd or fractional size rounds up to the next even whole number.
float EvenSize(float size) { return 2.0f * std::ceil(size / 2.0f); }

}  // namespace

void PonButton::Init() {
    PonPressable::Init();
    engine::Button* own = GetComponent<engine::Button>();
    m_Button = engine::Ref<engine::Button>(own);
    m_ButtonTransform = engine::Ref<engine::RectTransform>(&engine::RectTransform::On(object()));
    // Without a button there is no image, and MakePixelPerfect then returns at once.
    m_ButtonImage = engine::Ref<engine::Image>(own ? own->image() : nullptr);
    if (own) own->SetTransition(engine::Selectable::Transition::None);
    SetPonButton(own);
    if (!overridePixelPerfect) MakePixelPerfect();
}

void PonButton::MakePixelPerfect() {
    engine::Image* image = m_ButtonImage.get();
    engine::RectTransform* rect = m_ButtonTransform.get();
    if (!image || !rect) return;
    if (const engine::SpritePtr& sprite = image->sprite()) {
        const engine::Vector2 spriteSize = sprite->rect.size();
        // Sizes only grow here: a 80 x 40 rectangle with a 100 x 51 sprite becomes 100 x 51, and
        // the evening below makes it 100 x 52. This step must come first, as a sprite's size may
        // be odd.
        if (rect->rect().height < spriteSize.y) rect->SetSizeDelta({rect->rect().width, spriteSize.y});
        if (rect->rect().width < spriteSize.x) rect->SetSizeDelta({spriteSize.x, rect->rect().height});
    }
    if (std::fmod(rect->rect().height, 2.0f) != 0.0f) {
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, EvenSize(rect->rect().height));
    }
    if (std::fmod(rect->rect().width, 2.0f) != 0.0f) {
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, EvenSize(rect->rect().width));
    }
    const engine::Vector3 position = rect->transform().localPosition();
    // Rounds down, so -3.2 becomes -4, and the local z is reset to 0.
    rect->transform().SetLocalPosition({std::floor(position.x), std::floor(position.y), 0.0f});
}

}  // namespace Pelmak::UI
