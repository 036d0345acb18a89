/*
 * Builds controls in code by nesting small helpers: CreateUIObject makes the object, Sized or
 * Spanning sets its rectangle, and ImageIn or Label adds a visible component, each handing back a
 * reference so that calls can be chained. A control's behaviour component goes on the root object,
 * and its parts are wired up through the component's fields.
 */
#include "engine/ui/default_controls.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine {

namespace {

constexpr Color kControlColor = Color::white;
constexpr Color kTrackColor{0.8f, 0.8f, 0.8f, 1.0f};
constexpr Color kAccentColor{0.25f, 0.55f, 0.95f, 1.0f};
constexpr Color kTextColor{0.196f, 0.196f, 0.196f, 1.0f};

// Sets the size delta, which is the actual size only while both anchors coincide; on stretched
// anchors it is added to the span.
RectTransform& Sized(RectTransform& rect, Vector2 size) {
    rect.SetSizeDelta(size);
    return rect;
}

// Anchored to `min`..`max` of the parent, inset by the offsets.
RectTransform& Spanning(RectTransform& rect, Vector2 min, Vector2 max, Vector2 offsetMin = Vector2(0.0f),
                        Vector2 offsetMax = Vector2(0.0f)) {
    rect.SetAnchors(min, max);
    // The minimum offset is measured from the lower left anchor and the maximum from the upper
    // right, so an inset takes a positive minimum and a negative maximum.
    rect.SetOffsetMin(offsetMin);
    rect.SetOffsetMax(offsetMax);
    return rect;
}

// Fills the parent except for 20 units at the left and right: in a 320 wide button the text gets
// 280.
Text& Label(Object& parent, const std::string& name, const std::string& text, TextAnchor alignment) {
    RectTransform& rect = Spanning(DefaultControls::CreateUIObject(name, &parent), Vector2(0.0f), Vector2(1.0f),
                                   Vector2(20.0f, 0.0f), Vector2(-20.0f, 0.0f));
    Text* label = rect.object().AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(DefaultControls::kFontSize);
    label->SetColor(kTextColor);
    label->SetAlignment(alignment);
    // Hit tests pass over the text, so a press on it reaches the control behind.
    label->raycastTarget = false;
    return *label;
}

Image& ImageIn(RectTransform& rect, Color color) {
    Image* image = rect.object().AddComponent<Image>();
    image->SetColor(color);
    return *image;
}

}  // namespace

RectTransform& DefaultControls::CreateUIObject(const std::string& name, Object* parent) {
    return RectTransform::On(*Object::Create(name, parent));
}

Canvas& DefaultControls::CreateCanvas(const std::string& name) {
    Object* object = Object::Create(name);
    Canvas* canvas = object->AddComponent<Canvas>();
    object->AddComponent<CanvasScaler>();
    canvas->FitToScreen();
    return *canvas;
}

// Once enabled, the new system takes the place of an earlier one as EventSystem::current().
EventSystem& DefaultControls::CreateEventSystem() {
    return *Object::Create("EventSystem")->AddComponent<EventSystem>();
}

Image& DefaultControls::CreatePanel(Object& parent) {
    RectTransform& rect = Spanning(CreateUIObject("Panel", &parent), Vector2(0.0f), Vector2(1.0f));
    return ImageIn(rect, Color(1.0f, 1.0f, 1.0f, 0.4f));
}

Image& DefaultControls::CreateImage(Object& parent) {
    return ImageIn(Sized(CreateUIObject("Image", &parent), Vector2(100.0f)), Color::white);
}

RawImage& DefaultControls::CreateRawImage(Object& parent) {
    return *Sized(CreateUIObject("RawImage", &parent), Vector2(100.0f)).object().AddComponent<RawImage>();
}

Text& DefaultControls::CreateText(Object& parent, const std::string& text) {
    RectTransform& rect = Sized(CreateUIObject("Text", &parent), Vector2(400.0f, 60.0f));
    Text* label = rect.object().AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(kFontSize);
    label->SetColor(kTextColor);
    return *label;
}

Button& DefaultControls::CreateButton(Object& parent, const std::string& label) {
    RectTransform& rect = Sized(CreateUIObject("Button", &parent), Vector2(320.0f, 90.0f));
    ImageIn(rect, kControlColor);
    Button* button = rect.object().AddComponent<Button>();
    Label(rect.object(), "Text", label, TextAnchor::MiddleCenter);
    return *button;
}

Toggle& DefaultControls::CreateToggle(Object& parent, const std::string& label) {
    RectTransform& rect = Sized(CreateUIObject("Toggle", &parent), Vector2(400.0f, 60.0f));
    Toggle* toggle = rect.object().AddComponent<Toggle>();
    RectTransform& box = CreateUIObject("Background", &rect.object());
    // Anchored and pivoted at the middle of the left edge, the 50 unit box sits flush left, with 5
    // units free above and below in the 60 high row.
    box.SetAnchors(Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f));
    box.SetPivot(Vector2(0.0f, 0.5f));
    box.SetSizeDelta(Vector2(50.0f));
    toggle->targetGraphic = &ImageIn(box, kControlColor);
    // An inset of 8 on each side leaves a 34 unit mark in the 50 unit box.
    RectTransform& check = Spanning(CreateUIObject("Checkmark", &box.object()), Vector2(0.0f), Vector2(1.0f),
                                    Vector2(8.0f), Vector2(-8.0f));
    toggle->graphic = &ImageIn(check, kAccentColor);
    Text& text = Label(rect.object(), "Label", label, TextAnchor::MiddleLeft);
    // Replaces Label's left inset of 20: 50 for the box and a gap of 20, which leaves 310 of the
    // 400 units for text.
    text.rectTransform().SetOffsetMin(Vector2(70.0f, 0.0f));
    text.raycastTarget = true;  // a press on the label works the toggle too
    return *toggle;
}

