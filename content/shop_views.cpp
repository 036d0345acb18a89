/*
 * Builds the shop screen, the coins popup, the skin-unlocked popup and the achievement banner, and
 * stores the parts each view works with in that view's fields. Texts and pictures that depend on
 * the player's state start empty, at zero or hidden, for the views to fill in later. Button
 * presses go two ways: shop and coin actions look up their manager at the moment of the press,
 * while tiles, tabs and the unlock popup hold a checked reference to their own component. In the
 * shop, the preview is built first and the tiles last, and siblings built later draw over earlier
 * ones.
 */
#include "content/shop_views.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/coin_sprite.h"
#include "content/menu_style.h"
#include "content/racer_figure.h"
#include "content/shop_catalog.h"
#include "content/view_builders.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/slider.h"
#include "screens/achievement_view.h"
#include "screens/buy_coin_view.h"
#include "screens/buy_coins_manager.h"
#include "screens/delay_disable.h"
#include "screens/shop_item_controller.h"
#include "screens/shop_manager.h"
#include "screens/shop_view.h"
#include "screens/skin_unlock_popup_view.h"

namespace content {

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using namespace view_builders;
using namespace menu_style;

// The preview stands far below the slides, where no race camera looks, and renders into a texture.
constexpr Vector3 kPreviewStagePosition{0.0f, -5000.0f, 0.0f};
// From 4.2 units away with a pitch of 6 degrees, the view's centre meets the stage's middle at a
// height of about 1.25 - 4.2 * tan(6) = 0.81. With a field of view of 38 degrees, about 2.9 units
// are visible there, so a change to distance, pitch or angle has to keep the whole figure in
// frame.
constexpr Vector3 kPreviewCameraPosition{0.0f, 1.25f, -4.2f};
constexpr float kPreviewCameraPitch = 6.0f;
constexpr float kPreviewFieldOfView = 38.0f;
// The texture is square like kPreviewSize, so the figure isn't stretched. Its 512 pixels are
// spread over 640 canvas units.
constexpr int kPreviewTextureSide = 512;
constexpr Vector2 kPreviewSize{640.0f, 640.0f};
constexpr float kPreviewY = 430.0f;

constexpr Vector2 kActionSize{480.0f, 130.0f};
constexpr float kActionY = -210.0f;
constexpr Vector2 kTileSize{220.0f, 220.0f};
constexpr Vector2 kTileSpacing{20.0f, 20.0f};
constexpr int kTilesPerRow = 4;
// Fits four tiles across, 4 * 220 + 3 * 20 = 940, and two rows down, 2 * 220 + 20 = 460. The
// fullest tab has six skins; more than eight in one tab would run past the lower edge.
constexpr Vector2 kGridSize{940.0f, 460.0f};
constexpr float kGridY = -640.0f;
constexpr float kTabY = -345.0f;
constexpr Color kTabColors[] = {kBlue, kPurple, kOrange};
const char* const kTabKeys[] = {"tab_normal", "tab_rare", "tab_epic"};

template <typename T>
engine::Ref<T> RefTo(T& component) {
    return engine::Ref<T>(&component);
}

engine::Object& Empty(engine::Object& parent, const std::string& name, Vector2 anchor, Vector2 position,
                      Vector2 size) {
    engine::RectTransform& rect = engine::DefaultControls::CreateUIObject(name, &parent);
    Place(rect, anchor, position).SetSizeDelta(size);
    return rect.object();
}

// The skin's icon: its top's colour in a disc ringed with its shorts' colour.
engine::SpritePtr SkinIcon(const SkinEntry& skin) {
    // Distances are taken from pixel centres to the disc's centre, with 32 as the half side.
    // Beyond 31 a pixel is left unset, from 31 down to 23 it takes the shorts' colour, and within
    // 23 the top's. In the middle row, x = 0 lies 31.5 away and is skipped, x = 4 lies 27.5 away
    // and falls in the ring, and x = 32 is part of the top.
    constexpr int kSide = 64;
    auto texture = std::make_shared<engine::Texture2D>(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float r = std::hypot(x + 0.5f - kSide / 2.0f, y + 0.5f - kSide / 2.0f);
            if (r > kSide / 2.0f - 1.0f) continue;
            const Color color = r > kSide / 2.0f - 9.0f ? skin.look.shorts : skin.look.top;
            texture->SetPixel(x, y, engine::Color32(color));
        }
    }
    return engine::Sprite::Create(texture);
}

