/*
 * Builds the capture panel and connects it in two directions. The view receives references to the
 * controls, and most controls forward their events to MarketingVersionManager through OnManager,
 * which looks the manager up each time an event fires. The colour input and the interface toggle
 * get no listener here; they are only handed to the view. Rows are placed by index through RowY,
 * so moving a row means changing its number in each call that uses it. Sliders start at their
 * minimum and selection frames start hidden, as stored settings are not read here.
 */
#include "content/marketing_views.h"

#include <functional>
#include <string>
#include <vector>

#include "content/menu_style.h"
#include "content/shop_catalog.h"
#include "content/view_builders.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "flow/translator.h"
#include "screens/marketing_version_manager.h"
#include "screens/marketing_view.h"

namespace content {

namespace {

using engine::Color;
using engine::Object;
using engine::Vector2;
using namespace view_builders;
using namespace menu_style;

constexpr Vector2 kPanelSize{1000.0f, 1380.0f};
constexpr float kMargin = 50.0f;  // of the rows' names, from the panel's left edge
constexpr int kRowFontSize = 38;
constexpr Vector2 kModeButtonSize{300.0f, 96.0f};
constexpr Vector2 kColourInputSize{340.0f, 90.0f};
// The step is 8 more than the width of a mark, which is the gap left between neighbouring
// swatches.
constexpr float kMarkStep = 64.0f;
constexpr Vector2 kMarkSize{56.0f, 56.0f};
// Places the trim dot above the swatch's centre.
constexpr Vector2 kTrimDot{0.0f, 14.0f};
constexpr Vector2 kSliderSize{440.0f, 50.0f};
constexpr Vector2 kCommandSize{280.0f, 120.0f};
constexpr Color kRandomSkin{0.55f, 0.55f, 0.6f, 1.0f};
// The capture settings' ranges: up to the 20 bots a race holds, spaced from 1 to 40 units apart.
constexpr float kMaxBots = 20.0f;
// Spacing starts at 1, unlike the number of bots, which may go down to 0.
constexpr float kMinSpacing = 1.0f;
constexpr float kMaxSpacing = 40.0f;

// Controls call the panel's manager as it is when pressed.
template <typename... Args>
void OnManager(engine::Event<void(Args...)>& event, std::function<void(MarketingVersionManager&)> call) {
    // The event's own arguments are accepted and dropped, so one helper serves clicks as well as
    // sliders. A called method that needs the new value must read it from the control. With no
    // manager alive, the event does nothing.
    event.Add([call = std::move(call)](Args...) {
        if (MarketingVersionManager* manager = MarketingVersionManager::Instance()) call(*manager);
    });
}

// Distance below the panel's top edge: row 0 is at -170 and each row is 150 lower, so row 7 is at
// -1220.
float RowY(int row) { return -170.0f - static_cast<float>(row) * 150.0f; }

// Left-aligned from the panel's left margin.
engine::Text& AtLeftMargin(engine::Text& label) {
    // Both settings are needed: the pivot makes the position mean the box's left edge, and the
    // alignment puts the text against that edge instead of in the middle of a wide box.
    label.rectTransform().SetPivot(Vector2(0.0f, 0.5f));
    label.SetAlignment(engine::TextAnchor::MiddleLeft);
    return label;
}

void RowName(Object& panel, const std::string& key, int row) {
    AtLeftMargin(TranslatedBoldLabel(panel, key, kTopLeft, Vector2(kMargin, RowY(row)), kRowFontSize));
}

// One slot that shows the current mode: pressing it switches to the other one.
void BuildBackgroundRow(MarketingView& view, Object& panel) {
    RowName(panel, "mk_background", 0);
    // Both buttons take the same slot, so only one may be visible at a time; the sky button starts
    // shown and the colour button hidden.
    const Vector2 slot(-40.0f, RowY(0));
    engine::Button& sky = StyledButton(panel, "mk_sky", kTop, slot, kModeButtonSize, kBlue, 38);
    // True asks for the colour mode: the button names the mode that is on and requests the
    // opposite one.
    OnManager(sky.onClick, [](MarketingVersionManager& manager) { manager.BackgroundColorModeToggle(true); });
    engine::Button& colour = StyledButton(panel, "mk_colour", kTop, slot, kModeButtonSize, kOrange, 38);
    OnManager(colour.onClick, [](MarketingVersionManager& manager) { manager.BackgroundColorModeToggle(false); });
    view.BackgroundIsSkyboxBtn() = &sky.object();
    view.BackgroundIsColorBtn() = &Hidden(colour.object());

    // The wrapper supplies the rounded background and is the object to show or hide; the input
    // inside it goes along. It starts hidden to match the sky mode.
    engine::Image& wrapper = Panel(panel, "ColourInput", kTop, Vector2(300.0f, RowY(0)), kColourInputSize, kPanel);
    engine::InputField& input = engine::DefaultControls::CreateInputField(wrapper.object(), "#rrggbb");
    Stretched(engine::RectTransform::On(input.object()));
    // The input's own image is made fully transparent so that the wrapper's panel shows through.
    if (auto* image = input.object().GetComponent<engine::Image>()) image->SetColor(Color(0, 0, 0, 0));
    if (engine::Text* text = input.textComponent.get()) {
        text->SetFontSize(kRowFontSize);
        text->SetColor(Color::white);
        text->SetAlignment(engine::TextAnchor::MiddleCenter);
    }
    view.BackgroundColorInput() = &input;
    view.BackgroundIsColorWrapper() = &Hidden(wrapper.object());
}

void BuildInterfaceRow(MarketingView& view, Object& panel) {
    // The toggle carries its own label, so this row has no RowName. The text is empty at first
    // because a Translator supplies it by key.
    engine::Toggle& toggle = engine::DefaultControls::CreateToggle(panel, "");
    engine::RectTransform& rect = engine::RectTransform::On(toggle.object());
    // The pivot is moved to the left edge so that the toggle lines up with the row names at the
    // same margin.
    Place(rect, kTopLeft, Vector2(kMargin, RowY(1))).SetPivot(Vector2(0.0f, 0.5f));
    if (auto* label = toggle.object().GetComponentInChildren<engine::Text>()) {
        label->SetFontSize(kRowFontSize);
        label->SetColor(Color::white);
        label->object().AddComponent<PelmakPackages::Tool::Translator>()->key = "mk_show_ui";
    }
    view.ShowUiToggle() = &toggle;
}

// A skin's suit with a dot of its trim, or a plain swatch with a text.
struct MarkChoice {
    Color body;
    Color accent;
    // Decides the kind of swatch: when it is empty a dot in the accent colour is drawn, otherwise
    // the text is shown and the accent is ignored.
    std::string text;
};

// A swatch per choice with its hidden selection frame; pressing choice i tells the manager i.
void BuildMarkRow(Object& panel, int row, const std::vector<MarkChoice>& choices,
                  std::vector<engine::Ref<Object>>& marks, void (MarketingVersionManager::*choose)(int)) {
    // Centres the row of marks on the panel. Seven choices start at -64 * 6 / 2 = -192 and end at
    // 192. With no choices the loop is skipped and this value goes unused.
    const float firstX = -kMarkStep * static_cast<float>(choices.size() - 1) / 2.0f;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        // The marks sit 70 below the row's name, within the same row number.
        const Vector2 at(firstX + kMarkStep * static_cast<float>(i), RowY(row) - 70.0f);
        engine::Button& swatch = StyledButton(panel, "", kTop, at, kMarkSize, choices[i].body, 40);
        if (choices[i].text.empty()) {
            Icon(swatch.object(), DiscSprite(), kCentre, kTrimDot, Vector2(18.0f)).SetColor(choices[i].accent);
        } else {
            ButtonLabel(swatch).SetText(choices[i].text);
        }
        // The frame is 14 larger than the swatch, so it reaches 35 from the centre and stops just
        // short of the next swatch, whose edge is 36 away.
        engine::Image& frame = Icon(swatch.object(), OutlineSprite(), kCentre, Vector2(0.0f), kMarkSize + 14.0f);
        frame.SetType(engine::Image::Type::Sliced);
        frame.SetColor(kGold);
        // Marks are appended in the order of the choices, so mark i belongs to choice i only if
        // the list was empty on entry.
        marks.push_back(&Hidden(frame.object()));
        // Copied into the handler by value, because the loop counter is gone by the time of a
        // press.
        const int choice = static_cast<int>(i);
        OnManager(swatch.onClick, [choose, choice](MarketingVersionManager& manager) { (manager.*choose)(choice); });
    }
}

std::vector<MarkChoice> SkinChoices() {
    std::vector<MarkChoice> choices;
    // The empty text selects the swatch with a trim dot.
    for (const SkinEntry& skin : SkinCatalog()) choices.push_back({skin.look.top, skin.look.shorts, ""});
    return choices;
}

void BuildSkinRows(MarketingView& view, Object& panel) {
    RowName(panel, "mk_player_skin", 2);
    BuildMarkRow(panel, 2, SkinChoices(), view.PlayerSkinButtons(), &MarketingVersionManager::PlayerSkinUpdated);
    std::vector<MarkChoice> botChoices = SkinChoices();
    // The random entry shifts the bots' numbers by one: choice 0 is random and choice 1 is the
    // first skin of the catalogue, while the player's choice 0 is already that first skin.
    botChoices.insert(botChoices.begin(), MarkChoice{kRandomSkin, {}, "?"});
    RowName(panel, "mk_bots_skin", 3);
    BuildMarkRow(panel, 3, botChoices, view.BotsSkinButtons(), &MarketingVersionManager::BotSkinUpdated);
}

engine::Slider& SliderRow(Object& panel, const std::string& key, int row, float min, float max,
                          engine::Ref<engine::Text>& number) {
    RowName(panel, key, row);
    engine::Slider& slider = engine::DefaultControls::CreateSlider(panel);
    Place(engine::RectTransform::On(slider.object()), kTop, Vector2(60.0f, RowY(row))).SetSizeDelta(kSliderSize);
    // The range is set before the value so that the minimum is valid when it is applied. It is set
    // without notifying, and the number beside the slider is written from the same minimum so that
    // the two agree.
    slider.SetMinValue(min);
    slider.SetMaxValue(max);
    slider.SetValueWithoutNotify(min);
    number = &BoldLabel(panel, MarketingVersionManager::SliderLabel(min), kTop, Vector2(370.0f, RowY(row)),
                        kRowFontSize);
    return slider;
}

void BuildBotRows(MarketingView& view, Object& panel) {
    // The numbering jumps from 3 to 5, which leaves room below the bots' marks before the sliders
    // begin.
    engine::Slider& bots = SliderRow(panel, "mk_bots", 5, 0.0f, kMaxBots, view.BotsAmountNum());
    OnManager(bots.onValueChanged, [](MarketingVersionManager& manager) { manager.BotsAmountSliderUpdated(); });
    view.BotsAmountSlider() = &bots;
    // The view calls this density, but the slider holds a distance, so a higher value means bots
    // further apart.
    engine::Slider& spacing = SliderRow(panel, "mk_spacing", 6, kMinSpacing, kMaxSpacing, view.BotsDensityNum());
    OnManager(spacing.onValueChanged, [](MarketingVersionManager& manager) { manager.BotsDensitySliderUpdated(); });
    view.BotsDensitySlider() = &spacing;
}

void Command(Object& panel, const std::string& name, float x, Color color, void (MarketingVersionManager::*run)()) {
    // One name gives both the translation key and the object's name: "save" becomes the key
    // "mk_save". At 280 wide and 310 apart, the three buttons leave gaps of 30.
    engine::Button& button = StyledButton(panel, "mk_" + name, kTop, Vector2(x, RowY(7) - 40.0f), kCommandSize, color);
    button.object().SetName(name);
    OnManager(button.onClick, [run](MarketingVersionManager& manager) { (manager.*run)(); });
}

void BuildCommands(Object& panel) {
    Command(panel, "save", -310.0f, kGreen, &MarketingVersionManager::SaveAndClose);
    Command(panel, "discard", 0.0f, kBlue, &MarketingVersionManager::DiscardAndClose);
    Command(panel, "reset", 310.0f, kRed, &MarketingVersionManager::ResetDefault);
}

}  // namespace

void BuildMarketingView(Object& canvas) {
    auto& view = ViewRoot<MarketingView>(canvas, "MarketingView", true);
    engine::Image& panel = Panel(view.object(), "MarketingPanel", kCentre, Vector2(0.0f), kPanelSize, kDarkPanel);
    // All the controls below are children of this panel, so switching it off hides them together
    // while the view's root stays.
    view.PanelGo() = &panel.object();
    engine::Text& title = TranslatedBoldLabel(panel.object(), "marketing", kTop, Vector2(0.0f, -70.0f), 60);
    title.SetColor(kGold);
    BuildBackgroundRow(view, panel.object());
    BuildInterfaceRow(view, panel.object());
    BuildSkinRows(view, panel.object());
    BuildBotRows(view, panel.object());
    BuildCommands(panel.object());
}

}  // namespace content
