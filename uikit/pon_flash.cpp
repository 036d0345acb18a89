/*
 * Lays an additive highlight over the component's own image once, in Awake, then plays each flash
 * as a sequence on that highlight's alpha.
 */
#include "uikit/pon_flash.h"

#include "engine/tween/tweens.h"

namespace Pelmak::UI {

void PonFlash::Awake() {
    m_ButtonShader = engine::Shader::Find(engine::Shader::kPelmakUIAdditive);
    engine::Image* image = GetComponent<engine::Image>();
    m_TemplateImage = engine::Ref<engine::Image>(image);
    if (image) m_Highlight = HighlightImage::Build(*image, m_ButtonShader);
}

void PonFlash::OnDestroy() { m_Flash.Kill(); }

void PonFlash::Highlight(std::function<void()> onFlashInComplete) {
    // With no highlight material the call ends here, and the callback is not run either.
    if (!m_Highlight.material) return;
    // The earlier flash is killed before the alpha is reset, or two sequences would write it at
    // once.
    m_Flash.Kill();
    m_Highlight.SetAlpha(0.0f);
    m_Flash = engine::Tweens::Sequence();
    m_Flash.Append(m_Highlight.AlphaTo(maxAlpha, flashUp).SetEase(engine::Ease::InQuad))
        .AppendCallback([action = std::move(onFlashInComplete)] {
            if (action) action();
        })
        .Append(m_Highlight.AlphaTo(0.0f, flashDown).SetEase(engine::Ease::OutQuad));
    m_Flash.SetTarget(this);
}

void PonFlash::ChangeImageColor(engine::Color color) {
    if (engine::Image* image = m_TemplateImage.get()) image->SetColor(color);
}

}  // namespace Pelmak::UI
