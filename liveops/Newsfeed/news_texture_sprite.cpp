#include "liveops/Newsfeed/news_texture_sprite.h"

#include "engine/core/object.h"

namespace Pelmak::Newsfeed::UI {

void ShowNewsTexture(engine::Image* image, const engine::TexturePtr& texture) {
    if (!image) return;
    if (!texture) {
        image->object().SetActive(false);
        return;
    }
    const engine::Rect whole(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    image->SetSprite(engine::Sprite::Create(texture, whole, engine::Vector4(0.0f), engine::Vector2(0.0f)));
    image->SetPreserveAspect(true);
    image->object().SetActive(true);
}

}  // namespace Pelmak::Newsfeed::UI
