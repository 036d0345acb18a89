#include "content/coin_sprite.h"

#include <cmath>
#include <memory>

#include "engine/render/texture2d.h"

namespace content {

engine::SpritePtr CoinSprite() {
    constexpr int kSize = 64;
    auto texture = std::make_shared<engine::Texture2D>(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float r = std::hypot(x + 0.5f - kSize / 2.0f, y + 0.5f - kSize / 2.0f);
            if (r > kSize / 2.0f - 1.0f) continue;
            const bool rim = r > kSize / 2.0f - 7.0f;
            texture->SetPixel(x, y, rim ? engine::Color32(200, 130, 20, 255) : engine::Color32(255, 205, 60, 255));
        }
    }
    return engine::Sprite::Create(texture);
}

}  // namespace content
