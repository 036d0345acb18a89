/*
 * Assembles the main menu under a single MainMenuView, with each builder adding its controls and
 * storing pointers to them in the view's fields. Presses are bound to a GameManager operation,
 * handled by a small callback, or left for the view to connect through the stored pointer. The
 * order of the builders matters in two places: the bonus burst reads the title made by BuildTitle,
 * and the totalizer reads the coins text made by BuildBalance. Many controls are created hidden
 * and wait for other code to show them.
 */
#include "content/menu_views.h"

#include <string>

#include "content/coin_sprite.h"
#include "content/debug_row.h"
#include "content/menu_style.h"
#include "content/totalizer_views.h"
#include "content/view_builders.h"
#include "content/wheel_views.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_mask_2d.h"
#include "flow/coordinator/game_manager.h"
#include "flow/localization.h"
#include "screens/main_menu_view.h"
#include "screens/news_ticker.h"
#include "screens/settings_btn.h"
#include "uikit/pon_currency_explosion.h"
#include "uikit/pon_pulse.h"

namespace content {

namespace {

using engine::Color;
using engine::Vector2;
using namespace view_builders;
using namespace menu_style;

// The edition's channel: its players see the user agreement.
constexpr const char* kEditionChannel = "kestrune_cn";

constexpr Vector2 kTickerSize{1000.0f, 170.0f};
constexpr float kTickerHeightFromBottom = 250.0f;
constexpr Vector2 kSettingsButtonSize{130.0f, 130.0f};
constexpr Vector2 kSettingsPosition{110.0f, -110.0f};
// The panel opens under the top bar, from the gear's left edge, and ends well inside a 1080-wide screen.
constexpr Vector2 kSettingsPanelPosition{45.0f, -245.0f};
// Fits four slots of PanelButton: the last is centred at 625 and ends at 707.5, which leaves the
// same 17.5 margin as before the first. From x 45 the open panel ends at 770.
constexpr float kSettingsPanelOpenWidth = 725.0f;
constexpr Vector2 kPanelButtonSize{165.0f, 110.0f};
constexpr Vector2 kEntrySize{270.0f, 150.0f};
constexpr float kEntryHeightFromBottom = 780.0f;  // above the line the scripted steering drags along
constexpr Vector2 kTapticLinesSize{120.0f, 8.0f};
constexpr int kBonusParticleSize = 24;

engine::Button& MenuButton(engine::Object& parent, const std::string& key, Vector2 anchor, Vector2 position,
                           Vector2 size, Color color, Operation operation, int fontSize = 44) {
    // The returned button already has its operation bound; callers that need no further access can
    // ignore the result.
    engine::Button& button = StyledButton(parent, key, anchor, position, size, color, fontSize);
    Bind(button, operation);
    return button;
}

// The balance with its coin, and the "+" that opens the coins popup.
void BuildBalance(MainMenuView& menu) {
    engine::Image& box =
        Panel(menu.object(), "Balance", kTopRight, Vector2(-230.0f, -110.0f), Vector2(380.0f, 110.0f), kPanel);
    Icon(box.object(), CoinSprite(), kCentre, Vector2(-140.0f, 0.0f), Vector2(76.0f));
    // Shows "0" until a balance is written. The totalizer is later given this text's rectangle, so
    // the field must be set before BuildTotalizer runs.
    menu.m_CoinsText = &BoldLabel(box.object(), "0", kCentre, Vector2(0.0f, 0.0f), 52);
    // The key is empty because "+" is not translated; the text is written straight to the label
    // afterwards.
    engine::Button& more = MenuButton(box.object(), "", kCentre, Vector2(150.0f, 0.0f), Vector2(84.0f, 84.0f), kGreen,
                                      &GameManager::OpenBuyCoins, 60);
    ButtonLabel(more).SetText("+");
}

engine::Button& PanelButton(engine::Object& row, const std::string& key, int slot, Color color) {
    // Anchored to the row's left edge so that the buttons stay put while the panel widens. Slot 0
    // is centred at 100 and slot 3 at 625; a step of 175 leaves 10 between buttons 165 wide.
    engine::Button& button = StyledButton(row, key, Vector2(0.0f, 0.5f),
                                          Vector2(100.0f + static_cast<float>(slot) * 175.0f, 0.0f), kPanelButtonSize,
                                          color, 30);
    return button;
}

// The gear and the panel it slides open to the right beneath it: haptics, the privacy policy, the user agreement, more
// games.
void BuildSettings(MainMenuView& menu) {
    engine::Object& root = menu.object();
    engine::Button& gear = StyledButton(root, "", kTopLeft, kSettingsPosition, kSettingsButtonSize, kBlue, 76);
    ButtonLabel(gear).SetText("\xE2\x9A\x99");  // a gear
    auto* settings = gear.object().AddComponent<settingsBtn>();
    // The panel is created with no width, so the settings component has to be told how wide it is
    // when open.
    settings->containerSize = kSettingsPanelOpenWidth;
    // The handler holds a Ref, so a press does nothing if the component no longer exists.
    gear.onClick.Add([settings = engine::Ref<settingsBtn>(settings)] {
        if (settingsBtn* button = settings.get()) button->ToggleSettings();
    });
    menu.m_SettingsBtn = settings;

    // A width of 0 is the closed state; only the height is final here.
    engine::Image& panel = Panel(root, "SettingsPanel", kTopLeft, kSettingsPanelPosition, Vector2(0.0f, 130.0f),
                                 kDarkPanel);
    // With the pivot on the left edge, a change of width moves only the right edge, so the panel
    // grows to the right.
    panel.rectTransform().SetPivot(Vector2(0.0f, 0.5f));
    // The buttons exist at full size even while the panel is closed. The mask clips them to its
    // current width; without it they would be visible all the time.
    panel.object().AddComponent<engine::RectMask2D>();
    settings->Container = &panel.rectTransform();
    engine::Object& row = panel.object();

    engine::Button& taptic = PanelButton(row, "vibration", 0, kGreen);
    Bind(taptic, &GameManager::ToggleTaptic);
    engine::Image& lines = Panel(taptic.object(), "TapticLines", Vector2(0.5f, 0.0f), Vector2(0.0f, 16.0f),
                                 kTapticLinesSize, Color::white);
    // The lines lie on the haptics button and must not take its presses.
    lines.raycastTarget = false;
    menu.m_TapticLines = &lines.object();
    // This button and the two after it get no handler here; the view receives them as pointers.
    // The settings component is also given the privacy button's object.
    engine::Button& privacy = PanelButton(row, "privacy", 1, kBlue);
    menu.YinsiButton = &privacy;
    settings->privacyIcon = &privacy.object();
    menu.XieyiButton = &PanelButton(row, "agreement", 2, kBlue);
    menu.m_MorGameButton = &PanelButton(row, "more_games", 3, kPurple);
}

void BuildTitle(MainMenuView& menu) {
    engine::Object& root = menu.object();
    // The two titles share one position, so only one should be visible at a time: this one starts
    // shown and the translated one hidden.
    engine::Text& title = BoldLabel(root, "KESTRUNE", kTop, Vector2(0.0f, -410.0f), 132);
    title.SetColor(kGold);
    menu.m_DefaultTitle = &title.object();
    engine::Text& fresh = TranslatedBoldLabel(root, "title_new", kTop, Vector2(0.0f, -410.0f), 110);
    fresh.SetColor(kGold);
    menu.m_NewTitle = &Hidden(fresh.object());
    // On a panel of its own: white on the bright sky of the daytime environments would not read.
    engine::Image& raceBadge = Panel(root, "RaceNumber", kTop, Vector2(0.0f, -545.0f), Vector2(360.0f, 96.0f), kPanel);
    // Empty until a race number is written into it.
    menu.m_RaceNumText = &BoldLabel(raceBadge.object(), "", Vector2(0.5f), Vector2(0.0f), 64);

    engine::Image& field = Panel(root, "Nickname", kTop, Vector2(0.0f, -670.0f), Vector2(620.0f, 110.0f), kPanel);
    engine::InputField& nickname = engine::DefaultControls::CreateInputField(field.object(), "");
    // The input fills the panel behind it, and its own image is made transparent so that the
    // rounded panel serves as the background.
    Stretched(engine::RectTransform::On(nickname.object()));
    if (auto* image = nickname.object().GetComponent<engine::Image>()) image->SetColor(Color(0, 0, 0, 0));
    // The text component is held by reference and may be absent, in which case the input keeps its
    // default look.
    if (engine::Text* text = nickname.textComponent.get()) {
        text->SetFontSize(52);
        text->SetColor(Color::white);
        text->SetAlignment(engine::TextAnchor::MiddleCenter);
    }
    menu.m_InputField = &nickname;
}

// The shop's entry on the left, with its news sign and its pulse; the map on the right.
void BuildEntries(MainMenuView& menu) {
    engine::Object& root = menu.object();
    engine::Button& shop = MenuButton(root, "shop", kBottomLeft, Vector2(175.0f, kEntryHeightFromBottom), kEntrySize,
                                      kOrange, &GameManager::OpenShop, 52);
    auto* pulse = shop.object().AddComponent<Pelmak::UI::PonPulse>();
    // Added disabled, so the shop button stays still until the pulse is enabled through the view's
    // pointer.
    pulse->SetEnabled(false);
    menu.m_ShopButtonPulse = pulse;
    engine::Image& sign = Icon(shop.object(), DiscSprite(), kTopRight, Vector2(-14.0f, -14.0f), Vector2(64.0f));
    sign.SetColor(kRed);
    // The mark is a child of the sign, so hiding the sign hides both. As the sign ignores pointer
    // hits, a tap on it still reaches the shop button.
    BoldLabel(sign.object(), "!", kCentre, Vector2(0.0f), 44);
    menu.m_ShopButtonSign = &Hidden(sign.object());
    // The view keeps no pointer to the map button, since its operation is already bound and
    // nothing here needs it later.
    MenuButton(root, "map", kBottomRight, Vector2(-175.0f, kEntryHeightFromBottom), kEntrySize, kBlue,
               &GameManager::OpenMap, 52);
}

// Controls the coordinator shows on its own terms, or that the menu keeps hidden.
void BuildHiddenControls(MainMenuView& menu) {
    engine::Object& root = menu.object();
    // Makes a hidden button with no operation, for cases that are bound separately or left to the
    // view. These buttons share the centre of the screen, so their position must be set before two
    // are shown together.
    auto hidden = [&root](const std::string& key) -> engine::Object& {
        return Hidden(StyledButton(root, key, kCentre, Vector2(0.0f), kEntrySize, kPurple).object());
    };
    // Between the shop and the map, where a capture build shows it.
    engine::Button& marketing = MenuButton(root, "marketing", Vector2(0.5f, 0.0f),
                                           Vector2(0.0f, kEntryHeightFromBottom), kEntrySize, kPurple,
                                           &GameManager::OpenMarketing, 38);
    menu.m_MarketingButton = &Hidden(marketing.object());
    menu.m_RVBoostButton = &hidden("boost");
    // The helper returns the object and not the button, so the component is fetched back in order
    // to bind it.
    Bind(*menu.m_RVBoostButton->GetComponent<engine::Button>(), &GameManager::RVBoostButtonClick);
    // No operation is bound to this one here; the view only receives its object.
    menu.WoFButton = &hidden("wheel");
    // Like the helper above, but with the operation bound at once. Both lambdas capture the root
    // by reference, which is fine because they are called only within this function.
    auto hiddenMode = [&root](const std::string& key, Operation operation) -> engine::Object& {
        return Hidden(MenuButton(root, key, kCentre, Vector2(0.0f), kEntrySize, kPurple, operation).object());
    };
    menu.m_targetModeButton = &hiddenMode("playtarget", &GameManager::OnTargetModeButtonClick);
    menu.m_endlessModeButton = &hiddenMode("playendless", &GameManager::OnEndlessModeButtonClick);
    menu.m_bowlingModeButton = &hiddenMode("playbowling", &GameManager::OnBowlingModeButtonClick);
    engine::Image& prePanel = Panel(root, "NotificationPrePanel", kCentre, Vector2(0.0f), Vector2(800, 500), kPanel);
    TranslatedBoldLabel(prePanel.object(), "notifications", kCentre, Vector2(0.0f), 40);
    menu.NotificationPrePanel = &prePanel.object();
}

// The bonus points fly from the title toward the milestone track.
void BuildBonusBurst(MainMenuView& menu) {
    engine::Object& root = menu.object();
    // Stretched over the whole menu so that particles can travel anywhere on it.
    engine::Object& area = Stretched(engine::DefaultControls::CreateUIObject("BonusPointsBurst", &root));
    auto* burst = area.AddComponent<Pelmak::UI::PonCurrencyExplosion>();
    burst->SetSprite(DiscSprite());
    burst->SetColor(kGold);
    burst->size = kBonusParticleSize;
    // The burst covers the full screen, so if it took pointer hits it would block the controls
    // beneath it.
    burst->raycastTarget = false;
    // Dereferences the default title, so BuildTitle must have run before this.
    burst->source = &engine::RectTransform::On(*menu.m_DefaultTitle);
    burst->target = burst->source;
    menu.bonusModeCurrencyExploder = burst;
}

// The start control: the ticker's text runs in a rounded window; a tap anywhere on it starts the race.
void BuildNewsTicker(engine::Object& root) {
    engine::Image& strip = Panel(root, "NewsTicker", Vector2(0.5f, 0.0f), Vector2(0.0f, kTickerHeightFromBottom),
                                 kTickerSize, kGreen);
    // Swaps the plain panel sprite for the one with a lip. The sliced type set by Panel still
    // suits it, as both sprites have the same border.
    strip.SetSprite(ButtonSprite());
    // Clips the running text to the strip; otherwise it would be drawn beyond both ends.
    strip.object().AddComponent<engine::RectMask2D>();
    auto* ticker = strip.object().AddComponent<Kestrune::UI::View::NewsTicker>();
    engine::Text& line = BoldLabel(strip.object(), "", Vector2(0.0f, 0.5f), Vector2(0.0f), 64);
    // With the pivot and the anchor both on the left, the line's x position is the distance of its
    // start from the strip's left edge.
    line.rectTransform().SetPivot(Vector2(0.0f, 0.5f));
    line.rectTransform().SetSizeDelta(Vector2(kTickerSize.x, kTickerSize.y));
    line.SetAlignment(engine::TextAnchor::MiddleLeft);
    ticker->newsText = &line;
    ticker->container = &strip.rectTransform();
    // The text is read once, when the menu is built. Without a localization instance the ticker
    // keeps its default content.
    if (auto* localization = PelmakPackages::Tool::Localization::Instance()) {
        ticker->content = localization->GetTranslation("ticker_news");
    }
    ticker->onTap.Add([] {
        // The coordinator is looked up at each tap, so a tap while none exists is ignored.
        if (GameManager* coordinator = GameManager::Instance()) coordinator->GameStartBtn();
    });
}

}  // namespace

engine::Object& BuildMainMenu(engine::Object& canvas) {
    auto& menu = ViewRoot<MainMenuView>(canvas, "MainMenuView", false);
    menu.editionChannel = kEditionChannel;
    BuildSettings(menu);
    BuildBalance(menu);
    BuildTitle(menu);
    BuildEntries(menu);
    BuildHiddenControls(menu);
    BuildDebugRow(menu);
    BuildNewsTicker(menu.object());
    BuildBonusBurst(menu);
    BuildWheelOfFortuneButton(menu.object());
    // Comes after BuildBalance because it takes the rectangle of the coins text.
    menu.totalizer = &BuildTotalizer(menu.object(), menu.m_CoinsText->rectTransform());
    return menu.object();
}

}  // namespace content
