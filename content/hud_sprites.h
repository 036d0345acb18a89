#pragma once
// The race display's small pictures, drawn once in white (tinted where they are used) except the chequered flag:
// the leader's crown, the knock-out burst, the place marker, the heart and the finish flag.

#include "engine/render/texture2d.h"
#include "engine/ui/sprite.h"

namespace content::hud_sprites {

engine::SpritePtr CrownSprite();
// An eight-pointed burst: a knock-out.
engine::SpritePtr BurstSprite();
// A triangle pointing up: the place to climb from.
engine::SpritePtr MarkerSprite();
engine::SpritePtr HeartSprite();
// A chequered flag on its pole, in its own colours.
engine::SpritePtr FlagSprite();
// A white pill of that many pixels, for a raw image of the same proportions.
engine::TexturePtr PillTexture(int width, int height);

}  // namespace content::hud_sprites
