#pragma once
// The additive highlight drawn over an image by the selectable button and the flash: a child image with the
// template's sprite, type and colour and a material of its own, whose "_Alpha" the flash animates.

#include <string_view>

#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace Pelmak::UI {

struct HighlightImage {
    engine::Ref<engine::Image> image;
    engine::MaterialPtr material;

    // A highlight over `templateImage` drawn with `shader`, its "_Alpha" at 0.
    static HighlightImage Build(engine::Image& templateImage, const engine::ShaderPtr& shader);
    // Destroys the image and lets the material go.
    void Destroy();
    // A tween of the material's "_Alpha" to `end`; it keeps the material alive while it runs.
    engine::Tween AlphaTo(float end, float duration) const;
    void SetAlpha(float alpha) const;
    float alpha() const;
};

}  // namespace Pelmak::UI
