#include "content/coin_sprite.h"

#include "content/painted_sprites.h"

namespace content {

// 64 pixels across: a rim 6 pixels wide inside a clear pixel's margin.
engine::SpritePtr CoinSprite() {
    return RimmedDiscSprite(64, 31.0f / 32.0f, 25.0f / 32.0f, engine::Color32(200, 130, 20, 255),
                            engine::Color32(255, 205, 60, 255));
}

}  // namespace content
