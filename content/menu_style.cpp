/*
 * Paints a few greyscale sprites in memory and builds the styled controls that use them. Buttons,
 * panels and frames come from one rounded-rectangle painter whose fill mode picks the variant,
 * while the disc has a painter of its own. The sprites are created on first use and kept for the
 * life of the process, and colour comes from each image's tint. StyledButton creates and places a
 * button, then leaves its face to StyleButtonFace, which can also be applied to a button made
 * elsewhere.
 */
#include "content/menu_style.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/view_builders.h"
#include "engine/render/texture2d.h"
#include "engine/ui/default_controls.h"
#include "uikit/pon_button.h"

namespace content::menu_style {

// The sprites are made once and shared by every control, so the UI draws them in few batches.
namespace {

constexpr int kSpriteSide = 64;
constexpr float kCornerRadius = 22.0f;
constexpr float kLipHeight = 9.0f;  // pixels of the darker band along a button's bottom
// Must stay larger than the corner radius: with 26 against 22 the round corners lie wholly in the
// unstretched border, and the middle 12 pixels are stretched.
constexpr float kSliceBorder = 26.0f;

// Coverage of a rounded rectangle filling the texture, antialiased over one pixel.
float RoundedCoverage(float x, float y) {
    const float half = kSpriteSide / 2.0f;
    // Half the side of the inner square from which the corner radius is measured: 32 - 22 = 10.
    // Points level with that square have a zero offset on that axis, which gives straight edges.
    const float inner = half - kCornerRadius;
    const float dx = std::max(std::abs(x - half) - inner, 0.0f);
    const float dy = std::max(std::abs(y - half) - inner, 0.0f);
    // The half pixel centres the fade on the edge. The outermost pixel at mid-height is 21.5 away
    // and gets 22 - 21.5 + 0.5 = 1, while the corner pixel is about 30.4 away and gets 0.
    return std::clamp(kCornerRadius - std::hypot(dx, dy) + 0.5f, 0.0f, 1.0f);
}

enum class Fill { Plain, Lipped, Outline };

constexpr float kOutlineWidth = 7.0f;

// Rows run from the top of the image.
engine::SpritePtr RoundedSprite(Fill fill) {
    const bool lip = fill == Fill::Lipped;
    auto texture = std::make_shared<engine::Texture2D>(kSpriteSide, kSpriteSide, engine::Color32(0, 0, 0, 0));
    for (int y = 0; y < kSpriteSide; ++y) {
        for (int x = 0; x < kSpriteSide; ++x) {
            float coverage = RoundedCoverage(x + 0.5f, y + 0.5f);
            if (fill == Fill::Outline) {
                // The outline starts as the full shape and has its middle cleared. At mid-height,
                // column 7 has an edge distance of 0 and stays opaque, while column 8 has a
                // distance of 1 and becomes transparent. The hole has square corners; only the
                // outer edge is rounded.
                const bool inside = x >= kOutlineWidth && x < kSpriteSide - kOutlineWidth && y >= kOutlineWidth &&
                                    y < kSpriteSide - kOutlineWidth;
                if (inside && RoundedCoverage(x + 0.5f, y + 0.5f) >= 1.0f) {
                    const float edge = std::min({x - kOutlineWidth, kSpriteSide - kOutlineWidth - x,
                                                 y - kOutlineWidth, kSpriteSide - kOutlineWidth - y});
                    coverage = std::clamp(1.0f - edge, 0.0f, 1.0f);
                }
            }
            // The texture was created transparent, so uncovered pixels need no write.
            if (coverage <= 0.0f) continue;
            // The lip covers rows 55 to 63 and the gloss rows 6 to 25. Both lie inside the
            // 26-pixel slice border, so they keep their height when a button is stretched.
            const bool inLip = lip && y >= kSpriteSide - kLipHeight;
            const bool inGloss = lip && y < kSpriteSide / 2 - 6 && y > 5;
            // Grey levels for the control's colour to tint; the plain and outline sprites use the
            // middle level of 235 throughout.
            const auto shade = static_cast<std::uint8_t>(inLip ? 165 : inGloss ? 255 : 235);
            texture->SetPixel(x, y, engine::Color32(shade, shade, shade, static_cast<std::uint8_t>(255 * coverage)));
        }
    }
    return engine::Sprite::Create(texture, engine::Rect(0, 0, kSpriteSide, kSpriteSide), engine::Vector4(kSliceBorder));
}

}  // namespace

engine::SpritePtr ButtonSprite() {
    // A function-local static is initialised once, on the first call, and later calls return the
    // same pointer.
    static const engine::SpritePtr sprite = RoundedSprite(Fill::Lipped);
    return sprite;
}

engine::SpritePtr PanelSprite() {
    static const engine::SpritePtr sprite = RoundedSprite(Fill::Plain);
    return sprite;
}

engine::SpritePtr OutlineSprite() {
    static const engine::SpritePtr sprite = RoundedSprite(Fill::Outline);
    return sprite;
}

engine::SpritePtr DiscSprite() {
    static const engine::SpritePtr sprite = [] {
        auto texture = std::make_shared<engine::Texture2D>(kSpriteSide, kSpriteSide, engine::Color32(0, 0, 0, 0));
        for (int y = 0; y < kSpriteSide; ++y) {
            for (int x = 0; x < kSpriteSide; ++x) {
                const float r = std::hypot(x + 0.5f - kSpriteSide / 2.0f, y + 0.5f - kSpriteSide / 2.0f);
                // Fades over the last pixel of the radius: at the middle of an edge the distance
                // is about 31.5, which leaves a coverage near 0.5.
                const float coverage = std::clamp(kSpriteSide / 2.0f - r, 0.0f, 1.0f);
                texture->SetPixel(x, y, engine::Color32(255, 255, 255, static_cast<std::uint8_t>(255 * coverage)));
            }
        }
        // Created without a slice border, so the disc is meant to be scaled as a whole and not
        // drawn sliced.
        return engine::Sprite::Create(texture);
    }();
    return sprite;
}

engine::Image& Panel(engine::Object& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
                     Color color) {
    engine::Image& panel = engine::DefaultControls::CreateImage(parent);
    panel.object().SetName(name);
    view_builders::Place(panel.rectTransform(), anchor, position).SetSizeDelta(size);
    // The sprite and the sliced type belong together: without slicing, the corners would stretch
    // with the panel.
    panel.SetSprite(PanelSprite());
    panel.SetType(engine::Image::Type::Sliced);
    panel.SetColor(color);
    return panel;
}

engine::Image& Icon(engine::Object& parent, engine::SpritePtr sprite, Vector2 anchor, Vector2 position,
                    Vector2 size) {
    engine::Image& icon = engine::DefaultControls::CreateImage(parent);
    view_builders::Place(icon.rectTransform(), anchor, position).SetSizeDelta(size);
    icon.SetSprite(std::move(sprite));
    // Icons often lie on top of buttons and must let presses through to them.
    icon.raycastTarget = false;
    return icon;
}

engine::Button& StyledButton(engine::Object& parent, const std::string& translationKey, Vector2 anchor,
                             Vector2 position, Vector2 size, Color color, int fontSize) {
    // A button without a key shows whatever text its builder writes.
    engine::Button& button = translationKey.empty()
                                 ? engine::DefaultControls::CreateButton(parent, "")
                                 : view_builders::TranslatedButton(parent, translationKey, anchor, position);
    // Applied to both kinds of button: the one without a key has not been placed yet, and neither
    // has its final size.
    view_builders::Place(engine::RectTransform::On(button.object()), anchor, position).SetSizeDelta(size);
    StyleButtonFace(button, color, fontSize);
    // The press feedback is added here and not in StyleButtonFace, so a button that only borrows
    // the face does not get it.
    auto* feedback = button.object().AddComponent<Pelmak::UI::PonButton>();
    feedback->overridePixelPerfect = true;  // the sprite is sliced to the button's size
    return button;
}

void StyleButtonFace(engine::Button& button, Color color, int fontSize) {
    // A missing image is tolerated, but a missing label is not, since ButtonLabel dereferences
    // what it finds.
    if (auto* image = button.object().GetComponent<engine::Image>()) {
        image->SetSprite(ButtonSprite());
        image->SetType(engine::Image::Type::Sliced);
        image->SetColor(color);
    }
    engine::Text& label = ButtonLabel(button);
    label.SetFontSize(fontSize);
    label.SetFontStyle(engine::FontStyle::Bold);
    label.SetColor(Color::white);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
}

// The button must have a Text beneath it. Buttons created with an empty string are relied on to
// have one too.
engine::Text& ButtonLabel(engine::Button& button) { return *button.object().GetComponentInChildren<engine::Text>(); }

engine::Text& BoldLabel(engine::Object& parent, const std::string& text, Vector2 anchor, Vector2 position,
                        int fontSize) {
    engine::Text& label = view_builders::Label(parent, text, anchor, position, fontSize);
    label.SetFontStyle(engine::FontStyle::Bold);
    label.SetColor(Color::white);
    return label;
}

engine::Text& TranslatedBoldLabel(engine::Object& parent, const std::string& translationKey, Vector2 anchor,
                                  Vector2 position, int fontSize) {
    // The text stays empty until the Translator attached below fills it in from its key.
    engine::Text& label = BoldLabel(parent, "", anchor, position, fontSize);
    label.object().AddComponent<PelmakPackages::Tool::Translator>()->key = translationKey;
    return label;
}

}  // namespace content::menu_style
