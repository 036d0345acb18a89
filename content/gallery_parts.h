#pragma once
// Small builders the gallery's pages share: placing a control, framed boxes and labels.

#include <string>

#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace content::gallery {

// Places a control's rectangle at a point from its parent's centre.
template <typename T>
T& At(T& control, engine::Vector2 position) {
    engine::RectTransform::On(control.object()).SetAnchoredPosition(position);
    return control;
}

// A 32 x 32 rounded frame: white edges two pixels wide around a lighter inside, for nine-slicing.
engine::SpritePtr FrameSprite();
// A nine-sliced frame of `size` at `position` from the parent's centre, tinted `color`.
engine::Image& Framed(engine::Object& parent, const std::string& name, engine::Vector2 position, engine::Vector2 size,
                      engine::Color color);
// A centred white label filling its parent.
engine::Text& Label(engine::Object& parent, const std::string& text, int fontSize);

}  // namespace content::gallery
