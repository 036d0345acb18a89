/*
 * Each helper creates a control through the engine's defaults, places and styles it, and returns
 * it so that the caller can override what does not suit. They build on one another: Icon is a Box
 * without pointer hits, Box and Label go through Place, and Popup combines Stretched with Box. No
 * state is kept here, and the new objects hang under the parent that was passed in.
 */
#pragma once
// The pieces the live-ops layouts are built from: placed labels and boxes, icons, buttons bound to a view, and
// popups with their blocker.

#include <string>
#include <utility>

#include "content/menu_style.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "flow/translator.h"

namespace content::liveops_views {

using engine::Color;
using engine::Color32;
using engine::DefaultControls;
using engine::Vector2;

inline constexpr Color kPopupColor{0.08f, 0.2f, 0.4f, 1.0f};
inline constexpr Color kBlocker{0.0f, 0.0f, 0.0f, 0.6f};
inline constexpr Color kCellColor{0.2f, 0.45f, 0.8f, 1.0f};
inline constexpr int kTitleSize = 64;

// Sets position and size only. Anchors and pivot stay as they were, so a caller that needs another
// pivot sets it separately.
inline engine::RectTransform& Place(engine::RectTransform& rect, Vector2 position, Vector2 size) {
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

inline engine::Object& Stretched(engine::Object& object) {
    engine::RectTransform& rect = engine::RectTransform::On(object);
    // Anchors on opposite corners with zero offsets make the rectangle follow its parent's size,
    // whatever that becomes.
    rect.SetAnchors(Vector2(0.0f), Vector2(1.0f));
    rect.SetOffsetMin(Vector2(0.0f));
    rect.SetOffsetMax(Vector2(0.0f));
    return object;
}

inline engine::Text& Label(engine::Object& parent, const std::string& text, Vector2 position, int fontSize = 40) {
    engine::Text& label = DefaultControls::CreateText(parent, text);
    // The height follows the font, so a size of 40 gives a box 64 high. The width of 600 is only a
    // default that narrow layouts replace.
    Place(label.rectTransform(), position, Vector2(600.0f, fontSize * 1.6f));
    label.SetFontSize(fontSize);
    label.SetColor(Color::white);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    // Without this, a label lying over a button would take the press meant for the button.
    label.raycastTarget = false;
    return label;
}

inline engine::Text& Translated(engine::Text& label, const std::string& key) {
    label.object().AddComponent<PelmakPackages::Tool::Translator>()->key = key;
    return label;
}

inline engine::Image& Box(engine::Object& parent, const std::string& name, Vector2 position, Vector2 size,
                          Color color) {
    engine::Image& image = DefaultControls::CreateImage(parent);
    image.object().SetName(name);
    Place(image.rectTransform(), position, size);
    image.SetColor(color);
    return image;
}

inline engine::Image& Icon(engine::Object& parent, engine::SpritePtr sprite, Vector2 position, float side) {
    // White leaves the sprite's own colours untinted. The sprite may be null, as the newsfeed does
    // for pictures it hands to a view.
    engine::Image& icon = Box(parent, "Icon", position, Vector2(side), Color::white);
    icon.SetSprite(std::move(sprite));
    icon.raycastTarget = false;
    return icon;
}

// A button in the menu's look whose press calls `handler` on `target` while it exists; switched off, it is dimmed.
template <typename T>
inline engine::Button& ButtonOn(engine::Object& parent, const std::string& label, Vector2 position,
                                engine::Ref<T> target, void (T::*handler)(), Color color = menu_style::kBlue) {
    // T is deduced from the target as well as the handler, so callers must pass an engine::Ref and
    // not a raw pointer, which would not match the template.
    engine::Button& button = DefaultControls::CreateButton(parent, label);
    Place(engine::RectTransform::On(button.object()), position, Vector2(360.0f, 110.0f));
    menu_style::StyleButtonFace(button, color, 40);
    button.onClick.Add([target, handler] {
        if (T* shown = target.get()) (shown->*handler)();
    });
    return button;
}

// A popup: a full-screen blocker that stops touches reaching the menu, and a framed window in the middle.
template <typename TView>
inline std::pair<TView*, engine::Object*> Popup(engine::Object& canvas, const std::string& name, Vector2 windowSize) {
    engine::Object& root = Stretched(DefaultControls::CreateUIObject(name, &canvas).object());
    root.AddComponent<engine::Image>()->SetColor(kBlocker);
    engine::Image& window = Box(root, "Window", Vector2(0.0f), windowSize, kPopupColor);
    // The view is added after the blocker image and the window exist. Both returned pointers refer
    // to objects under the canvas, so the caller must not delete them.
    return {root.AddComponent<TView>(), &window.object()};
}

}  // namespace content::liveops_views
