/*
 * Assembles the model console's screen in code and hands its controls to a ConfigModelConsole.
 * Choices are stacked down from the panel's top edge, the add, import and upload controls up from
 * its bottom edge, and the scrolling editor list takes the height left between them. Each helper
 * creates and places its widgets, and their references go into the console's fields. All of this
 * happens while the root object is inactive; activating it is the last step.
 */
#include "content/tools/config_console_builder.h"

#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "liveops/Config/Console/config_model_console.h"

namespace content::tools {

namespace {

using engine::DefaultControls;
using engine::Object;
using engine::RectTransform;
using engine::Vector2;
using Pelmak::Config::ConfigModelConsole;
using Pelmak::Config::ConfigModelConsoleField;

// Above every screen of the game.
constexpr int kConsoleSortingOrder = 1000;
constexpr engine::Color kPanelColor{0.06f, 0.07f, 0.09f, 0.94f};
constexpr engine::Color kListColor{0.1f, 0.11f, 0.14f, 1.0f};
constexpr engine::Color kRowColor{0.16f, 0.18f, 0.22f, 1.0f};
constexpr engine::Color kLabelColor{0.85f, 0.9f, 1.0f, 1.0f};
constexpr float kMargin = 40.0f;
constexpr float kControlHeight = 90.0f;
constexpr float kRowHeight = 100.0f;
constexpr float kRowSpacing = 12.0f;

// For components on UI objects only: the RectTransform is dereferenced without a check.
RectTransform& RectOf(engine::Component& control) { return *control.object().GetComponent<RectTransform>(); }

// Stretched over its parent.
RectTransform& Fill(RectTransform& rect) {
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetOffsetMin({0.0f, 0.0f});
    rect.SetOffsetMax({0.0f, 0.0f});
    return rect;
}

// A rectangle along the top of its parent: `top` pixels down, `height` high, between `left` and `right` as
// fractions of the width.
RectTransform& Band(RectTransform& rect, float top, float height, float left = 0.0f, float right = 1.0f) {
    // Both anchors lie on the top edge, so the offsets alone set the height, counted negative
    // downwards: top 110 and height 50 give -160 and -110. The offsets are measured from the
    // anchors and so are written after them.
    rect.SetAnchors({left, 1.0f}, {right, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetOffsetMin({kMargin / 2.0f, -top - height});
    rect.SetOffsetMax({-kMargin / 2.0f, -top});
    return rect;
}

engine::Text& Caption(Object& parent, const std::string& text, float top) {
    engine::Text& label = DefaultControls::CreateText(parent, text);
    Band(label.rectTransform(), top, 50.0f);
    label.SetColor(kLabelColor);
    label.SetAlignment(engine::TextAnchor::MiddleLeft);
    return label;
}

// Takes 145 pixels in all: a caption of 50, a gap of 5 and a dropdown of 90. Space successive
// choices by more than that.
engine::Dropdown& Choice(Object& parent, const std::string& caption, float top) {
    Caption(parent, caption, top);
    engine::Dropdown& dropdown = DefaultControls::CreateDropdown(parent, {});
    Band(RectOf(dropdown), top + 55.0f, kControlHeight);
    return dropdown;
}

// One editor row: the value as it stands, its input or choice, and the remove button of an array element.
Object* BuildFieldRow() {
    Object* row = &DefaultControls::CreateUIObject("Field", nullptr).object();
    row->AddComponent<engine::Image>()->SetColor(kRowColor);
    auto* rowRect = row->GetComponent<RectTransform>();
    // The editor list doesn't control its children's height, so the row keeps the height given
    // here.
    rowRect->SetSizeDelta({0.0f, kRowHeight});
    row->AddComponent<engine::LayoutElement>()->SetPreferredHeight(kRowHeight);
    auto* field = row->AddComponent<ConfigModelConsoleField>();

    engine::Text& value = DefaultControls::CreateText(*row, "");
    value.rectTransform().SetAnchors({0.0f, 0.0f}, {0.3f, 1.0f});
    value.rectTransform().SetOffsetMin({20.0f, 0.0f});
    value.rectTransform().SetOffsetMax({0.0f, 0.0f});
    value.SetColor(kLabelColor);
    value.SetAlignment(engine::TextAnchor::MiddleLeft);
    field->valueText = &value;

    // The input and the dropdown share this rectangle, so either can stand in for the other
    // without moving the rest of the row. Its edges at 0.3 and 0.85 meet the value text on the
    // left and the remove button on the right; change them together.
    const auto middle = [](RectTransform& rect) {
        rect.SetAnchors({0.3f, 0.0f}, {0.85f, 1.0f});
        rect.SetOffsetMin({10.0f, 8.0f});
        rect.SetOffsetMax({-10.0f, -8.0f});
    };
    engine::InputField& input = DefaultControls::CreateInputField(*row, "value");
    middle(RectOf(input));
    field->inputField = &input;
    engine::Dropdown& dropdown = DefaultControls::CreateDropdown(*row, {});
    middle(RectOf(dropdown));
    field->dropdown = &dropdown;

    engine::Button& remove = DefaultControls::CreateButton(*row, "X");
    RectOf(remove).SetAnchors({0.85f, 0.0f}, {1.0f, 1.0f});
    RectOf(remove).SetOffsetMin({10.0f, 8.0f});
    RectOf(remove).SetOffsetMax({-20.0f, -8.0f});
    field->removeButton = &remove;
    return row;
}

// Here top and bottom are insets from the panel's edges, not positions, so the list stretches with
// the panel.
RectTransform& BuildEditorList(Object& panel, float top, float bottom) {
    engine::ScrollRect& scroll = DefaultControls::CreateScrollView(panel);
    RectTransform& rect = RectOf(scroll);
    if (auto* background = scroll.object().GetComponent<engine::Image>()) background->SetColor(kListColor);
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetOffsetMin({kMargin / 2.0f, bottom});
    rect.SetOffsetMax({-kMargin / 2.0f, -top});
    scroll.horizontal = false;
    RectTransform& content = *scroll.content;
    auto* layout = content.object().AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(kRowSpacing);
    // Rows keep their own height and aren't stretched to fill the list, so a single row stays 100
    // high.
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandHeight(false);
    // Grows the content with its rows, which gives the scroll view something to scroll. Three rows
    // need 3 * 100 + 2 * 12 = 324 pixels, besides any padding.
    content.object().AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    return content;
}

// A band along the bottom: `bottom` pixels up from the panel's lower edge.
RectTransform& BottomBand(RectTransform& rect, float bottom, float left, float right) {
    // The mirror of Band, with offsets counted upwards: bottom 140 spans 140 to 230. Bands that
    // share a fraction, such as 0.6, end up 40 pixels apart, half of the margin from each side.
    rect.SetAnchors({left, 0.0f}, {right, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    rect.SetOffsetMin({kMargin / 2.0f, bottom});
    rect.SetOffsetMax({-kMargin / 2.0f, bottom + kControlHeight});
    return rect;
}

// A layer over the whole panel that the console shows and hides as one.
Object& Group(Object& panel, const std::string& name) {
    Object& group = DefaultControls::CreateUIObject(name, &panel).object();
    // Since the group covers the panel exactly, bands inside it are measured from the same edges
    // as those placed on the panel itself.
    Fill(*group.GetComponent<RectTransform>());
    return group;
}

// Fills the strip from 140 to 230 above the bottom edge, 20 pixels clear of the upload strip,
// which ends at 120.
void BuildImportGroup(Object& panel, ConfigModelConsole& console) {
    Object& group = Group(panel, "Import");
    engine::Dropdown& variants = DefaultControls::CreateDropdown(group, {});
    BottomBand(RectOf(variants), 140.0f, 0.0f, 0.6f);
    engine::Button& refresh = DefaultControls::CreateButton(group, "Refresh");
    BottomBand(RectOf(refresh), 140.0f, 0.6f, 0.8f);
    engine::Button& import = DefaultControls::CreateButton(group, "Import");
    BottomBand(RectOf(import), 140.0f, 0.8f, 1.0f);
    console.importGroup = &group;
    console.variantDropdown = &variants;
    console.refreshButton = &refresh;
    console.importButton = &import;
}

void BuildUploadGroup(Object& panel, ConfigModelConsole& console) {
    Object& group = Group(panel, "Upload");
    engine::InputField& name = DefaultControls::CreateInputField(group, "variant name");
    BottomBand(RectOf(name), 30.0f, 0.0f, 0.75f);
    engine::Button& upload = DefaultControls::CreateButton(group, "Upload");
    BottomBand(RectOf(upload), 30.0f, 0.75f, 1.0f);
    console.uploadGroup = &group;
    console.variantInputField = &name;
    console.uploadButton = &upload;
}

}  // namespace

ConfigModelConsole& BuildConfigModelConsole() {
    engine::Canvas& canvas = DefaultControls::CreateCanvas("ConfigModelConsole");
    canvas.sortingOrder = kConsoleSortingOrder;
    Object& root = canvas.object();
    engine::Image& panel = DefaultControls::CreatePanel(root);
    panel.SetColor(kPanelColor);
    Object& panelObject = panel.object();

    // The console wakes once its controls are in place, so it can wire them.
    root.SetActive(false);
    auto* console = root.AddComponent<ConfigModelConsole>();
    console->canvas = &canvas;
    Caption(panelObject, "Model console", 30.0f).SetFontSize(48);
    console->modelDropdown = &Choice(panelObject, "Table", 110.0f);
    console->itemDropdown = &Choice(panelObject, "Row", 270.0f);
    console->propertyDropdown = &Choice(panelObject, "Field", 430.0f);
    // The insets follow from the neighbours: the last choice ends at 430 + 145 = 575 from the top,
    // and the add button at 260 + 90 = 350 from the bottom. Moving either calls for new numbers
    // here.
    console->fieldContainerTransform = &BuildEditorList(panelObject, 600.0f, 380.0f);
    console->fieldTemplate = engine::Prefab("Field", BuildFieldRow);

    // The holder has the position and the button merely fills it, so hiding the holder takes the
    // button with it.
    Object& addHolder = DefaultControls::CreateUIObject("AddElement", &panelObject).object();
    BottomBand(*addHolder.GetComponent<RectTransform>(), 260.0f, 0.0f, 1.0f);
    engine::Button& add = DefaultControls::CreateButton(addHolder, "Add element");
    Fill(RectOf(add));
    console->addElementHolder = &addHolder;
    console->addElementButton = &add;

    BuildImportGroup(panelObject, *console);
    BuildUploadGroup(panelObject, *console);
    // Must stay after the last assignment to the console: a control set later would be missing
    // when it wakes.
    root.SetActive(true);
    return *console;
}

}  // namespace content::tools