Slider& DefaultControls::CreateSlider(Object& parent) {
    RectTransform& rect = Sized(CreateUIObject("Slider", &parent), Vector2(500.0f, 40.0f));
    Slider* slider = rect.object().AddComponent<Slider>();
    // Track, fill and handle are created back to front. The track spans a quarter to three
    // quarters of the height, 20 of the 40 units.
    ImageIn(Spanning(CreateUIObject("Background", &rect.object()), Vector2(0.0f, 0.25f), Vector2(1.0f, 0.75f)),
            kTrackColor);
    RectTransform& fillArea = Spanning(CreateUIObject("Fill Area", &rect.object()), Vector2(0.0f, 0.25f),
                                       Vector2(1.0f, 0.75f), Vector2(10.0f, 0.0f), Vector2(-10.0f, 0.0f));
    RectTransform& fill = Spanning(CreateUIObject("Fill", &fillArea.object()), Vector2(0.0f), Vector2(1.0f));
    ImageIn(fill, kAccentColor);
    // An inset of half the 40 unit handle keeps it within the slider at both ends; its centre
    // travels 460 of the 500 units.
    RectTransform& handleArea = Spanning(CreateUIObject("Handle Slide Area", &rect.object()), Vector2(0.0f),
                                         Vector2(1.0f), Vector2(20.0f, 0.0f), Vector2(-20.0f, 0.0f));
    RectTransform& handle = Sized(CreateUIObject("Handle", &handleArea.object()), Vector2(40.0f, 0.0f));
    slider->targetGraphic = &ImageIn(handle, kControlColor);
    slider->fillRect = &fill;
    slider->handleRect = &handle;
    slider->SetValueWithoutNotify(0.0f);
    return *slider;
}

InputField& DefaultControls::CreateInputField(Object& parent, const std::string& placeholder) {
    RectTransform& rect = Sized(CreateUIObject("InputField", &parent), Vector2(500.0f, 80.0f));
    ImageIn(rect, kControlColor);
    InputField* field = rect.object().AddComponent<InputField>();
    Text& hint = Label(rect.object(), "Placeholder", placeholder, TextAnchor::MiddleLeft);
    hint.SetFontStyle(FontStyle::Italic);
    // The hint takes the text colour at half opacity. It shares Label's insets with the typed
    // text, so both start at the same place.
    hint.SetColor(Color(kTextColor.r, kTextColor.g, kTextColor.b, 0.5f));
    field->placeholder = &hint;
    Text& text = Label(rect.object(), "Text", "", TextAnchor::MiddleLeft);
    text.SetSupportRichText(false);  // what a player types is shown as typed
    field->textComponent = &text;
    return *field;
}

Dropdown& DefaultControls::CreateDropdown(Object& parent, const std::vector<std::string>& options) {
    RectTransform& rect = Sized(CreateUIObject("Dropdown", &parent), Vector2(400.0f, 70.0f));
    ImageIn(rect, kControlColor);
    Dropdown* dropdown = rect.object().AddComponent<Dropdown>();
    // The caption is assigned before the options are added, because AddOptions refreshes the
    // caption; the other way round, that refresh would have nothing to write to.
    dropdown->captionText = &Label(rect.object(), "Label", "", TextAnchor::MiddleLeft);
    dropdown->AddOptions(options);
    return *dropdown;
}

ScrollRect& DefaultControls::CreateScrollView(Object& parent) {
    RectTransform& rect = Sized(CreateUIObject("Scroll View", &parent), Vector2(600.0f, 800.0f));
    // Where the content leaves gaps, this image is what the pointer hits, so a drag can start
    // there too.
    ImageIn(rect, Color(1.0f, 1.0f, 1.0f, 0.4f));
    ScrollRect* scroll = rect.object().AddComponent<ScrollRect>();
    RectTransform& viewport = Spanning(CreateUIObject("Viewport", &rect.object()), Vector2(0.0f), Vector2(1.0f));
    viewport.object().AddComponent<RectMask2D>();
    RectTransform& content = CreateUIObject("Content", &viewport.object());
    // The content is as wide as the viewport and hangs from its top edge. With the pivot's y at 1,
    // a change of height grows it downwards; 1600 units in an 800 high viewport leave 800 to
    // scroll.
    content.SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
    content.SetPivot(Vector2(0.0f, 1.0f));
    content.SetSizeDelta(Vector2(0.0f, 1600.0f));
    content.SetAnchoredPosition(Vector2(0.0f));
    scroll->viewport = &viewport;
    scroll->content = &content;
    return *scroll;
}

}  // namespace engine