// A slider used purely as a display: it takes no input and its handle is hidden. The handle and
// the fill are both checked before use, so a slider without them still works, merely without the
// green.
engine::Slider& ProgressBar(engine::Object& parent, Vector2 position, Vector2 size) {
    engine::Slider& slider = engine::DefaultControls::CreateSlider(parent);
    Place(engine::RectTransform::On(slider.object()), kCentre, position).SetSizeDelta(size);
    slider.SetInteractable(false);
    if (slider.handleRect) slider.handleRect->object().SetActive(false);
    if (auto* fill = slider.fillRect ? slider.fillRect->object().GetComponent<engine::Image>() : nullptr) {
        fill->SetColor(kGreen);
    }
    return slider;
}

// Adds every decoration a tile can show, leaving the choice between them to the tile's controller.
// Parts added later draw over earlier ones, so the overlay dims the icon but not the frames, the
// check mark or the badge.
void BuildTileParts(ShopItemController& tile, const SkinEntry& skin) {
    engine::Object& root = tile.object();
    Icon(root, SkinIcon(skin), kCentre, Vector2(0.0f, 20.0f), Vector2(130.0f, 130.0f));
    engine::Image& overlay = Panel(root, "InactiveOverlay", kCentre, Vector2(0.0f), kTileSize, Color(0, 0, 0, 0.45f));
    // The overlay covers the whole tile, so it must let touches through to the button; the frames,
    // the check mark and the badge do the same.
    overlay.raycastTarget = false;
    tile.InactiveOverlay = &overlay.object();
    // Each pair joins a field of the tile with its frame colour, so one loop body builds both
    // frames and stores each in its own field. The frames are 12 units larger than the tile and
    // stick out by 6 on each side.
    for (auto [part, color] : {std::pair{&tile.PresentingActiveContainer, kGreen},
                               std::pair{&tile.PresentingInactiveContainer, Color::white}}) {
        engine::Image& frame = Panel(root, "Presenting", kCentre, Vector2(0.0f), kTileSize + Vector2(12.0f), color);
        frame.SetSprite(OutlineSprite());
        frame.raycastTarget = false;
        *part = &Hidden(frame.object());
    }
    engine::Image& check = Panel(root, "CurrentSkinCheck", Vector2(1.0f), Vector2(-30.0f), Vector2(56.0f), kGreen);
    check.SetSprite(DiscSprite());
    check.raycastTarget = false;
    BoldLabel(check.object(), "\xE2\x9C\x93", kCentre, Vector2(0.0f), 40);  // a check mark
    tile.CurrentSkinCheck = &Hidden(check.object());
    engine::Image& badge = Panel(root, "UnlockedSign", Vector2(0.0f, 1.0f), Vector2(50.0f, -24.0f),
                                 Vector2(100.0f, 44.0f), kRed);
    badge.raycastTarget = false;
    TranslatedBoldLabel(badge.object(), "new_badge", kCentre, Vector2(0.0f), 28);
    tile.unlockedSign = &Hidden(badge.object());

    // The price, achievement and reward wrappers all sit at the tile's lower edge and would
    // overlap if shown together. None of them is hidden here, unlike the frames, the check mark
    // and the badge.
    engine::Object& price = Empty(root, "PriceWrapper", Vector2(0.5f, 0.0f), Vector2(0.0f, 34.0f), Vector2(200, 50));
    Icon(price, CoinSprite(), kCentre, Vector2(-55.0f, 0.0f), Vector2(40.0f));
    tile.priceInCoins = &BoldLabel(price, "", kCentre, Vector2(20.0f, 0.0f), 34);
    tile.PriceWrapper = &price;
    engine::Object& achievement = Empty(root, "AchievementWrapper", Vector2(0.5f, 0.0f), Vector2(0.0f, 30.0f),
                                        Vector2(180, 30));
    tile.achievementProgress = &ProgressBar(achievement, Vector2(0.0f), Vector2(180.0f, 30.0f));
    tile.AchievementWrapper = &achievement;
    engine::Object& reward = Empty(root, "RewardWrapper", Vector2(0.5f, 0.0f), Vector2(0.0f, 32.0f), Vector2(200, 44));
    tile.rewardLabel = &BoldLabel(reward, "", kCentre, Vector2(0.0f), 26);
    tile.RewardWrapper = &reward;
}

