#pragma once
// A graphic that draws a whole texture (or a part of it by uvRect), such as a render texture's read-back.

#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"

namespace engine {

class RawImage : public Graphic {
public:
    const TexturePtr& texture() const { return m_Texture; }
    void SetTexture(TexturePtr texture);
    // The part of the texture shown, in texture coordinates from its lower-left corner.
    Rect uvRect() const { return m_UVRect; }
    void SetUVRect(Rect rect) { SetVertexProperty(m_UVRect, rect); }

    TexturePtr mainTexture() const override { return m_Texture; }
    void SetNativeSize();

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    TexturePtr m_Texture;
    Rect m_UVRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
