/*
 * Builds gallery controls by taking a default image or text and overriding its name, place, size
 * and look. Framed has FrameSprite draw a new sprite on each call. Label takes its name from the
 * parent, so the parent has to be named first.
 */
#include "content/gallery_parts.h"

#include <memory>

#include "engine/ui/default_controls.h"

namespace content::gallery {

engine::SpritePtr FrameSprite() {
    auto texture = std::make_shared<engine::Texture2D>(32, 32, engine::Color32(255, 255, 255, 160));
    // Each step paints eight pixels, two on each side: i = 5 sets (5, 0) and (0, 5) among them.
    // The inside keeps its alpha of 160.
    for (int i = 0; i < 32; ++i) {
        for (int edge : {0, 1, 30, 31}) {
            texture->SetPixel(i, edge, engine::Color32(255, 255, 255, 255));
            texture->SetPixel(edge, i, engine::Color32(255, 255, 255, 255));
        }
    }
    // The border of 8 pixels a side holds the two-pixel edge, so slicing stretches only the 16 x
    // 16 middle and the edge keeps its width.
    return engine::Sprite::Create(texture, engine::Rect(0, 0, 32, 32), engine::Vector4(8.0f));
}

engine::Image& Framed(engine::Object& parent, const std::string& name, engine::Vector2 position, engine::Vector2 size,
                      engine::Color color) {
    engine::Image& frame = At(engine::DefaultControls::CreateImage(parent), position);
    frame.object().SetName(name);
    frame.SetSprite(FrameSprite());
    frame.SetType(engine::Image::Type::Sliced);
    frame.SetColor(color);
    frame.rectTransform().SetSizeDelta(size);
    return frame;
}

engine::Text& Label(engine::Object& parent, const std::string& text, int fontSize) {
    engine::Text& label = engine::DefaultControls::CreateText(parent, text);
    label.object().SetName(parent.name() + " Label");
    label.rectTransform().SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
    // With the anchors on opposite corners this is added to the parent's size, so zero makes an
    // exact fit.
    label.rectTransform().SetSizeDelta(engine::Vector2(0.0f));
    label.SetFontSize(fontSize);
    label.SetColor(engine::Color::white);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.raycastTarget = false;
    return label;
}

}  // namespace content::gallery