void BuildTile(engine::Object& grid, int itemIndex, const SkinEntry& skin, Color tint) {
    engine::Button& button = StyledButton(grid, "", kCentre, Vector2(0.0f), kTileSize, tint);
    // The name carries the item's number, which is its place in the whole catalog and not its
    // place within the tab.
    button.object().SetName("Tile" + std::to_string(itemIndex));
    ButtonLabel(button).object().SetActive(false);
    auto* tile = button.object().AddComponent<ShopItemController>();
    tile->ItemIndex = itemIndex;
    tile->name = skin.nameKey;
    // The racers' skin list is indexed without a bounds check, so it must already hold a figure
    // for every catalog row, in the same order.
    tile->SkinPrefab = (*RacerSkins())[static_cast<std::size_t>(itemIndex)].SkinPrefab;
    tile->Image = SkinIcon(skin);
    BuildTileParts(*tile, skin);
    // The handler keeps a reference that can be tested, not a bare pointer, so a press after the
    // tile is gone does nothing.
    button.onClick.Add([tile = RefTo(*tile)] {
        if (ShopItemController* clicked = tile.get()) clicked->ClickItem();
    });
}

// One grid per tab, all in one place; the tab shows one of them.
void BuildTabs(ShopView& view) {
    engine::Object& root = view.object();
    // These arrays hold the addresses of the view's fields in tab order: normal, rare, epic. The
    // loop assigns through them, so their order has to match kTabKeys, kTabColors and the tab
    // numbers in the catalog.
    engine::Ref<engine::Object>* containers[] = {&view.normalItemContainer, &view.rareItemContainer,
                                                 &view.epicItemContainer};
    engine::Ref<ShopViewTabButton>* buttons[] = {&view.normalTabButton, &view.rareTabButton, &view.epicTabButton};
    for (int tab = 0; tab < 3; ++tab) {
        engine::Object& grid = Empty(root, kTabKeys[tab], kCentre, Vector2(0.0f, kGridY), kGridSize);
        auto* layout = grid.AddComponent<engine::GridLayoutGroup>();
        layout->SetCellSize(kTileSize);
        layout->SetSpacing(kTileSpacing);
        layout->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
        layout->SetConstraintCount(kTilesPerRow);
        layout->SetChildAlignment(engine::TextAnchor::UpperCenter);
        *containers[tab] = &grid;

        // Tabs 0, 1 and 2 land at x = -320, 0 and 320; with a width of 300 that leaves 20 between
        // neighbours.
        engine::Button& button = StyledButton(root, kTabKeys[tab], kCentre,
                                              Vector2(static_cast<float>(tab - 1) * 320.0f, kTabY),
                                              Vector2(300.0f, 100.0f), kTabColors[tab], 40);
        auto* tabButton = button.object().AddComponent<ShopViewTabButton>();
        engine::Image& selected = Panel(button.object(), "Selected", Vector2(0.5f, 0.0f), Vector2(0.0f, -14.0f),
                                        Vector2(240.0f, 12.0f), Color::white);
        selected.raycastTarget = false;
        tabButton->selectedImage = &selected.object();
        tabButton->label = &ButtonLabel(button);
        *buttons[tab] = tabButton;
        // The tab number is captured by value, so each button keeps its own number after the loop
        // has moved on.
        button.onClick.Add([view = RefTo(view), tab] {
            if (ShopView* shop = view.get()) shop->ChangeTab(tab);
        });
    }
    const auto& skins = SkinCatalog();
    // Runs after the tab loop because it needs the finished grids. Going through the catalog in
    // order also fixes the order of tiles inside each grid. The tab number is used as an index
    // unchecked, so a row's tab must be 0, 1 or 2.
    for (int item = 0; item < static_cast<int>(skins.size()); ++item) {
        const SkinEntry& skin = skins[static_cast<std::size_t>(item)];
        BuildTile(*containers[skin.tab]->get(), item, skin, kTabColors[skin.tab]);
    }
}

// Controls call the shop manager as it is when pressed.
void BindShop(engine::Button& button, void (ShopManager::*operation)()) {
    button.onClick.Add([operation] {
        // Looking the manager up on each press lets the view be built before the manager exists;
        // with no manager the press is ignored.
        if (ShopManager* shop = ShopManager::Instance()) (shop->*operation)();
    });
}

