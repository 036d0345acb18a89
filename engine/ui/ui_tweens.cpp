/*
 * Builds tweens that drive one property of a UI element through a getter and a setter. Each
 * shortcut wraps the element's accessors in two lambdas and hands them to Targeted, which creates
 * the tween and ties it to the object whose death ends it. The single-axis position shortcuts
 * share AnchorAxis.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/core/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// The captured pointers stay valid in the closures: a tween dies with its target before it could run again.
template <typename T, typename Get, typename Set>
Tween Targeted(const Handled& target, Get get, Set set, T endValue, float duration) {
    Tween tween = Tweens::To<T>(std::move(get), std::move(set), endValue, duration);
    // Without the target the tween could outlive the element and its lambdas would use a dangling
    // pointer.
    tween.SetTarget(&target);
    return tween;
}

Tween AnchorAxis(RectTransform& rect, int axis, float endValue, float duration) {
    RectTransform* r = &rect;
    return Targeted<float>(
        rect.object(), [r, axis] { return r->anchoredPosition()[axis]; },
        [r, axis](float value) {
            // Read afresh on every step so the other axis keeps its current value and an X and a Y
            // tween can run together: at (10, 20), axis 1 with value 35 gives (10, 35).
            Vector2 position = r->anchoredPosition();
            position[axis] = value;
            r->SetAnchoredPosition(position);
        },
        endValue, duration);
}

}  // namespace

Tween DOFade(CanvasGroup& group, float endValue, float duration) {
    CanvasGroup* g = &group;
    return Targeted<float>(group, [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, endValue, duration);
}

Tween DOFade(Graphic& graphic, float endValue, float duration) {
    Graphic* g = &graphic;
    return Targeted<float>(
        graphic, [g] { return g->color().a; },
        [g](float a) {
            // Only alpha is replaced; a colour changed elsewhere during the fade is kept.
            Color c = g->color();
            c.a = a;
            g->SetColor(c);
        },
        endValue, duration);
}

// Alpha is tweened along with red, green and blue, so a DOFade running on the same graphic writes
// the same channel and the later write wins.
Tween DOColor(Graphic& graphic, Color endValue, float duration) {
    Graphic* g = &graphic;
    return Targeted<Color>(graphic, [g] { return g->color(); }, [g](Color c) { g->SetColor(c); }, endValue,
                           duration);
}

Tween DOAnchorPos(RectTransform& rect, Vector2 endValue, float duration) {
    RectTransform* r = &rect;
    return Targeted<Vector2>(rect.object(), [r] { return r->anchoredPosition(); },
                             [r](Vector2 p) { r->SetAnchoredPosition(p); }, endValue, duration);
}

Tween DOAnchorPosX(RectTransform& rect, float endValue, float duration) { return AnchorAxis(rect, 0, endValue, duration); }

Tween DOAnchorPosY(RectTransform& rect, float endValue, float duration) { return AnchorAxis(rect, 1, endValue, duration); }

Tween DOSizeDelta(RectTransform& rect, Vector2 endValue, float duration) {
    RectTransform* r = &rect;
    return Targeted<Vector2>(rect.object(), [r] { return r->sizeDelta(); }, [r](Vector2 s) { r->SetSizeDelta(s); },
                             endValue, duration);
}

Tween DOFillAmount(Image& image, float endValue, float duration) {
    Image* i = &image;
    return Targeted<float>(image, [i] { return i->fillAmount(); }, [i](float f) { i->SetFillAmount(f); }, endValue,
                           duration);
}

}  // namespace engine
