/*
 * Draws a texture on a single quad covering the rectangle, with uvRect choosing the part shown.
 * Changing the texture marks the vertices dirty, while SetNativeSize alters only the rectangle.
 */
#include "engine/ui/raw_image.h"

#include "engine/ui/rect_transform.h"

namespace engine {

void RawImage::SetTexture(TexturePtr texture) {
    if (m_Texture == texture) return;
    m_Texture = std::move(texture);
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    if (!m_Texture) return;
    RectTransform& rect = rectTransform();
    // With both anchors at one point the parent's size adds nothing, so sizeDelta is the full
    // size: a texture 256 wide with a uvRect width of 0.5 gives 128.
    rect.SetAnchorMax(rect.anchorMin());
    rect.SetSizeDelta(Vector2(static_cast<float>(m_Texture->width()) * m_UVRect.width,
                              static_cast<float>(m_Texture->height()) * m_UVRect.height));
}

// The renderer samples v from the texture's top row, so the lower-left based uvRect is flipped here.
void RawImage::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    const Rect r = rectTransform().rect();
    const Color32 c(color());
    const float left = m_UVRect.xMin(), right = m_UVRect.xMax();
    // A uvRect with y 0 and height 0.25 gives bottom 1 and top 0.75, the lowest quarter of the
    // texture.
    const float bottom = 1.0f - m_UVRect.yMin(), top = 1.0f - m_UVRect.yMax();
    vh.AddUIVertexQuad({UIVertex{r.min(), {left, bottom}, c}, UIVertex{{r.xMin(), r.yMax()}, {left, top}, c},
                        UIVertex{r.max(), {right, top}, c}, UIVertex{{r.xMax(), r.yMin()}, {right, bottom}, c}});
}

}  // namespace engine