// All four shop actions are created at the same position and size, so they must be shown one at a
// time. Each starts hidden, and the returned object is what the view later switches on.
engine::Object& ShopAction(engine::Object& root, const std::string& key, Color color,
                           void (ShopManager::*operation)()) {
    engine::Button& button = StyledButton(root, key, kCentre, Vector2(0.0f, kActionY), kActionSize, color, 52);
    BindShop(button, operation);
    return Hidden(button.object());
}

void BuildActions(ShopView& view) {
    engine::Object& root = view.object();
    view.m_PlayButton = &ShopAction(root, "play", kGreen, &ShopManager::PlayBtnClick);
    engine::Object& buy = ShopAction(root, "buy", kGreen, &ShopManager::BuyBtnClick);
    // The true argument includes inactive objects, which is needed because ShopAction has already
    // hidden this button. The result is dereferenced at once, so the button must come with its
    // text.
    engine::Text& buyLabel = *buy.GetComponentInChildren<engine::Text>(true);
    // The label moves left of the centre to make room for the coin at 70 and the price at 160 on
    // the same button.
    buyLabel.rectTransform().SetAnchoredPosition(Vector2(-90.0f, 0.0f));
    Icon(buy, CoinSprite(), kCentre, Vector2(70.0f, 0.0f), Vector2(56.0f));
    view.m_BuyButtonPrice = {&BoldLabel(buy, "", kCentre, Vector2(160.0f, 0.0f), 48)};
    view.m_BuyButton = &buy;
    view.m_GetCoinsButton = &ShopAction(root, "get_coins", kOrange, &ShopManager::GetCoinsBtnClick);
    view.m_WatchRewardedVideoBtn =
        &ShopAction(root, "watch_video", kPurple, &ShopManager::WatchRewardedVideoBtnClick);

    engine::Image& message = Panel(root, "AchievementMessage", kCentre, Vector2(0.0f, -40.0f),
                                   Vector2(820.0f, 170.0f), kDarkPanel);
    view.m_AchievementPresentationTitle = {&BoldLabel(message.object(), "", kCentre, Vector2(0.0f, 45.0f), 40)};
    view.m_AchievementPresentationSlider = &ProgressBar(message.object(), Vector2(0.0f, -10.0f), Vector2(600, 40));
    view.m_AchievementPresentationStatusText = {&BoldLabel(message.object(), "", kCentre, Vector2(0.0f, -58.0f), 34)};
    view.m_AchievementMessageContainer = &Hidden(message.object());
}

// The stage far below the track: the container the shop fills, inside a holder the coins popup shrinks away,
// and the camera that films them into the texture the view shows.
void BuildPreview(ShopView& view) {
    // The stage is created without a parent, so it stands in the world and not under the canvas;
    // hiding or moving the view does not affect it.
    engine::Object* stage = engine::Object::Create("ShopPreviewStage");
    stage->transform().SetPosition(kPreviewStagePosition);
    engine::Object* holder = engine::Object::Create("PreviewHolder", stage);
    view.m_ContainerFor3D = engine::Object::Create("ContainerFor3D", holder);
    engine::Object* cameraObject = engine::Object::Create("ShopPreviewCamera", stage);
    cameraObject->transform().SetLocalPosition(kPreviewCameraPosition);
    cameraObject->transform().SetLocalEulerAngles(Vector3(kPreviewCameraPitch, 0.0f, 0.0f));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->fieldOfView = kPreviewFieldOfView;
    camera->farClipPlane = 20.0f;
    camera->depth = -10.0f;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    // The clear colour has zero alpha, so in the picture the area around the figure stays
    // see-through and the sun and the spot behind it remain visible.
    camera->backgroundColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
    camera->targetTexture = std::make_shared<engine::RenderTexture>(kPreviewTextureSide, kPreviewTextureSide);
    // The camera starts switched off, so the preview costs no rendering until someone enables it
    // through m_PreviewCamera.
    camera->SetEnabled(false);
    view.m_PreviewCamera = camera;

    engine::Object& root = view.object();
    // The sun and the spot are created before the picture so that they draw behind the figure. The
    // spot is the same disc squeezed to 420 by 90, an ellipse under the figure's feet.
    engine::Image& sun = Icon(root, DiscSprite(), kCentre, Vector2(0.0f, kPreviewY), kPreviewSize * 0.9f);
    sun.SetColor(Color(1.0f, 0.9f, 0.4f, 0.5f));
    view.m_ShopBuySunRotating = &Hidden(sun.object());
    engine::Image& spot = Icon(root, DiscSprite(), kCentre, Vector2(0.0f, kPreviewY - 250.0f), Vector2(420.0f, 90.0f));
    spot.SetColor(Color(1.0f, 1.0f, 1.0f, 0.25f));
    engine::RawImage& picture = engine::DefaultControls::CreateRawImage(root);
    Place(picture.rectTransform(), kCentre, Vector2(0.0f, kPreviewY)).SetSizeDelta(kPreviewSize);
    // Shows the very texture the camera renders into, so the picture follows the stage without any
    // copying. Replacing the camera's target later would leave this image on the old one.
    picture.SetTexture(camera->targetTexture->texture());
    picture.raycastTarget = false;
    // The glow is 40 units larger than an action button in both directions, leaving a rim of 20
    // around it. It has to be created before BuildActions runs, or it would cover the button.
    engine::Image& sparkle = Icon(root, DiscSprite(), kCentre, Vector2(0.0f, kActionY), kActionSize + Vector2(40.0f));
    sparkle.SetColor(Color(1.0f, 0.95f, 0.5f, 0.35f));
    view.m_BuyBtnParticles = &Hidden(sparkle.object());
}

