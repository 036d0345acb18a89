/*
 * Steps the alpha in one direction each frame and turns round once it passes 0 or 1.
 */
#include "uikit/pon_text_flash.h"

namespace Pelmak::UI {

void PonTextFlash::Awake() {
    m_Text = engine::Ref<engine::Text>(GetComponent<engine::Text>());
    m_FadeIn = startFadingIn;
    m_TextAlpha = startAlpha;
}

void PonTextFlash::Update() {
    if (m_FadeIn) {
        m_TextAlpha += alphaChangePerFrame;
        // The overshoot is cut off before turning: 0.995 plus 0.01 becomes 1, and the next frame
        // drops to 0.99.
        if (m_TextAlpha > 1.0f) {
            m_TextAlpha = 1.0f;
            m_FadeIn = false;
        }
    } else {
        m_TextAlpha -= alphaChangePerFrame;
        if (m_TextAlpha < 0.0f) {
            m_TextAlpha = 0.0f;
            m_FadeIn = true;
        }
    }
    if (engine::Text* text = m_Text.get()) text->SetColor(engine::Color(1.0f, 1.0f, 1.0f, m_TextAlpha));
}

}  // namespace Pelmak::UI
