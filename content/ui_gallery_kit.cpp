/*
 * Builds the gallery's two kit pages and wires their widgets to one KitGalleryDriver. The driver
 * is a component of the widgets page; the helpers place the widgets there and store references in
 * it to those that are to be driven, and the scrolls page adds its horizontal list later.
 * ScrollView and Cell make up the scrolls page, whose rows are measured from the content's
 * top-left corner. The order of calls matters for the coin parts, since BuildCoinBurst copies the
 * source and target that BuildCoinBoxes stored.
 */
#include "content/ui_gallery_kit.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/coin_sprite.h"
#include "content/gallery_parts.h"
#include "content/gallery_popup.h"
#include "content/kit_gallery_driver.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/rect_mask_2d.h"
#include "uikit/currency_explosion_demo.h"
#include "uikit/pon_button.h"
#include "uikit/pon_currency_explosion.h"
#include "uikit/pon_flash.h"
#include "uikit/pon_health_bar.h"
#include "uikit/pon_loading_panel.h"
#include "uikit/pon_nested_scroll_rect.h"
#include "uikit/pon_panel.h"
#include "uikit/pon_pressable.h"
#include "uikit/pon_pulse.h"
#include "uikit/pon_selectable.h"
#include "uikit/pon_slider.h"
#include "uikit/pon_text_flash.h"

