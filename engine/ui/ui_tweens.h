#pragma once
// Tween shortcuts for the UI. Fades and colours target their component; rectangle tweens target the element's
// object, like the transform shortcuts, so Tweens::Kill(transform) stops them too. Every one dies with its target.

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/tween/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

Tween DOFade(CanvasGroup& group, float endValue, float duration);
Tween DOFade(Graphic& graphic, float endValue, float duration);
Tween DOColor(Graphic& graphic, Color endValue, float duration);

Tween DOAnchorPos(RectTransform& rect, Vector2 endValue, float duration);
Tween DOAnchorPosX(RectTransform& rect, float endValue, float duration);
Tween DOAnchorPosY(RectTransform& rect, float endValue, float duration);
Tween DOSizeDelta(RectTransform& rect, Vector2 endValue, float duration);

Tween DOFillAmount(Image& image, float endValue, float duration);

}  // namespace engine
