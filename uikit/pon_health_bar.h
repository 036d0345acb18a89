#pragma once
// A health bar of stacked fill bars: a trailing damage layer, the health layer, a yellow and a white highlight
// layer, a scale kick and a counting label.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/sequence.h"
#include "engine/ui/text.h"
#include "uikit/pon_slider.h"

namespace Pelmak::UI {

class PonHealthBar : public engine::Component {
public:
    struct AnimationSettings {
        bool Animate = true;  // designer setting that no operation reads
        float Duration = 0.5f;
        engine::Ease EaseType = engine::Ease::Linear;
        float Delay = 0.0f;  // seconds from the start of the animation
    };

    engine::Ref<engine::RectTransform> inner;  // gets the scale kick
    engine::Ref<PonSlider> damage;
    engine::Ref<PonSlider> health;
    engine::Ref<PonSlider> highlightYellow;  // follows the damage timing
    engine::Ref<PonSlider> highlightWhite;   // only faded
    engine::Ref<engine::Text> label;         // optional counter
    AnimationSettings damageSettings, healthSettings, scaleSettings, yellowHighlightSettings, whiteHighlightSettings;
    float maxScale = 1.5f;  // scale the kick starts from
    float whiteStartAlpha = 1.0f;
    float yellowStartAlpha = 1.0f;
    std::string labelFormat = "{0}";  // {0} the shown value, {1} the maximum

    // Shows a value at once. A maximum of 0 or less shows an empty bar.
    void Set(int max, int current);
    // Animates to a value; a previous animation is not stopped.
    void Animate(int max, int current);
    // Kills the last animation without completing it.
    void Stop();

    int healthMax() const { return m_HealthMax; }
    int healthValueUpdate() const { return m_HealthValueUpdate; }

protected:
    void Awake() override;
    void Start() override;

private:
    static float Share(int max, int current);
    static void SetLayerAlpha(PonSlider* layer, float alpha);
    void SetLabel(int value);

    engine::Sequence m_Sequence;
    engine::Vector3 m_TweenScaleAmount{1.5f};
    engine::Vector3 m_InnerRestScale{1.0f};
    int m_HealthMax = 0;
    int m_HealthValueUpdate = 0;
};

}  // namespace Pelmak::UI
