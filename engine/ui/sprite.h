#pragma once
// A part of a texture drawn by images: its pixel rectangle (origin at the texture's lower-left corner, +y up), a
// border for nine-slice drawing, a pivot and its pixel density.

#include <memory>

#include "engine/math/math.h"
#include "engine/render/texture2d.h"
#include "engine/ui/rect.h"

namespace engine {

struct Sprite {
    TexturePtr texture;
    Rect rect;                     // pixels in the texture
    Vector4 border{0.0f};          // left, bottom, right, top, in pixels
    Vector2 pivot{0.5f};           // normalised within `rect`
    float pixelsPerUnit = 100.0f;  // pixels per canvas unit times 100 (100: one pixel a unit)

    // The whole texture.
    static std::shared_ptr<Sprite> Create(TexturePtr texture);
    static std::shared_ptr<Sprite> Create(TexturePtr texture, Rect rect, Vector4 border = Vector4(0.0f),
                                          Vector2 pivot = Vector2(0.5f));

    // Texture coordinates of the outer and inner (border-less) rectangles: left, bottom, right, top, with v
    // counted from the texture's top row as the renderer samples it.
    Vector4 outerUV() const;
    Vector4 innerUV() const;
    // Size in canvas units.
    Vector2 size() const { return rect.size() * (100.0f / pixelsPerUnit); }
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
