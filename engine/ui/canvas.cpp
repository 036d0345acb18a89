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

// Every screen canvas fits itself to the screen each frame, so the rectangle is looked up once.
RectTransform& Canvas::rectTransform() {
    if (RectTransform* cached = m_RectTransform.get()) return *cached;
    RectTransform& rect = RectTransform::On(object());
    m_RectTransform = &rect;
    return rect;
}

float Canvas::scaleFactor() const {
    // A canvas without a scaler looks again each time: one may be added.
    const CanvasScaler* scaler = m_Scaler.get();
    if (!scaler) m_Scaler = scaler = GetComponent<CanvasScaler>();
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