void BuildHeader(ShopView& view) {
    engine::Object& root = view.object();
    TranslatedBoldLabel(root, "shop", kTop, Vector2(0.0f, -110.0f), kTitleFontSize);
    engine::Image& coins = Panel(root, "Coins", Vector2(1.0f), Vector2(-190.0f, -110.0f), Vector2(300, 100), kPanel);
    Icon(coins.object(), CoinSprite(), kCentre, Vector2(-100.0f, 0.0f), Vector2(64.0f));
    view.m_ShopCurrentCoins = &BoldLabel(coins.object(), "0", kCentre, Vector2(30.0f, 0.0f), 48);
    engine::Button& back = StyledButton(root, "back", Vector2(0.0f, 1.0f), Vector2(150.0f, -110.0f),
                                        Vector2(220.0f, 100.0f), kBlue, 40);
    BindShop(back, &ShopManager::closeShop);
    view.m_SkinNameText = {&BoldLabel(root, "", kCentre, Vector2(0.0f, 90.0f), 64)};
}

// Works like BindShop for the coins manager, but returns the button, so that it can be bound and
// stored in one expression.
engine::Button& Bound(engine::Button& button, void (BuyCoinsManager::*operation)()) {
    button.onClick.Add([operation] {
        if (BuyCoinsManager* coins = BuyCoinsManager::Instance()) (coins->*operation)();
    });
    return button;
}

// A hidden message strip. Both notices of the coins window use this one position, which overlaps
// the video button, and they are added after that button so that they draw over it.
engine::Object& Notice(engine::Object& parent, const std::string& name, const std::string& key, Color color) {
    engine::Image& panel = Panel(parent, name, kCentre, Vector2(0.0f, -40.0f), Vector2(700.0f, 140.0f), color);
    TranslatedBoldLabel(panel.object(), key, kCentre, Vector2(0.0f), 44);
    return Hidden(panel.object());
}

}  // namespace

// The order of these calls is the drawing order: the preview's backdrop and glow come first, then
// the header, the actions and the tabs on top of them.
void BuildShopView(engine::Object& canvas) {
    auto& view = ViewRoot<ShopView>(canvas, "ShopView", true);
    view.m_ShopCanvas = view.object().AddComponent<engine::Canvas>();
    BuildPreview(view);
    BuildHeader(view);
    BuildActions(view);
    BuildTabs(view);
}