namespace content {

namespace {

using engine::Color;
using engine::DefaultControls;
using engine::Vector2;
using gallery::At;
using gallery::Framed;
using gallery::Label;
namespace UI = Pelmak::UI;

constexpr Color kGold{1.0f, 0.78f, 0.15f, 1.0f};
constexpr Color kPanelBlue{0.25f, 0.45f, 0.85f, 1.0f};
constexpr Color kTrack{0.1f, 0.1f, 0.15f, 1.0f};

// Deduces the type from the pointer. Where a list holds references to a base class, the type is
// given explicitly, as for PonPressable, so that the pointer converts.
template <typename T>
engine::Ref<T> RefTo(T* component) {
    return engine::Ref<T>(component);
}

engine::Text& Title(engine::Object& page, const std::string& text) {
    engine::Text& title = At(DefaultControls::CreateText(page, text), Vector2(0, 880));
    title.object().SetName(page.name() + " Title");
    title.rectTransform().SetSizeDelta(Vector2(900, 90));
    title.SetFontSize(60);
    title.SetFontStyle(engine::FontStyle::Bold);
    title.SetColor(Color::white);
    title.SetAlignment(engine::TextAnchor::MiddleCenter);
    return title;
}

void BuildCoinBoxes(engine::Object& page, KitGalleryDriver& driver) {
    engine::Image& source = Framed(page, "CoinSource", Vector2(-330, 560), Vector2(180, 140), kPanelBlue);
    Label(source.object(), "Chest", 36);
    engine::Image& counter = Framed(page, "CoinCounter", Vector2(300, 720), Vector2(260, 100), kGold);
    driver.coinCount = RefTo(&Label(counter.object(), "0", 48));
    driver.coinSource = RefTo(&source.rectTransform());
    driver.coinTarget = RefTo(&counter.rectTransform());
}

// The burst covers the page, so coins can fly anywhere on it, and comes last, so they fly over everything.
void BuildCoinBurst(engine::Object& page, KitGalleryDriver& driver) {
    engine::RectTransform& area = DefaultControls::CreateUIObject("CoinBurst", &page);
    // With anchors on opposite corners the size delta is added to the page's size, so zero means
    // exactly as large as the page.
    area.SetAnchors(Vector2(0.0f), Vector2(1.0f));
    area.SetSizeDelta(Vector2(0.0f));
    auto* burst = area.object().AddComponent<UI::PonCurrencyExplosion>();
    engine::Button& more = At(DefaultControls::CreateButton(page, "+10"), Vector2(-20, 720));
    more.object().SetName("BurstButton");
    auto* demo = more.object().AddComponent<Pelmak::CurrencyExplosionDemo>();
    demo->currencyExplosion = RefTo(burst);
    more.onClick.Add([demo = RefTo(demo)] {
        if (Pelmak::CurrencyExplosionDemo* shown = demo.get()) shown->Explode();
    });
    burst->SetSprite(CoinSprite());
    burst->size = 26.0f;
    // The burst lies across the whole page and would otherwise take the presses meant for the
    // widgets under it.
    burst->raycastTarget = false;
    burst->collectInterval = 0.05f;
    // Copies of what BuildCoinBoxes stored; run before it, both would still be unset.
    burst->source = driver.coinSource;
    burst->target = driver.coinTarget;
    driver.burst = RefTo(burst);
}

// A fill bar over a dark track; the bar's rectangle is what shrinks.
UI::PonSlider& FillLayer(engine::Object& parent, const std::string& name, Color color) {
    engine::Image& image = DefaultControls::CreateImage(parent);
    image.object().SetName(name);
    image.rectTransform().SetAnchors(Vector2(0.0f), Vector2(1.0f));
    image.rectTransform().SetSizeDelta(Vector2(0.0f));
    image.SetColor(color);
    image.raycastTarget = false;
    auto* slider = image.object().AddComponent<UI::PonSlider>();
    slider->initOnAwake = true;
    return *slider;
}

void BuildBars(engine::Object& page, KitGalleryDriver& driver) {
    engine::Image& fillTrack = Framed(page, "FillBar", Vector2(0, 420), Vector2(600, 44), kTrack);
    driver.fillBar = RefTo(&FillLayer(fillTrack.object(), "Fill", Color(0.3f, 0.8f, 1.0f, 1.0f)));

    engine::Image& healthTrack = Framed(page, "HealthBar", Vector2(0, 320), Vector2(600, 44), kTrack);
    auto* health = healthTrack.object().AddComponent<UI::PonHealthBar>();
    health->inner = RefTo(&healthTrack.rectTransform());
    // Layers made later lie over earlier ones: health covers yellow and damage, and white and the
    // label lie on top. With health at 60 percent and damage still at 100, the red can show only
    // in the uncovered 40.
    health->damage = RefTo(&FillLayer(healthTrack.object(), "Damage", Color(0.85f, 0.15f, 0.15f, 1.0f)));
    health->highlightYellow = RefTo(&FillLayer(healthTrack.object(), "Yellow", Color(1.0f, 0.9f, 0.2f, 1.0f)));
    health->health = RefTo(&FillLayer(healthTrack.object(), "Health", Color(0.3f, 0.85f, 0.35f, 1.0f)));
    health->highlightWhite = RefTo(&FillLayer(healthTrack.object(), "White", Color::white));
    health->label = RefTo(&Label(healthTrack.object(), "100/100", 30));
    health->labelFormat = "{0}/{1}";
    // Sets one field and keeps the component's other defaults, while the braced assignments below
    // replace the whole struct, so fields they leave out fall back to the struct's own defaults.
    health->scaleSettings.Duration = 0.25f;
    // Damage trails behind: counted from one start, health finishes after 0.25, damage waits 0.35
    // and ends at 0.95, and yellow runs from 0.5 to 0.9.
    health->damageSettings = {.Duration = 0.6f, .EaseType = engine::Ease::InOutQuad, .Delay = 0.35f};
    health->whiteHighlightSettings.Duration = 0.3f;
    health->yellowHighlightSettings = {.Duration = 0.4f, .Delay = 0.5f};
    driver.healthBar = RefTo(health);
}

// Neither the pulse nor the flashing text is handed to the driver; of these three only the panel
// is.
void BuildIdleWidgets(engine::Object& page, KitGalleryDriver& driver) {
    engine::Button& pulse = At(DefaultControls::CreateButton(page, "Pulse"), Vector2(-280, 170));
    pulse.object().SetName("PulseButton");
    pulse.object().AddComponent<UI::PonPulse>();

    engine::Image& panel = Framed(page, "BouncePanel", Vector2(230, 170), Vector2(320, 140), kPanelBlue);
    Label(panel.object(), "Panel", 40);
    driver.panel = RefTo(panel.object().AddComponent<UI::PonPanel>());

    engine::Text& flash = At(DefaultControls::CreateText(page, "TAP TO PLAY"), Vector2(0, 20));
    flash.object().SetName("FlashText");
    flash.rectTransform().SetSizeDelta(Vector2(600, 80));
    flash.SetFontSize(56);
    flash.SetFontStyle(engine::FontStyle::Bold);
    flash.SetAlignment(engine::TextAnchor::MiddleCenter);
    // At 0.02 per frame a full change of alpha takes 50 frames, so the speed follows the frame
    // rate.
    flash.object().AddComponent<UI::PonTextFlash>()->alphaChangePerFrame = 0.02f;
}

// Gives a control made by DefaultControls the same 220 x 100 box that Framed gives the other two
// in the row. Works on any component, since name and rectangle are reached through its object.
engine::RectTransform& Sized(engine::Component& control, const std::string& name, Vector2 position) {
    control.object().SetName(name);
    engine::RectTransform& rect = At(engine::RectTransform::On(control.object()), position);
    rect.SetSizeDelta(Vector2(220, 100));
    return rect;
}

void BuildPressFeedback(engine::Object& page, KitGalleryDriver& driver) {
    // Centres 260 apart with boxes of 220 leave gaps of 40, and the outer edges at 500 either side
    // stay within the page's 540.
    constexpr float kRow = -150.0f;
    engine::Image& pressable = Framed(page, "Pressable", Vector2(-390, kRow), Vector2(220, 100), kPanelBlue);
    Label(pressable.object(), "Press", 34);
    // The list keeps the order plain pressable, button, selectable; each is stored through its
    // PonPressable base. The flash is kept apart in its own field.
    driver.pressables.push_back(RefTo<UI::PonPressable>(pressable.object().AddComponent<UI::PonPressable>()));

    engine::Button& button = DefaultControls::CreateButton(page, "Button");
    Sized(button, "PonButton", Vector2(-130, kRow));
    driver.pressables.push_back(RefTo<UI::PonPressable>(button.object().AddComponent<UI::PonButton>()));

    engine::Button& selectable = DefaultControls::CreateButton(page, "Select");
    Sized(selectable, "Selectable", Vector2(130, kRow));
    auto* select = selectable.object().AddComponent<UI::PonSelectable>();
    select->AlphaTarget = 0.6f;  // a visible flash; the kit's own default shows none
    driver.pressables.push_back(RefTo<UI::PonPressable>(select));

    engine::Image& flash = Framed(page, "Flash", Vector2(390, kRow), Vector2(220, 100), Color(0.8f, 0.3f, 0.6f, 1.0f));
    Label(flash.object(), "Flash", 34);
    driver.flash = RefTo(flash.object().AddComponent<UI::PonFlash>());
}

void BuildPopup(engine::Object& page, KitGalleryDriver& driver) {
    engine::Image& frame = Framed(page, "Popup", Vector2(0, -400), Vector2(700, 200), Color(1, 1, 1, 0.35f));
    auto* popup = frame.object().AddComponent<GalleryPopup>();
    engine::Image& window = Framed(frame.object(), "PopupWindow", Vector2(0, 0), Vector2(660, 160), kGold);
    // The group fades window and message as one. It starts at alpha 0, so the popup is hidden
    // while the frame around it, outside the group, stays visible.
    auto* group = window.object().AddComponent<engine::CanvasGroup>();
    group->alpha = 0.0f;
    popup->window = RefTo(group);
    popup->message = RefTo(&Label(window.object(), "", 44));
    popup->message->SetColor(Color(0.25f, 0.12f, 0.0f, 1.0f));

    engine::Text& events = At(DefaultControls::CreateText(page, "events: 0"), Vector2(0, -530));
    events.object().SetName("PopupEvents");
    events.rectTransform().SetSizeDelta(Vector2(700, 40));
    events.SetColor(Color::white);
    events.SetAlignment(engine::TextAnchor::MiddleCenter);
    driver.popup = RefTo(popup);
    driver.popupEvents = RefTo(&events);
}

void BuildLoadingPanel(engine::Object& page, KitGalleryDriver& driver) {
    engine::Image& frame = Framed(page, "LoadingFrame", Vector2(0, -680), Vector2(560, 180), Color(1, 1, 1, 0.5f));
    engine::Image& fade = DefaultControls::CreateImage(frame.object());
    fade.object().SetName("LoadingPanel");
    fade.rectTransform().SetAnchors(Vector2(0.0f), Vector2(1.0f));
    // A negative delta shrinks the stretched rectangle: 560 x 180 becomes 536 x 156, a margin of
    // 12 on each side.
    fade.rectTransform().SetSizeDelta(Vector2(-24.0f));
    fade.SetColor(Color(0.45f, 0.25f, 0.7f, 1.0f));
    auto* group = fade.object().AddComponent<engine::CanvasGroup>();
    engine::Text& content = Label(fade.object(), "LOADING...", 48);
    auto* panel = fade.object().AddComponent<UI::PonLoadingPanel>();
    panel->fadeContent = RefTo(group);
    panel->content = engine::Ref<engine::Object>(&content.object());
    panel->fadeInSettings = {0.6f, engine::Ease::OutQuad};
    panel->fadeOutSettings = {0.6f, engine::Ease::InQuad};
    driver.loading = RefTo(panel);
}

// A scroll view along one axis over `contentSize`, clipping its content to its own rectangle.
template <typename T>
T& ScrollView(engine::Object& parent, const std::string& name, Vector2 position, Vector2 size, Vector2 contentSize,
              bool horizontal) {
    engine::Image& frame = Framed(parent, name, position, size, Color(1, 1, 1, 0.25f));
    frame.object().AddComponent<engine::RectMask2D>();
    auto* view = frame.object().AddComponent<T>();
    view->horizontal = horizontal;
    view->vertical = !horizontal;
    engine::RectTransform& content = DefaultControls::CreateUIObject(name + " Content", &frame.object());
    // A row grows right from the view's left edge, a column down from its top edge.
    if (horizontal) {
        // The height is stretched to the view, so contentSize.y is an amount added to it and
        // callers pass 0; only x is a real width. For a column the roles are swapped.
        content.SetAnchors(Vector2(0.0f), Vector2(0.0f, 1.0f));
        content.SetPivot(Vector2(0.0f, 0.5f));
    } else {
        content.SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f));
        content.SetPivot(Vector2(0.0f, 1.0f));
    }
    content.SetSizeDelta(contentSize);
    content.SetAnchoredPosition(Vector2(0.0f));
    view->content = RefTo(&content);
    return *view;
}

