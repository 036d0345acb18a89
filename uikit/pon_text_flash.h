#pragma once
// A text that blinks: its alpha moves up and down by a fixed step every frame (so it blinks faster at a higher
// frame rate), and its colour is white.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace Pelmak::UI {

class PonTextFlash : public engine::Component {
public:
    float alphaChangePerFrame = 0.01f;
    float startAlpha = 0.0f;
    bool startFadingIn = true;

    float textAlpha() const { return m_TextAlpha; }
    bool fadeIn() const { return m_FadeIn; }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Text> m_Text;
    bool m_FadeIn = true;
    float m_TextAlpha = 0.0f;
};

}  // namespace Pelmak::UI
