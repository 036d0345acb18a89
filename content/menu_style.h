#pragma once
// The look of the menu and the shop: rounded, tinted buttons with a darker lip along their bottom, the kit's press
// feedback, and rounded panels. Every control here is nine-sliced, so one sprite serves every size.

#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

namespace content::menu_style {

using engine::Color;
using engine::Vector2;

inline constexpr Vector2 kCentre{0.5f, 0.5f};
inline constexpr Vector2 kTop{0.5f, 1.0f};
inline constexpr Vector2 kTopLeft{0.0f, 1.0f};
inline constexpr Vector2 kTopRight{1.0f, 1.0f};
inline constexpr Vector2 kBottomLeft{0.0f, 0.0f};
inline constexpr Vector2 kBottomRight{1.0f, 0.0f};

inline constexpr Color kGreen{0.30f, 0.80f, 0.25f, 1.0f};
inline constexpr Color kOrange{1.00f, 0.58f, 0.15f, 1.0f};
inline constexpr Color kBlue{0.20f, 0.60f, 0.95f, 1.0f};
inline constexpr Color kPurple{0.62f, 0.35f, 0.90f, 1.0f};
inline constexpr Color kGold{1.00f, 0.80f, 0.20f, 1.0f};
inline constexpr Color kPanel{0.08f, 0.22f, 0.42f, 0.80f};
inline constexpr Color kDarkPanel{0.04f, 0.12f, 0.25f, 0.92f};
inline constexpr Color kRed{0.92f, 0.22f, 0.22f, 1.0f};

// A white rounded rectangle with a shaded bottom lip, nine-sliced.
engine::SpritePtr ButtonSprite();
// A white rounded rectangle, nine-sliced.
engine::SpritePtr PanelSprite();
// The edge of a white rounded rectangle, nine-sliced: a frame.
engine::SpritePtr OutlineSprite();
// A white disc.
engine::SpritePtr DiscSprite();

// A rounded panel placed at `position` from `anchor` of its parent.
engine::Image& Panel(engine::Object& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
                     Color color);
// A sprite that takes no pointer hits, placed at `position` from `anchor` of its parent.
engine::Image& Icon(engine::Object& parent, engine::SpritePtr sprite, Vector2 anchor, Vector2 position,
                    Vector2 size);
// A tinted rounded button with the kit's press feedback and a bold white label that shows the translation of
// `translationKey`.
engine::Button& StyledButton(engine::Object& parent, const std::string& translationKey, Vector2 anchor,
                             Vector2 position, Vector2 size, Color color, int fontSize = 44);
// The styled look alone, on a button that keeps its own tint transition: a control that is switched off shows it.
void StyleButtonFace(engine::Button& button, Color color, int fontSize);
// The label of a styled button.
engine::Text& ButtonLabel(engine::Button& button);
// A bold white label placed at `position` from `anchor` of its parent; it takes no pointer hits.
engine::Text& BoldLabel(engine::Object& parent, const std::string& text, Vector2 anchor, Vector2 position,
                        int fontSize);

// The same, showing the translation of `translationKey`.
engine::Text& TranslatedBoldLabel(engine::Object& parent, const std::string& translationKey, Vector2 anchor,
                                  Vector2 position, int fontSize);

}  // namespace content::menu_style
