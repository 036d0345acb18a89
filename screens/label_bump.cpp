/*
 * Chains the swell, the text change and the settle into one tween sequence, so the new text
 * appears while the label is at its largest.
 */
#include "screens/label_bump.h"

#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace {
constexpr float kSwellScale = 1.3f;
constexpr float kSwellSeconds = 0.1f;
constexpr float kSettleSeconds = 0.3f;
}  // namespace

void BumpLabel(engine::Text& label, std::string text) {
    engine::Transform& transform = label.transform();
    engine::Tweens::Kill(transform, true);
    // The callback runs after this function has returned, so it keeps a checked reference and
    // skips the change once the label is gone.
    engine::Ref<engine::Text> target(&label);
    engine::Tweens::Sequence()
        .Append(engine::DOScale(transform, kSwellScale, kSwellSeconds).SetEase(engine::Ease::OutQuart))
        .AppendCallback([target, text = std::move(text)] {
            if (engine::Text* shown = target.get()) shown->SetText(text);
        })
        .Append(engine::DOScale(transform, 1.0f, kSettleSeconds).SetEase(engine::Ease::InQuad))
        .SetTarget(&label.object());
}
