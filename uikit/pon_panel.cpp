#include "uikit/pon_panel.h"

#include "engine/core/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace Pelmak::UI {

namespace {

struct BounceStep {
    float scale;
    engine::Ease ease;
};
constexpr BounceStep kBounce[] = {{1.02f, engine::Ease::OutSine},
                                  {0.986f, engine::Ease::InOutSine},
                                  {1.004f, engine::Ease::InOutSine},
                                  {0.9972f, engine::Ease::InOutSine},
                                  {1.0f, engine::Ease::OutSine}};
constexpr float kBounceStepSeconds = 0.1f;

}  // namespace

void PonPanel::OnEnable() { TweenToScale(); }

// A disabled panel's bounce runs on, and the handle is kept: a destroyed panel is disabled first, and its bounce
// must still complete.
void PonPanel::OnDestroy() { m_SizeTweenChain.Kill(true); }

void PonPanel::TweenToScale() {
    transform().SetLocalScale({0.8f, 0.8f, 0.0f});
    m_SizeTweenChain = engine::Tweens::Sequence();
    for (const BounceStep& step : kBounce) {
        m_SizeTweenChain.Append(engine::DOScale(transform(), step.scale, kBounceStepSeconds).SetEase(step.ease));
    }
    // Not targeted at the panel: a destroyed panel still completes its bounce.
    m_SizeTweenChain.OnComplete([self = engine::Ref<PonPanel>(this)] {
        if (PonPanel* panel = self.get()) panel->m_SizeTweenChain = {};
    });
}

}  // namespace Pelmak::UI
