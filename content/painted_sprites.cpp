/*
 * Fills a square texture by calling a paint function for each pixel, and builds the rimmed disc on
 * top of that.
 */
#include "content/painted_sprites.h"

#include <cmath>
#include <memory>

#include "engine/render/texture2d.h"

namespace content {

engine::SpritePtr PaintedSprite(int size, const std::function<engine::Color32(float x, float y)>& paint) {
    auto texture = std::make_shared<engine::Texture2D>(size, size);
    const float half = size / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Samples pixel centres: at size 4 the columns give -0.75, -0.25, 0.25 and 0.75, and
            // row 0 gives y = 0.75.
            texture->SetPixel(x, y, paint((x + 0.5f - half) / half, (half - y - 0.5f) / half));
        }
    }
    return engine::Sprite::Create(texture);
}

engine::SpritePtr RimmedDiscSprite(int size, float outer, float rimFrom, engine::Color32 rim, engine::Color32 face) {
    return PaintedSprite(size, [=](float x, float y) {
        const float r = std::hypot(x, y);
        // Tested first, so a rimFrom at or beyond outer simply leaves no rim.
        if (r > outer) return engine::Color32(0, 0, 0, 0);
        return r > rimFrom ? rim : face;
    });
}

}  // namespace content
