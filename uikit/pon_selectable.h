#pragma once
// A button with press feedback that also flashes an additive highlight over its image on release.

#include "engine/render/shader.h"
#include "engine/tween/sequence.h"
#include "uikit/highlight_image.h"
#include "uikit/pon_button.h"

namespace Pelmak::UI {

class PonSelectable : public PonButton {
public:
    float flashUp = 0.2f;    // seconds to the top of the flash
    float flashDown = 0.7f;  // seconds back to nothing
    // Where the release flash peaks; 0 shows nothing.
    float AlphaTarget = 0.0f;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void Init() override;
    // Destroys the present highlight, if any, and builds a new one.
    void ResetHighlight();

    const HighlightImage& highlight() const { return m_Highlight; }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Flash();
    void Reset();

    engine::Ref<engine::Image> m_TemplateImage;
    engine::ShaderPtr m_ButtonShader;
    HighlightImage m_Highlight;
    engine::Sequence m_HighlightChain;
};

}  // namespace Pelmak::UI
