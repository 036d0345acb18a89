/*
 * Builds sprites and converts their pixel rectangles, measured from the bottom, to texture
 * coordinates counted from the top.
 */
#include "engine/ui/sprite.h"

namespace engine {

namespace {

Vector4 UVOf(const Texture2D* texture, Rect pixels) {
    // A missing or empty texture gives zeros, which avoids dividing by zero.
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return Vector4(0.0f);
    const float w = static_cast<float>(texture->width());
    const float h = static_cast<float>(texture->height());
    // On a texture 200 high, pixels 50 to 150 give a bottom v of 0.75 and a top v of 0.25.
    return {pixels.xMin() / w, 1.0f - pixels.yMin() / h, pixels.xMax() / w, 1.0f - pixels.yMax() / h};
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Create(TexturePtr texture) {
    const Rect whole = texture ? Rect(0.0f, 0.0f, static_cast<float>(texture->width()),
                                      static_cast<float>(texture->height()))
                               : Rect();
    return Create(std::move(texture), whole);
}

std::shared_ptr<Sprite> Sprite::Create(TexturePtr texture, Rect rect, Vector4 border, Vector2 pivot) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    sprite->border = border;
    sprite->pivot = pivot;
    return sprite;
}

Vector4 Sprite::outerUV() const { return UVOf(texture.get(), rect); }

Vector4 Sprite::innerUV() const {
    // Left and bottom borders move the lower corner in, right and top the upper: 32 wide with 8
    // each side leaves 8 to 24.
    return UVOf(texture.get(), Rect::MinMax(rect.min() + Vector2(border.x, border.y),
                                            rect.max() - Vector2(border.z, border.w)));
}

}  // namespace engine
