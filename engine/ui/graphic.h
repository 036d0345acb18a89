#pragma once
// Base of everything the UI draws. A graphic builds its mesh in its own local space through OnPopulateMesh and
// keeps it until something marks it dirty or its rectangle changes. Colour is baked into the mesh; the cross-fade
// tint and the canvas-group alpha are applied when the draw list is built, so fading rebuilds nothing.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/ui/rect.h"
#include "engine/ui/vertex_helper.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    bool raycastTarget = true;  // whether pointer hits stop at this graphic

    Color color() const { return m_Color; }
    virtual void SetColor(Color color);
    const MaterialPtr& material() const { return m_Material; }
    void SetMaterial(MaterialPtr material);
    // The texture the mesh samples; null draws plain white.
    virtual TexturePtr mainTexture() const { return nullptr; }

    RectTransform& rectTransform() const;
    Canvas* canvas() const;

    void SetVerticesDirty() { m_VerticesDirty = true; }
    void SetLayoutDirty();
    // Materials are read each time the draw list is built, so a changed one needs nothing redone; kept so code
    // that marks everything after a change reads the same for every graphic.
    void SetMaterialDirty() {}
    void SetAllDirty();

    // Tint towards `target` over `duration` seconds (scaled time unless `ignoreTimeScale`); without `useAlpha`
    // the alpha of the tint stays as it is.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    Color tint() const { return m_Tint; }

    // A further test after the rectangle test; a hole in a shape would answer false.
    virtual bool Raycast(Vector2 /*screenPoint*/) const { return true; }

    // The mesh in local space, rebuilt first when it is out of date. The canvas's pixel scale (screen pixels per
    // canvas unit) is looked up, or given by a caller that knows it.
    const VertexHelper& UpdateMesh();
    const VertexHelper& UpdateMesh(float canvasPixelScale);
    // Screen pixels per canvas unit for graphics on `canvas`'s tree: its root's scale on a screen-space canvas.
    static float PixelScaleOf(const Canvas* canvas);

protected:
    // Fills `vh` with this graphic's mesh; the default is one quad of the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& vh);
    // True when the cached mesh no longer matches something outside the graphic (a font atlas that grew).
    virtual bool MeshOutdated() const { return false; }
    // The pixel scale of the present or last mesh update.
    float canvasPixelScale() const { return m_PixelScale; }

    // Assigns and marks the mesh dirty when the value changes.
    template <typename T>
    void SetVertexProperty(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetVerticesDirty();
    }
    template <typename T>
    void SetLayoutProperty(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetAllDirty();
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Moves a colour fade on by this frame's time; false when none is running. For a subclass with its own Update.
    bool AdvanceFade();

private:
    void StartFade(Color target, float duration, bool ignoreTimeScale);

    mutable Ref<RectTransform> m_RectTransform;
    Color m_Color = Color::white;
    MaterialPtr m_Material;
    VertexHelper m_Mesh;
    bool m_VerticesDirty = true;
    Rect m_MeshRect;
    float m_PixelScale = 1.0f;

    Color m_Tint = Color::white;
    Color m_FadeFrom = Color::white;
    Color m_FadeTo = Color::white;
    float m_FadeDuration = 0.0f;
    float m_FadeElapsed = 0.0f;
    bool m_FadeIgnoreTimeScale = false;
    bool m_Fading = false;
};

}  // namespace engine
