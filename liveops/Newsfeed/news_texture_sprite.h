#pragma once

#include "engine/render/texture2d.h"
#include "engine/ui/image.h"

namespace Pelmak::Newsfeed::UI {

// A delivered image on `image`, whole, keeping its aspect; no texture hides the image's object.
void ShowNewsTexture(engine::Image* image, const engine::TexturePtr& texture);

}  // namespace Pelmak::Newsfeed::UI
