/*
 * Wraps the engine's default controls into ready-styled overlay pieces. Canvas comes first, since
 * its object is the parent under which the panels, boxes, labels and buttons go. The only state is
 * the caller's cache reference; the other helpers make a new control on each call.
 */
#include "content/overlay_widgets.h"

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace content {

engine::Object& OverlayWidgets::Canvas(engine::Ref<engine::Object>& cache, const std::string& name,
                                       int sortingOrder) {
    // A cached canvas is returned as it stands, so the name and sorting order count only when one
    // is made.
    if (cache) return *cache;
    engine::Canvas& canvas = engine::DefaultControls::CreateCanvas(name);
    canvas.sortingOrder = sortingOrder;
    engine::DontDestroyOnLoad(&canvas.object());
    // A second event system would compete for the same input. The new one is kept across loads
    // like the canvas, whose buttons would otherwise go dead with the scene.
    if (!engine::EventSystem::current()) {
        engine::DontDestroyOnLoad(&engine::DefaultControls::CreateEventSystem().object());
    }
    cache = &canvas.object();
    return canvas.object();
}

engine::Image& OverlayWidgets::FullScreenPanel(engine::Object& parent, const std::string& name, engine::Color color) {
    engine::Image& panel = engine::DefaultControls::CreatePanel(parent);
    panel.object().SetName(name);
    panel.SetColor(color);
    return panel;
}

engine::Image& OverlayWidgets::CentredBox(engine::Object& parent, const std::string& name, engine::Vector2 size) {
    engine::Image& box = engine::DefaultControls::CreateImage(parent);
    box.object().SetName(name);
    box.rectTransform().SetSizeDelta(size);
    return box;
}

engine::Text& OverlayWidgets::Label(engine::Object& parent, const std::string& text, int fontSize,
                                    engine::Color color) {
    engine::Text& label = engine::DefaultControls::CreateText(parent, text);
    engine::RectTransform& rect = label.rectTransform();
    // Anchors at opposite corners with zero offsets make the label follow its parent's size.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetOffsetMin({0.0f, 0.0f});
    rect.SetOffsetMax({0.0f, 0.0f});
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    // Lets clicks through to whatever lies behind the text.
    label.raycastTarget = false;
    return label;
}

engine::Button& OverlayWidgets::Button(engine::Object& parent, const std::string& label, engine::Vector2 position,
                                       std::function<void()> onClick) {
    engine::Button& button = engine::DefaultControls::CreateButton(parent, label);
    button.object().SetName(label);
    engine::RectTransform::On(button.object()).SetAnchoredPosition(position);
    // An empty function is left out because calling one throws std::bad_function_call.
    if (onClick) button.onClick.Add(std::move(onClick));
    return button;
}

}  // namespace content
