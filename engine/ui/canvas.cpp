#include "engine/ui/canvas.h"

#include "engine/core/object.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas_registry.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"

namespace engine {

bool Canvas::isRootCanvas() const {
    const Object* parent = transform().parentObject();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() const {
    // Finding the root changes nothing, but the root found is the caller's to change.
    Canvas* root = const_cast<Canvas*>(this);
    for (Object* o = transform().parentObject(); o; o = o->transform().parentObject()) {
        if (auto* canvas = o->GetComponent<Canvas>()) root = canvas;
    }
    return root;
}

RectTransform& Canvas::rectTransform() { return RectTransform::On(object()); }

float Canvas::scaleFactor() const {
    const auto* scaler = GetComponent<CanvasScaler>();
    if (!scaler) return 1.0f;
    return scaler->ScaleFactorFor(Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
}

void Canvas::FitToScreen() {
    if (!isScreenSpace() || !isRootCanvas()) return;
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const float scale = scaleFactor();
    RectTransform& rect = rectTransform();
    if (screen == m_FittedScreen && scale == m_FittedScale && rect.sizeDelta() == screen / scale) return;
    m_FittedScreen = screen;
    m_FittedScale = scale;
    transform().SetLocalScale(Vector3(scale, scale, 1.0f));
    rect.SetAnchors(Vector2(0.0f), Vector2(0.0f));
    rect.SetPivot(Vector2(0.5f));
    rect.SetAnchoredPosition(screen * 0.5f);
    rect.SetSizeDelta(scale > 0.0f ? screen / scale : screen);
}

void Canvas::ForceUpdateCanvases() { CanvasRegistry::Current().UpdateCanvases(); }

void Canvas::Awake() {
    rectTransform();
    FitToScreen();
}

void Canvas::OnEnable() { CanvasRegistry::Current().Add(*this); }

void Canvas::OnDisable() { CanvasRegistry::Current().Remove(*this); }

}  // namespace engine