void BuildBuyCoinView(engine::Object& canvas) {
    auto& view = ViewRoot<BuyCoinView>(canvas, "BuyCoinView", true);
    engine::Object& window = Panel(view.object(), "Window", kCentre, Vector2(0.0f, 60.0f), Vector2(820, 900), kPanel)
                                 .object();
    TranslatedBoldLabel(window, "coins", kTop, Vector2(0.0f, -80.0f), kTitleFontSize);
    Icon(window, CoinSprite(), kCentre, Vector2(-150.0f, 190.0f), Vector2(150.0f));
    view.m_CoinsAmount = &BoldLabel(window, "0", kCentre, Vector2(60.0f, 190.0f), 96);
    engine::Button& video = Bound(StyledButton(window, "watch_video", kCentre, Vector2(0.0f, -30.0f),
                                               Vector2(560.0f, 150.0f), kPurple, 48),
                                  &BuyCoinsManager::GetCoinsByVideo);
    // Shifts the caption left so that the coin at 150 and the amount at 225 fit beside it.
    ButtonLabel(video).rectTransform().SetAnchoredPosition(Vector2(-80.0f, 0.0f));
    Icon(video.object(), CoinSprite(), kCentre, Vector2(150.0f, 0.0f), Vector2(56.0f));
    view.m_CoinsAmountRV = &BoldLabel(video.object(), "", kCentre, Vector2(225.0f, 0.0f), 44);
    view.m_RvGetCoins = &video.object();
    view.m_CloseBtn = &Bound(StyledButton(window, "close", kCentre, Vector2(0.0f, -300.0f), Vector2(400, 120), kBlue),
                             &BuyCoinsManager::CloseBuyCoins);
    view.m_PleaseWaitContainer = &Notice(window, "PleaseWait", "please_wait", kDarkPanel);
    engine::Object& failed = Notice(window, "VideoFailed", "video_failed", kRed);
    view.m_PlayVideoFail = failed.AddComponent<DelayDisable>();
}

void BuildSkinUnlockPopup(engine::Object& canvas) {
    engine::Object& root = Stretched(engine::DefaultControls::CreateUIObject("SkinUnlockPopupView", &canvas));
    root.AddComponent<engine::Image>()->SetColor(kBackdrop);
    engine::Object& window = Panel(root, "Window", kCentre, Vector2(0.0f), Vector2(820, 640), kPanel).object();
    TranslatedBoldLabel(window, "skin_unlocked", kCentre, Vector2(0.0f, 180.0f), kTitleFontSize);
    // The component is added before the buttons because their handlers capture a reference to it.
    // Both handlers test that reference, so a press after the popup is destroyed has no effect.
    auto* popup = root.AddComponent<Pelmak::UI::SkinUnlockPopupView>();
    StyledButton(window, "go_to_shop", kCentre, Vector2(0.0f, -20.0f), Vector2(480, 130), kGreen)
        .onClick.Add([popup = RefTo(*popup)] {
            if (Pelmak::UI::SkinUnlockPopupView* shown = popup.get()) shown->OnButtonClick();
        });
    StyledButton(window, "close", kCentre, Vector2(0.0f, -200.0f), Vector2(360, 110), kBlue)
        .onClick.Add([popup = RefTo(*popup)] {
            if (Pelmak::UI::SkinUnlockPopupView* shown = popup.get()) shown->OnCloseButtonClick();
        });
}

// A banner at the top: the achievement reached and the skin it unlocked, growing open sideways.
void BuildAchievementView(engine::Object& canvas) {
    auto& view = ViewRoot<AchievementView>(canvas, "AchievementView", false);
    engine::Image& panel = Panel(view.object(), "UnlockedMessage", kTop, Vector2(0.0f, -330.0f),
                                 Vector2(940.0f, 230.0f), Color(kDarkPanel.r, kDarkPanel.g, kDarkPanel.b, 1.0f));
    // The banner is for display only, so it lets touches through to whatever lies beneath it.
    panel.raycastTarget = false;
    view.m_UnlockedMessageContainer = &panel.rectTransform();
    engine::Image& ring = Icon(panel.object(), DiscSprite(), kCentre, Vector2(-340.0f, 0.0f), Vector2(180.0f));
    ring.SetColor(kGold);
    // Created without a sprite, since the skin is known only when an achievement is reached. At
    // 150 across inside a disc of 180, it leaves a gold rim of 15.
    view.m_UnlockedSkinImage = &Icon(ring.object(), nullptr, kCentre, Vector2(0.0f), Vector2(150.0f));
    TranslatedBoldLabel(panel.object(), "achievement_unlocked", kCentre, Vector2(90.0f, 70.0f), 36);
    view.m_UnlockedAchievementName = &BoldLabel(panel.object(), "", kCentre, Vector2(90.0f, 10.0f), 40);
    view.m_UnlockedSkinName = &BoldLabel(panel.object(), "", kCentre, Vector2(90.0f, -60.0f), 52);
    view.m_UnlockedSkinName->SetColor(kGold);
}

}  // namespace content
