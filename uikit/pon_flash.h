#pragma once
// An additive flash over an image, played on demand: up to `maxAlpha` and back.

#include <functional>

#include "engine/core/component.h"
#include "engine/render/shader.h"
#include "engine/tween/sequence.h"
#include "uikit/highlight_image.h"

namespace Pelmak::UI {

class PonFlash : public engine::Component {
public:
    float flashUp = 0.2f;    // seconds to the top, in-quad
    float flashDown = 0.7f;  // seconds back to 0, out-quad
    float maxAlpha = 0.4f;

    // One flash; `onFlashInComplete` runs at its top.
    void Highlight(std::function<void()> onFlashInComplete = {});
    // The colour of the image under the flash.
    void ChangeImageColor(engine::Color color);

    const HighlightImage& highlight() const { return m_Highlight; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Image> m_TemplateImage;
    engine::ShaderPtr m_ButtonShader;
    HighlightImage m_Highlight;  // kept for the component's life
    engine::Sequence m_Flash;
};

}  // namespace Pelmak::UI
