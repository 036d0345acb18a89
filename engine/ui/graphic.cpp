/*
 * Keeps a graphic's mesh and its cross-fade tint. Setters only raise dirty flags or queue a layout
 * rebuild; the mesh is refilled later, when UpdateMesh finds it stale. A fade runs apart from the
 * mesh: StartFade resumes the update hook, AdvanceFade moves the tint each frame, and Update
 * pauses the hook once no fade is left.
 */
#include "engine/ui/graphic.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Graphic::SetColor(Color color) { SetVertexProperty(m_Color, color); }

void Graphic::SetMaterial(MaterialPtr material) { m_Material = std::move(material); }

RectTransform& Graphic::rectTransform() const {
    if (RectTransform* cached = m_RectTransform.get()) return *cached;
    RectTransform& rect = RectTransform::On(object());
    m_RectTransform = &rect;
    return rect;
}

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

void Graphic::SetLayoutDirty() {
    // Inactive objects queue nothing; OnEnable marks everything dirty again when the graphic comes
    // back.
    if (object().activeInHierarchy()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::SetAllDirty() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    // Uses the alpha reached so far, so this call in the middle of an alpha fade stops the alpha
    // there: there is one fade at a time.
    if (!useAlpha) target.a = m_Tint.a;
    StartFade(target, duration, ignoreTimeScale);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    Color target = m_Tint;
    target.a = alpha;
    StartFade(target, duration, ignoreTimeScale);
}

void Graphic::StartFade(Color target, float duration, bool ignoreTimeScale) {
    // Also keeps AdvanceFade from dividing by zero.
    if (duration <= 0.0f) {
        m_Tint = target;
        m_Fading = false;
        return;
    }
    // Starting from the present tint lets a new fade take over a running one without a jump.
    m_FadeFrom = m_Tint;
    m_FadeTo = target;
    m_FadeDuration = duration;
    m_FadeElapsed = 0.0f;
    m_FadeIgnoreTimeScale = ignoreTimeScale;
    m_Fading = true;
    ResumeHook(kUpdateHook);
}

const VertexHelper& Graphic::UpdateMesh() { return UpdateMesh(PixelScaleOf(canvas())); }

float Graphic::PixelScaleOf(const Canvas* canvas) {
    if (!canvas) return 1.0f;
    const Canvas* root = canvas->rootCanvas();
    return root->isScreenSpace() ? root->scaleFactor() : 1.0f;
}

const VertexHelper& Graphic::UpdateMesh(float canvasPixelScale) {
    // Set before the test so that MeshOutdated and OnPopulateMesh see the new scale. A changed
    // scale alone does not cause a rebuild here.
    m_PixelScale = canvasPixelScale;
    const Rect rect = rectTransform().rect();
    if (m_VerticesDirty || rect != m_MeshRect || MeshOutdated()) {
        m_Mesh.Clear();
        OnPopulateMesh(m_Mesh);
        m_MeshRect = rect;
        m_VerticesDirty = false;
    }
    return m_Mesh;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    const Rect r = rectTransform().rect();
    const Color32 c(m_Color);
    vh.AddUIVertexQuad({UIVertex{r.min(), {0.0f, 1.0f}, c}, UIVertex{{r.xMin(), r.yMax()}, {0.0f, 0.0f}, c},
                        UIVertex{r.max(), {1.0f, 0.0f}, c}, UIVertex{{r.xMax(), r.yMin()}, {1.0f, 1.0f}, c}});
}

void Graphic::Awake() { rectTransform(); }

void Graphic::OnEnable() { SetAllDirty(); }

void Graphic::OnDisable() { SetLayoutDirty(); }

// Most graphics never fade, and a screen holds hundreds: a graphic is called each frame only while it fades.
void Graphic::Update() {
    if (!AdvanceFade()) PauseHook(kUpdateHook);
}

bool Graphic::AdvanceFade() {
    if (!m_Fading) return false;
    m_FadeElapsed += m_FadeIgnoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    const float t = m_FadeElapsed / m_FadeDuration;
    m_Tint = Lerp(m_FadeFrom, m_FadeTo, t);
    // The finishing frame still returns true, so the hook pauses one call later. A 0.5 s fade at
    // 0.2 s a frame gives t = 0.4, 0.8, 1.2 and ends on the third call.
    if (t >= 1.0f) m_Fading = false;
    return true;
}

}  // namespace engine