// One cell of a scroll view's content, placed from the content's top-left corner.
engine::Image& Cell(engine::Object& content, const std::string& name, Vector2 topLeft, Vector2 size, Color color) {
    engine::Image& cell = Framed(content, name, Vector2(0.0f), size, color);
    // Framed places by centre, so anchor and pivot are moved to the top-left corner first and the
    // position set after them, as it is measured between the two.
    engine::RectTransform& rect = cell.rectTransform();
    rect.SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
    rect.SetPivot(Vector2(0.0f, 1.0f));
    // The y axis points up, so a distance down from the top becomes negative: the second row, 200
    // down, sits at -200.
    rect.SetAnchoredPosition(Vector2(topLeft.x, -topLeft.y));
    Label(cell.object(), name, 34);
    return cell;
}

}  // namespace

KitGalleryDriver& BuildKitWidgetsPage(engine::Object& page) {
    Title(page, "UI kit");
    // Every builder below writes into the driver, so it is added first.
    auto* driver = page.AddComponent<KitGalleryDriver>();
    BuildCoinBoxes(page, *driver);
    BuildBars(page, *driver);
    BuildIdleWidgets(page, *driver);
    BuildPressFeedback(page, *driver);
    BuildPopup(page, *driver);
    BuildLoadingPanel(page, *driver);
    BuildCoinBurst(page, *driver);
    return *driver;
}

