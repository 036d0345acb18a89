#include "uikit/pon_health_bar.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"

namespace Pelmak::UI {

namespace {

// A tween of a layer's fill set directly, so the threshold of SetFill does not apply.
engine::Tween FillTo(PonSlider& layer, float value, const PonHealthBar::AnimationSettings& settings) {
    return engine::Tweens::To<float>([&layer] { return layer.CurrentFill(); },
                                     [&layer](float v) { layer.SetCurrentFill(v); }, value, settings.Duration)
        .SetTarget(&layer);
}

}  // namespace

void PonHealthBar::Awake() { m_TweenScaleAmount = engine::Vector3(maxScale); }

// The kick returns to the scale the bar had at its start: a kick taken as the rest scale while another is under
// way would leave the bar enlarged for good.
void PonHealthBar::Start() {
    if (engine::RectTransform* kicked = inner.get()) m_InnerRestScale = kicked->transform().localScale();
    SetLayerAlpha(highlightWhite.get(), 0.0f);
    SetLayerAlpha(highlightYellow.get(), 0.0f);
}

void PonHealthBar::Set(int max, int current) {
    SetLayerAlpha(highlightWhite.get(), 0.0f);
    SetLayerAlpha(highlightYellow.get(), 0.0f);
    m_HealthMax = max;
    const float share = Share(max, current);
    for (PonSlider* layer : {health.get(), damage.get(), highlightYellow.get()}) {
        if (layer) layer->SetFill(share, false);
    }
    SetLabel(current);
}

void PonHealthBar::Animate(int max, int current) {
    SetLayerAlpha(highlightWhite.get(), whiteStartAlpha);
    SetLayerAlpha(highlightYellow.get(), yellowStartAlpha);
    m_HealthMax = max;
    const float share = Share(max, current);
    m_Sequence = engine::Tweens::Sequence();
    m_Sequence.SetTarget(this);
    auto insert = [this](const AnimationSettings& settings, engine::Tween tween) {
        m_Sequence.Insert(settings.Delay, tween.SetEase(settings.EaseType));
    };
    if (engine::RectTransform* kicked = inner.get()) {
        insert(scaleSettings,
               engine::DOScale(kicked->transform(), m_InnerRestScale, scaleSettings.Duration).From(m_TweenScaleAmount));
    }
    if (PonSlider* white = highlightWhite.get(); white && white->GetGraphic()) {
        insert(whiteHighlightSettings, engine::DOFade(*white->GetGraphic(), 0.0f, whiteHighlightSettings.Duration));
    }
    if (PonSlider* yellow = highlightYellow.get(); yellow && yellow->GetGraphic()) {
        insert(yellowHighlightSettings, engine::DOFade(*yellow->GetGraphic(), 0.0f, yellowHighlightSettings.Duration));
    }
    if (PonSlider* layer = health.get()) insert(healthSettings, FillTo(*layer, share, healthSettings));
    // The counter carries on from where the last animation left it.
    insert(healthSettings, engine::Tweens::To<int>([this] { return m_HealthValueUpdate; },
                                                   [this](int v) {
                                                       m_HealthValueUpdate = v;
                                                       SetLabel(v);
                                                   },
                                                   current, healthSettings.Duration)
                                 .SetTarget(this));
    if (PonSlider* layer = damage.get()) insert(damageSettings, FillTo(*layer, share, damageSettings));
    if (PonSlider* layer = highlightYellow.get()) insert(damageSettings, FillTo(*layer, share, damageSettings));
}

void PonHealthBar::Stop() { m_Sequence.Kill(); }

// An empty bar for a maximum of 0 or less, not the infinite or undefined share of the division.
float PonHealthBar::Share(int max, int current) {
    return max > 0 ? static_cast<float>(current) / static_cast<float>(max) : 0.0f;
}

void PonHealthBar::SetLayerAlpha(PonSlider* layer, float alpha) {
    engine::Graphic* graphic = layer ? layer->GetGraphic() : nullptr;
    if (!graphic) return;
    engine::Color color = graphic->color();
    color.a = alpha;
    graphic->SetColor(color);
}

void PonHealthBar::SetLabel(int value) {
    engine::Text* text = label.get();
    if (!text) return;
    try {
        text->SetText(fmt::format(fmt::runtime(labelFormat), value, m_HealthMax));
    } catch (const fmt::format_error& error) {
        engine::Log::Error("PonHealthBar: label format \"{}\" is not valid: {}", labelFormat, error.what());
    }
}

}  // namespace Pelmak::UI
