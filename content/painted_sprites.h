#pragma once
// Sprites painted by a function of the point, for the flat icons of the layouts.

#include <functional>

#include "engine/math/color.h"
#include "engine/ui/sprite.h"

namespace content {

// A texture of `size` x `size` whose pixel colours `paint` gives from the point's offset to the centre, in units
// of the half side, y up (texture rows run top down).
engine::SpritePtr PaintedSprite(int size, const std::function<engine::Color32(float x, float y)>& paint);

// A disc out to `outer` of the half side: `face` inside, `rim` from `rimFrom` outwards, clear beyond.
engine::SpritePtr RimmedDiscSprite(int size, float outer, float rimFrom, engine::Color32 rim, engine::Color32 face);

}  // namespace content