void BuildKitScrollsPage(engine::Object& page, KitGalleryDriver& driver) {
    Title(page, "Scroll views");
    constexpr int kRows = 10;
    constexpr float kRowHeight = 160.0f, kRowSpacing = 20.0f;
    // The content is 10 * 180 + 20 = 1820 high in a view of 1500, so there are 320 units to
    // scroll. The width is 0 because a column stretches to its view.
    auto& vertical = ScrollView<UI::PonNestedScrollRect>(page, "VerticalPage", Vector2(0, -40), Vector2(900, 1500),
                                                         Vector2(0, kRows * (kRowHeight + kRowSpacing) + kRowSpacing),
                                                         false);
    engine::Object& rows = vertical.content->object();
    for (int i = 0; i < kRows; ++i) {
        const Vector2 topLeft(20.0f, kRowSpacing + i * (kRowHeight + kRowSpacing));
        // The third row is a horizontal list instead of a cell, with its top 380 down; the labels
        // run from Row 2 to Row 4.
        if (i != 2) {
            Cell(rows, "Row " + std::to_string(i + 1), topLeft, Vector2(860, kRowHeight), kPanelBlue);
            continue;
        }
        constexpr int kTiles = 10;
        // Ten tiles need 2020 units in a view of 860, so the row scrolls too, nested inside the
        // column.
        auto& list = ScrollView<UI::PonNestedScrollRect>(rows, "HorizontalList", Vector2(0.0f),
                                                         Vector2(860, kRowHeight), Vector2(kTiles * 200.0f + 20.0f, 0),
                                                         true);
        engine::RectTransform& rect = engine::RectTransform::On(list.object());
        // ScrollView placed the list by its centre; this moves it onto the same top-left grid as
        // the cells.
        rect.SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
        rect.SetPivot(Vector2(0.0f, 1.0f));
        rect.SetAnchoredPosition(Vector2(topLeft.x, -topLeft.y));
        for (int t = 0; t < kTiles; ++t) {
            // Hues run from 0 to 0.9; 1.0 would be the same red as 0.
            const float hue = static_cast<float>(t) / kTiles;
            Cell(list.content->object(), std::to_string(t + 1), Vector2(20.0f + t * 200.0f, 10.0f),
                 Vector2(180, kRowHeight - 20.0f), Color::HSVToRGB(hue, 0.6f, 0.9f));
        }
        driver.list = RefTo(&list);
    }
}

}  // namespace content
