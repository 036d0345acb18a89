/*
 * Lays out the two wheel screens and the menu's wheel button in code, then stores the addresses of
 * the parts in the fields of the view or button component that will run them. Each screen starts
 * from a view root with a backdrop, adds title, counter, wheel and buttons, and ends with its coin
 * bursts, since later children draw over earlier ones. Buttons that belong to different stages
 * share positions, so the components must control which are visible. The screens' buttons get no
 * click handler here, while the menu button is bound straight to the coordinator.
 */
#include "content/wheel_views.h"

#include <string>

#include "content/coin_sprite.h"
#include "content/environment_slider.h"
#include "content/view_builders.h"
#include "content/wheel_prefab.h"
#include "engine/ui/resource_sprites.h"
#include "screens/bonus_mode_success_view.h"
#include "screens/notification_manager.h"
#include "screens/wheel_of_fortune_button.h"
#include "screens/wheel_of_fortune_view.h"
#include "screens/wheel_rewards.h"
#include "uikit/pon_currency_explosion.h"

namespace content {

namespace {

using engine::Color;
using engine::Vector2;
using namespace view_builders;

// The wheel with its rim has a radius of 408, so in a centred container it reaches from y 448 down
// to -368 and stays above the button row at -440.
constexpr Vector2 kWheelPosition{0.0f, 40.0f};
constexpr Vector2 kEnvironmentBarPosition{0.0f, 100.0f};
constexpr Vector2 kIconSize{72.0f, 72.0f};
constexpr Vector2 kPanelSize{760.0f, 560.0f};
constexpr Vector2 kPrizePanelSize{820.0f, 640.0f};
constexpr Vector2 kWheelButtonSize{180.0f, 180.0f};
constexpr Color kPanelColor{0.1f, 0.08f, 0.25f, 0.95f};
constexpr Color kBackdropColor{0.05f, 0.12f, 0.3f, 0.9f};
constexpr Color kLightText{1.0f, 0.97f, 0.9f, 1.0f};
constexpr Color kReadyColor{1.0f, 0.78f, 0.2f, 1.0f};
constexpr Color kWaitingColor{0.35f, 0.35f, 0.45f, 1.0f};
constexpr float kBurstSize = 26.0f;
constexpr float kBurstInterval = 0.04f;
constexpr int kBigFontSize = 160;

engine::Image& Icon(engine::Object& parent, engine::SpritePtr sprite, Vector2 anchor, Vector2 position) {
    engine::Image& icon = engine::DefaultControls::CreateImage(parent);
    // This size is only the starting one; a caller can resize the returned image, as the prize
    // panel does with its shark.
    Place(icon.rectTransform(), anchor, position).SetSizeDelta(kIconSize);
    icon.SetSprite(std::move(sprite));
    icon.raycastTarget = false;
    return icon;
}

engine::SpritePtr WheelIcon(const char* name) { return engine::ResourceSprites::Load(WheelRewards::kIconFolder, name); }

// A button whose label is a number the screen rewrites, with the reward's icon beside it.
engine::Button& AmountButton(engine::Object& parent, const std::string& name, Vector2 position,
                             engine::SpritePtr icon) {
    // The label starts as a plain "0" and gets no Translator, because a translation would compete
    // with the number written into it.
    engine::Button& button = engine::DefaultControls::CreateButton(parent, "0");
    button.object().SetName(name);
    Place(engine::RectTransform::On(button.object()), Vector2(0.5f), position);
    Icon(button.object(), std::move(icon), Vector2(0.0f, 0.5f), Vector2(-30.0f, 0.0f));
    return button;
}

// The button must already have a Text below it, since the result is dereferenced at once. In
// AmountButton the icon added beside the label is an image, so the label is the only text these
// helpers put there.
engine::Text& ButtonLabel(engine::Button& button) { return *button.object().GetComponentInChildren<engine::Text>(); }

// The object's name is separate from the translation key because one key can serve several
// buttons: "continue" labels the ordinary, the prize and the AB button, each with a name of its
// own.
engine::Button& Translated(engine::Object& parent, const std::string& key, const std::string& name, Vector2 position) {
    engine::Button& button = TranslatedButton(parent, key, Vector2(0.5f), position);
    button.object().SetName(name);
    return button;
}

// A burst over the whole view, so its particles fly over everything.
Pelmak::UI::PonCurrencyExplosion& Burst(engine::Object& view, const std::string& name, engine::SpritePtr sprite) {
    // The source and target are left for the caller; the reward bursts in both screens keep the
    // component's defaults.
    engine::Object& area = Stretched(engine::DefaultControls::CreateUIObject(name, &view));
    auto* burst = area.AddComponent<Pelmak::UI::PonCurrencyExplosion>();
    burst->SetSprite(std::move(sprite));
    burst->size = kBurstSize;
    burst->collectInterval = kBurstInterval;
    // The area covers the whole view and is created late, so as a raycast target it would take the
    // presses meant for the buttons beneath it.
    burst->raycastTarget = false;
    return *burst;
}

// The menu stays open under the wheel screens: a deeper backdrop keeps its labels from showing through.
void Backdrop(engine::Object& root) {
    // This lies on top of the view root's own backdrop. With opacities of 0.85 and 0.9, only 0.15
    // * 0.1, or 1.5 percent, of the menu still shows through. It has to be the first child, or it
    // would cover the rest of the screen.
    engine::Image& backdrop = engine::DefaultControls::CreateImage(root);
    backdrop.object().SetName("Backdrop");
    Stretched(backdrop.rectTransform());
    backdrop.SetColor(kBackdropColor);
}

void Title(engine::Object& root, const std::string& key, const std::string& name) {
    engine::Text& title = TranslatedLabel(root, key, Vector2(0.5f, 1.0f), Vector2(0.0f, -200.0f));
    // TranslatedLabel takes no font size, so the title's larger size is set afterwards.
    title.SetFontSize(kTitleFontSize);
    title.SetColor(kLightText);
    title.object().SetName(name);
}

engine::Text& LightLabel(engine::Object& parent, const std::string& text, Vector2 anchor, Vector2 position,
                         int fontSize) {
    engine::Text& label = Label(parent, text, anchor, position, fontSize);
    label.SetColor(kLightText);
    return label;
}

engine::Text& CoinsCounter(engine::Object& root) {
    engine::Image& box = engine::DefaultControls::CreateImage(root);
    box.object().SetName("CoinsCounter");
    Place(box.rectTransform(), Vector2(0.5f, 1.0f), Vector2(0.0f, -330.0f)).SetSizeDelta(Vector2(320.0f, 100.0f));
    box.SetColor(kPanelColor);
    box.raycastTarget = false;
    // The box is 320 wide, so 50 from its left edge is x -110 from its middle. The number is
    // shifted 30 to the right to make room for the icon.
    Icon(box.object(), CoinSprite(), Vector2(0.0f, 0.5f), Vector2(50.0f, 0.0f));
    // The label is returned, not the box, so the one pointer serves both to write the amount and
    // to mark where collected coins fly.
    return LightLabel(box.object(), "0", Vector2(0.5f), Vector2(30.0f, 0.0f), engine::DefaultControls::kFontSize);
}

// Takes the whole view because it also fills in prizeContinueButton, while the caller stores the
// panel itself. The panel is left active here.
engine::Object& PrizePanel(Kestrune::UI::View::WheelOfFortuneView& view) {
    engine::Image& panel = engine::DefaultControls::CreatePanel(view.object());
    panel.object().SetName("PrizePanel");
    // Centred at y 100 and 640 tall, the panel spans 420 to -220, so it covers most of the wheel
    // but ends above the buttons at -440.
    Place(panel.rectTransform(), Vector2(0.5f), Vector2(0.0f, 100.0f)).SetSizeDelta(kPrizePanelSize);
    panel.SetColor(kPanelColor);
    engine::Image& shark = Icon(panel.object(), WheelIcon("shark"), Vector2(0.5f), Vector2(0.0f, 120.0f));
    shark.rectTransform().SetSizeDelta(Vector2(200.0f));
    TranslatedLabel(panel.object(), "shark_prize", Vector2(0.5f), Vector2(0.0f, -60.0f)).SetColor(kLightText);
    view.prizeContinueButton = &Translated(panel.object(), "continue", "PrizeContinue", Vector2(0.0f, -220.0f));
    return panel.object();
}

}  // namespace

void BuildWheelOfFortuneView(engine::Object& canvas) {
    auto& view = ViewRoot<Kestrune::UI::View::WheelOfFortuneView>(canvas, "WheelOfFortuneView", true);
    engine::Object& root = view.object();
    root.AddComponent<NotificationManager>();
    Backdrop(root);
    Title(root, "daily_wheel", "WheelTitle");
    view.coinsAmount = &CoinsCounter(root);

    // The wheel sits in a container of its own, so the view can show or hide it as a whole without
    // touching the buttons.
    engine::Object& container = engine::DefaultControls::CreateUIObject("WheelContainer", &root).object();
    view.wheelOfFortuneContainer = &container;
    view.wheelOfFortune = &BuildWheel(container, kWheelPosition);

    // Spin, collect and continue share the place at y -440, so only one of them can be visible
    // without overlap; spin again has its own place below.
    view.spinButton = &Translated(root, "spin", "SpinButton", Vector2(0.0f, -440.0f));
    engine::Button& collect = AmountButton(root, "CollectButton", Vector2(0.0f, -440.0f), CoinSprite());
    view.collectButton = &collect;
    view.collectButtonLabel = &ButtonLabel(collect);
    view.spinAgainButton = &Translated(root, "spin_again", "SpinAgainButton", Vector2(0.0f, -580.0f));
    view.continueButton = &Translated(root, "continue", "ContinueButton", Vector2(0.0f, -440.0f));
    // Created after the wheel and the buttons so that the panel is drawn over them.
    view.prizePanelContainer = &PrizePanel(view);

    auto& reward = Burst(root, "RewardBurst", CoinSprite());
    view.currencyExplosion = &reward;
    auto& collected = Burst(root, "CollectBurst", CoinSprite());
    // The collected coins start at the collect button and end at the counter's number, so both
    // must exist before this point. The reward burst above gets no such ends.
    collected.source = &engine::RectTransform::On(collect.object());
    collected.target = &view.coinsAmount->rectTransform();
    view.collectExplosion = &collected;
}

void BuildBonusModeSuccessView(engine::Object& canvas) {
    auto& view = ViewRoot<Kestrune::UI::View::BonusModeSuccessView>(canvas, "BonusModeSuccessView", true);
    engine::Object& root = view.object();
    Backdrop(root);
    Title(root, "bonus_result", "BonusTitle");
    view.headerLabel = &LightLabel(root, "", Vector2(0.5f, 1.0f), Vector2(0.0f, -440.0f), kTitleFontSize);
    view.coinsAmount = &CoinsCounter(root);

    engine::Image& panel = engine::DefaultControls::CreatePanel(root);
    panel.object().SetName("WinPanel");
    Place(panel.rectTransform(), Vector2(0.5f), Vector2(0.0f, 100.0f)).SetSizeDelta(kPanelSize);
    panel.SetColor(kPanelColor);
    panel.raycastTarget = false;
    // The panel and the wheel are both centred and overlap: the panel spans y 380 to -180, inside
    // the wheel's 448 to -368. The container comes later in the tree, so a visible wheel hides
    // much of the panel.
    view.winPanel = &panel.object();
    view.winPanelText = &LightLabel(panel.object(), "0", Vector2(0.5f), Vector2(0.0f, 60.0f), kBigFontSize);
    view.winPanelSpinText = &LightLabel(panel.object(), "", Vector2(0.5f), Vector2(0.0f, -140.0f), kTitleFontSize);

    engine::Object& container = engine::DefaultControls::CreateUIObject("WheelContainer", &root).object();
    view.wheelOfFortuneContainer = &container;
    view.wheelOfFortune = &BuildWheel(container, kWheelPosition);

    view.spinButton = &Translated(root, "spin", "SpinButton", Vector2(0.0f, -440.0f));
    engine::Button& collect = AmountButton(root, "CollectButton", Vector2(0.0f, -440.0f), WheelIcon("bonus"));
    view.collectButton = &collect;
    view.collectButtonLabel = &ButtonLabel(collect);
    // The multiplier, spin again and play again buttons all use y -580, so at most one of them
    // should be visible at a time.
    view.rewardMultiplierButton = &Translated(root, "collect_video", "MultiplierButton", Vector2(0.0f, -580.0f));
    view.spinAgainButton = &Translated(root, "spin_again", "SpinAgainButton", Vector2(0.0f, -580.0f));
    view.continueButton = &Translated(root, "continue", "ContinueButton", Vector2(0.0f, -440.0f));
    // Same place and text as the ordinary continue button, but a separate object and field, so the
    // two can be switched and handled independently.
    view.continueButtonABTest = &Translated(root, "continue", "ContinueButtonAB", Vector2(0.0f, -440.0f));
    // The view gets both the container and the button inside it, so hiding the container leaves
    // the button's own active state alone.
    engine::Object& playAgain = engine::DefaultControls::CreateUIObject("PlayAgainContainer", &root).object();
    view.playAgainContainer = &playAgain;
    view.playAgainButton = &Translated(playAgain, "play_again", "PlayAgainButton", Vector2(0.0f, -580.0f));
    engine::Object& environment = engine::DefaultControls::CreateUIObject("EnvironmentProgress", &root).object();
    const EnvironmentSliderParts bar = BuildEnvironmentSlider(environment, Vector2(0.5f), kEnvironmentBarPosition);
    view.environmentSlider = &bar.slider;
    view.currentEnvIcon = &bar.currentIcon;
    view.nextEnvIcon = &bar.nextIcon;
    // The bar shares its position with the middle of the win panel, so it starts hidden. Hiding
    // the container takes the slider and both icons with it.
    view.environmentProgressContainer = &Hidden(environment);

    view.currencyExplosion = &Burst(root, "RewardBurst", CoinSprite());
    auto& collected = Burst(root, "CollectBurst", WheelIcon("bonus"));
    collected.source = &engine::RectTransform::On(collect.object());
    // Here the collected icons are bonus ones and fly to the header label instead of the coin
    // counter, unlike in the daily wheel's screen.
    collected.target = &view.headerLabel->rectTransform();
    view.collectExplosion = &collected;
}

void BuildWheelOfFortuneButton(engine::Object& menu) {
    engine::Button& button = engine::DefaultControls::CreateButton(menu, "");
    button.object().SetName("WheelOfFortuneButton");
    // The anchor is the menu's top left corner, so the button stays 160 in from the left and 420
    // down whatever the screen's size.
    Place(engine::RectTransform::On(button.object()), Vector2(0.0f, 1.0f), Vector2(160.0f, -420.0f))
        .SetSizeDelta(kWheelButtonSize);
    Bind(button, &GameManager::OpenWheelOfFortune);
    auto* wheelButton = button.object().AddComponent<WheelOfFortuneButton>();
    // Each background fills the button and lets presses through to it. Both are left active, and
    // the waiting one, created second, covers the ready one until one of them is switched off.
    auto background = [&button](const std::string& name, Color color) -> engine::Image& {
        engine::Image& image = engine::DefaultControls::CreateImage(button.object());
        image.object().SetName(name);
        Stretched(image.rectTransform());
        image.SetColor(color);
        image.raycastTarget = false;
        return image;
    };
    wheelButton->backgroundReady = &background("Ready", kReadyColor);
    wheelButton->backgroundWaiting = &background("Waiting", kWaitingColor);
    Icon(button.object(), WheelIcon("coins"), Vector2(0.5f), Vector2(0.0f, 20.0f));
    // Added after the backgrounds so that they do not cover it. The text CreateButton made is left
    // empty, and the countdown has this label instead.
    engine::Text& timer = Label(button.object(), "", Vector2(0.5f, 0.0f), Vector2(0.0f, 30.0f));
    timer.object().SetName("Timer");
    wheelButton->timerLabel = &timer;
    Hidden(button.object());
}

}  // namespace content
