#pragma once
// The coin drawn wherever coins show or fly: a 64 x 64 gold disc with a darker rim, transparent around it.

#include "engine/ui/sprite.h"

namespace content {

engine::SpritePtr CoinSprite();

}  // namespace content
