#pragma once
// A graphic that draws a sprite (or plain colour without one): stretched, nine-sliced, or filled part way along
// a line or around a centre.

#include "engine/ui/graphic.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/sprite.h"

namespace engine {

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // fillOrigin per method. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial90: 0 bottom-left,
    // 1 top-left, 2 top-right, 3 bottom-right. Radial180 and Radial360: 0 bottom, 1 left, 2 top, 3 right
    // (Radial360: 1 right, 3 left).

    const SpritePtr& sprite() const { return m_Sprite; }
    void SetSprite(SpritePtr sprite) { SetLayoutProperty(m_Sprite, sprite); }
    // Drawn in place of the sprite while set (a button's pressed look); the sprite itself is kept.
    const SpritePtr& overrideSprite() const { return m_OverrideSprite; }
    void SetOverrideSprite(SpritePtr sprite) { SetLayoutProperty(m_OverrideSprite, sprite); }
    const SpritePtr& activeSprite() const { return m_OverrideSprite ? m_OverrideSprite : m_Sprite; }
    Type type() const { return m_Type; }
    void SetType(Type type) { SetVertexProperty(m_Type, type); }
    bool preserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool value) { SetVertexProperty(m_PreserveAspect, value); }
    bool fillCenter() const { return m_FillCenter; }
    void SetFillCenter(bool value) { SetVertexProperty(m_FillCenter, value); }
    FillMethod fillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod method) { SetVertexProperty(m_FillMethod, method); }
    int fillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(int origin) { SetVertexProperty(m_FillOrigin, origin); }
    bool fillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool clockwise) { SetVertexProperty(m_FillClockwise, clockwise); }
    float fillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);

    TexturePtr mainTexture() const override;
    // Sizes the rectangle to the sprite's size.
    void SetNativeSize();

    float preferredWidth() const override;
    float preferredHeight() const override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    Rect DrawingRect() const;
    Vector4 OuterUV() const;
    void PopulateSliced(VertexHelper& vh, const Rect& r, Color32 c) const;
    void PopulateFilled(VertexHelper& vh, const Rect& r, Color32 c) const;
    void PopulateRadial(VertexHelper& vh, const Rect& r, Color32 c) const;

    SpritePtr m_Sprite;
    SpritePtr m_OverrideSprite;
    Type m_Type = Type::Simple;
    bool m_PreserveAspect = false;
    bool m_FillCenter = true;
    FillMethod m_FillMethod = FillMethod::Radial360;
    int m_FillOrigin = 0;
    bool m_FillClockwise = true;
    float m_FillAmount = 1.0f;
};

}  // namespace engine
