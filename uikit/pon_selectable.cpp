/*
 * Adds a highlight flash to the button's press feedback. A press builds a fresh highlight from the
 * button's image, the release fades it up and down, and the end of the fade destroys it. Disabling
 * or destroying the component drops the highlight, the fade and the press scale at once.
 */
#include "uikit/pon_selectable.h"

#include "engine/tween/tweens.h"

namespace Pelmak::UI {

void PonSelectable::Init() {
    PonButton::Init();
    m_ButtonShader = engine::Shader::Find(engine::Shader::kPondelUIAdditive);
    m_TemplateImage = engine::Ref<engine::Image>(GetComponent<engine::Image>());
    ResetHighlight();
}

void PonSelectable::ResetHighlight() {
    m_Highlight.Destroy();
    if (engine::Image* image = m_TemplateImage.get()) m_Highlight = HighlightImage::Build(*image, m_ButtonShader);
}

void PonSelectable::OnPointerDown(engine::PointerEventData& eventData) {
    PonButton::OnPointerDown(eventData);
    m_HighlightChain.Kill();
    // A finished flash has destroyed its highlight, so every press needs a new one for the release
    // to light up.
    ResetHighlight();
}

// The flash plays whether or not the press feedback did.
void PonSelectable::OnPointerUp(engine::PointerEventData& eventData) {
    PonButton::OnPointerUp(eventData);
    Flash();
}

void PonSelectable::Flash() {
    if (!m_Highlight.material) return;
    m_HighlightChain.Kill();
    m_HighlightChain = engine::Tweens::Sequence();
    m_HighlightChain.Append(m_Highlight.AlphaTo(AlphaTarget, flashUp).SetEase(engine::Ease::Linear))
        .Append(m_Highlight.AlphaTo(0.0f, flashDown).SetEase(engine::Ease::Linear));
    m_HighlightChain
        .OnUpdate([this] {
            // The release bounce may still be scaling the button during the flash, so the
            // highlight copies its scale on each update.
            if (engine::Image* image = m_Highlight.image.get()) {
                image->transform().SetLocalScale(transform().localScale());
            }
        })
        .OnComplete([this] { m_Highlight.Destroy(); })
        .SetTarget(this);
}

void PonSelectable::Reset() {
    m_Highlight.Destroy();
    m_HighlightChain.Kill();
    // The OnDisable and OnDestroy overrides don't call the base versions, so the press scale is
    // put back here.
    ResetScale();
}

void PonSelectable::OnDisable() { Reset(); }

void PonSelectable::OnDestroy() { Reset(); }

}  // namespace Pelmak::UI
