/*
 * The layout helpers create or adjust objects in the UI tree and return a reference, so calls can
 * be nested or chained into one layout expression. Place pins a rectangle to a single anchor point
 * and Stretched makes it fill its parent; the label, button and view root helpers build on these
 * two. Translated text starts empty and carries a Translator that holds its key. Bind ties a
 * button to the coordinator, which is looked up only at the moment of the press.
 */
#pragma once
// The small pieces every view layout is built from: placed labels, stretched rectangles, view roots with their
// canvas group, and buttons that call the coordinator as it is when pressed.

#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "flow/coordinator/game_manager.h"
#include "flow/translator.h"

namespace content::view_builders {

using engine::Vector2;

inline constexpr int kTitleFontSize = 72;
inline constexpr engine::Color kBackdrop{0.05f, 0.25f, 0.45f, 0.85f};

using Operation = void (GameManager::*)();

// Controls call the coordinator as it is when pressed.
inline void Bind(engine::Button& button, Operation operation) {
    // The lambda keeps only the member pointer, so a button may be built before the coordinator
    // exists; with no instance a press does nothing.
    button.onClick.Add([operation] {
        if (GameManager* coordinator = GameManager::Instance()) (coordinator->*operation)();
    });
}

// Both anchors get the same point, so the rectangle keeps its own size when the parent's changes,
// and the position is an offset from that point: anchor (0.5, 1) with (0, -200) lies 200 units
// below the middle of the parent's top edge.
inline engine::RectTransform& Place(engine::RectTransform& rect, Vector2 anchor, Vector2 position) {
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(position);
    return rect;
}

inline engine::Object& Stretched(engine::RectTransform& rect) {
    rect.SetAnchors(Vector2(0.0f), Vector2(1.0f));
    rect.SetOffsetMin(Vector2(0.0f));
    rect.SetOffsetMax(Vector2(0.0f));
    return rect.object();
}

// A view's root: a full-screen rectangle whose canvas group the view fades.
template <typename TView>
TView& ViewRoot(engine::Object& canvas, const std::string& name, bool backdrop) {
    engine::Object& root = Stretched(engine::DefaultControls::CreateUIObject(name, &canvas));
    root.AddComponent<engine::CanvasGroup>();
    if (backdrop) root.AddComponent<engine::Image>()->SetColor(kBackdrop);
    // The view component goes on last, when the canvas group and any backdrop are already on the
    // object.
    return *root.AddComponent<TView>();
}

inline engine::Text& Label(engine::Object& parent, const std::string& text, Vector2 anchor, Vector2 position,
                           int fontSize = engine::DefaultControls::kFontSize) {
    engine::Text& label = engine::DefaultControls::CreateText(parent, text);
    Place(label.rectTransform(), anchor, position);
    label.SetFontSize(fontSize);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    // A label often lies on a button, and must not take the press meant for it.
    label.raycastTarget = false;
    return label;
}

inline engine::Text& TranslatedLabel(engine::Object& parent, const std::string& key, Vector2 anchor,
                                     Vector2 position) {
    engine::Text& label = Label(parent, "", anchor, position);
    // The key is set after AddComponent returns, so whatever the Translator does while being added
    // still sees its default key.
    label.object().AddComponent<PelmakPackages::Tool::Translator>()->key = key;
    return label;
}

// A button whose label is a translation key.
inline engine::Button& TranslatedButton(engine::Object& parent, const std::string& translationKey, Vector2 anchor,
                                        Vector2 position) {
    engine::Button& button = engine::DefaultControls::CreateButton(parent, "");
    Place(engine::RectTransform::On(button.object()), anchor, position);
    // A button without a text child is still returned, just with nothing to translate.
    if (auto* text = button.object().GetComponentInChildren<engine::Text>()) {
        text->object().AddComponent<PelmakPackages::Tool::Translator>()->key = translationKey;
    }
    return button;
}

inline engine::Button& ButtonAt(engine::Object& parent, const std::string& translationKey, Vector2 anchor,
                                Vector2 position, Operation operation) {
    engine::Button& button = TranslatedButton(parent, translationKey, anchor, position);
    Bind(button, operation);
    return button;
}

// Returns the object so that hiding it and storing its address fit in one expression.
inline engine::Object& Hidden(engine::Object& object) {
    object.SetActive(false);
    return object;
}

}  // namespace content::view_builders
