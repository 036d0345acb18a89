#include "content/game_views.h"

#include <string>

#include "content/level_map_views.h"
#include "content/liveops_views.h"
#include "content/score_views.h"
#include "content/totalizer_views.h"
#include "content/view_builders.h"
#include "content/wheel_views.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "flow/coordinator/game_manager.h"
#include "flow/translator.h"
#include "screens/buy_coin_view.h"
#include "screens/failure_view.h"
#include "screens/loading_view.h"
#include "screens/main_menu_view.h"
#include "screens/map_view.h"
#include "screens/news_ticker.h"
#include "screens/shop_view.h"

namespace content {

namespace {

using engine::Vector2;
using namespace view_builders;

constexpr engine::Color kTickerColor{0.1f, 0.55f, 0.85f, 1.0f};
constexpr Vector2 kTickerSize{1080.0f, 160.0f};
constexpr float kTickerHeightFromBottom = 260.0f;
constexpr Vector2 kTapticLinesSize{240.0f, 8.0f};

// The start control: a line of news scrolling under a mask; a tap anywhere on the strip starts the race. The
// line is anchored at the strip's left edge, as the ticker's wrap-around expects.
void BuildNewsTicker(engine::Object& menu) {
    engine::RectTransform& strip = Place(engine::DefaultControls::CreateUIObject("NewsTicker", &menu),
                                         Vector2(0.5f, 0.0f), Vector2(0.0f, kTickerHeightFromBottom));
    strip.SetSizeDelta(kTickerSize);
    strip.object().AddComponent<engine::Image>()->SetColor(kTickerColor);
    strip.object().AddComponent<engine::RectMask2D>();
    auto* ticker = strip.object().AddComponent<Kestrune::UI::View::NewsTicker>();
    engine::Text& line = TranslatedLabel(strip.object(), "tap_to_start", Vector2(0.0f, 0.5f), Vector2(0.0f));
    line.rectTransform().SetPivot(Vector2(0.0f, 0.5f));
    line.rectTransform().SetSizeDelta(Vector2(kTickerSize.x, kTickerSize.y));
    line.SetFontSize(kTitleFontSize);
    ticker->m_Content = &line.rectTransform();
    ticker->onTap.Add([] {
        if (GameManager* coordinator = GameManager::Instance()) coordinator->GameStartBtn();
    });
}

engine::Object& BuildMainMenu(engine::Object& canvas) {
    auto& menu = ViewRoot<MainMenuView>(canvas, "MainMenuView", false);
    engine::Object& root = menu.object();
    menu.m_RaceNumText = &Label(root, "", Vector2(0.5f, 1.0f), Vector2(0.0f, -220.0f), kTitleFontSize);
    menu.m_CoinsText = &Label(root, "0", Vector2(1.0f, 1.0f), Vector2(-160.0f, -90.0f));
    engine::InputField& nickname = engine::DefaultControls::CreateInputField(root, "");
    Place(engine::RectTransform::On(nickname.object()), Vector2(0.5f, 1.0f), Vector2(0.0f, -360.0f));
    menu.m_InputField = &nickname;
    ButtonAt(root, "shop", Vector2(0.0f, 0.0f), Vector2(200.0f, 520.0f), &GameManager::OpenShop);
    ButtonAt(root, "map", Vector2(1.0f, 0.0f), Vector2(-200.0f, 520.0f), &GameManager::OpenMap);
    ButtonAt(root, "coins", Vector2(1.0f, 1.0f), Vector2(-160.0f, -190.0f), &GameManager::OpenBuyCoins);
    engine::Button& taptic = ButtonAt(root, "vibration", Vector2(0.0f, 1.0f), Vector2(200.0f, -90.0f),
                                      &GameManager::ToggleTaptic);
    // A bar under the label: lit while haptics are on.
    engine::Image& tapticLines = engine::DefaultControls::CreateImage(taptic.object());
    Place(tapticLines.rectTransform(), Vector2(0.5f, 0.0f), Vector2(0.0f, 12.0f)).SetSizeDelta(kTapticLinesSize);
    tapticLines.SetColor(kTickerColor);
    tapticLines.raycastTarget = false;
    menu.m_TapticLines = &tapticLines.object();
    menu.m_MarketingButton = &Hidden(engine::DefaultControls::CreateButton(root, "Marketing").object());
    menu.m_RVBoostButton = &Hidden(engine::DefaultControls::CreateButton(root, "Boost").object());
    BuildNewsTicker(root);
    BuildWheelOfFortuneButton(root);
    menu.totalizer = &BuildTotalizer(root, menu.m_CoinsText->rectTransform());
    return root;
}

void BuildFailureView(engine::Object& canvas) {
    auto& view = ViewRoot<FailureView>(canvas, "FailureView", true);
    engine::Object& root = view.object();
    view.GameOverPercentText() = &Label(root, "", Vector2(0.5f), Vector2(0.0f, 400.0f), kTitleFontSize);
    view.GameOverKillsAmount() = &Label(root, "0", Vector2(0.5f), Vector2(0.0f, 250.0f));
    engine::Button& revive =
        ButtonAt(root, "revive", Vector2(0.5f), Vector2(0.0f, -50.0f), &GameManager::ReviveRequested);
    view.ReviveBtn() = &Hidden(revive.object());
    engine::Image& loading = engine::DefaultControls::CreateImage(revive.object());
    Place(loading.rectTransform(), Vector2(0.0f, 0.5f), Vector2(-70.0f, 0.0f));
    loading.SetType(engine::Image::Type::Filled);
    view.ReviveLoading() = &loading;
    ButtonAt(root, "no_thanks", Vector2(0.5f), Vector2(0.0f, -300.0f), &GameManager::OnExitFromFailureClick);
}

void BuildLoadingView(engine::Object& canvas) {
    auto& view = ViewRoot<LoadingView>(canvas, "LoadingView", true);
    TranslatedLabel(view.object(), "loading", Vector2(0.5f), Vector2(0.0f));
}

// The shop renders on a canvas of its own, which the coordinator switches to camera space while it is open.
void BuildShopView(engine::Object& canvas) {
    auto& view = ViewRoot<ShopView>(canvas, "ShopView", true);
    view.m_ShopCanvas = view.object().AddComponent<engine::Canvas>();
    ButtonAt(view.object(), "close", Vector2(0.5f, 0.0f), Vector2(0.0f, 200.0f), &GameManager::CloseShop);
}

// A screen reached from the menu, with the control that leaves it.
template <typename TView>
void BuildClosableView(engine::Object& canvas, const std::string& name, Operation close) {
    auto& view = ViewRoot<TView>(canvas, name, true);
    ButtonAt(view.object(), "close", Vector2(0.5f, 0.0f), Vector2(0.0f, 200.0f), close);
}

}  // namespace

void BuildGameViews() {
    engine::Object& canvas = engine::DefaultControls::CreateCanvas("Canvas").object();
    engine::DefaultControls::CreateEventSystem();
    BuildLoadingView(canvas);
    engine::Object& menu = BuildMainMenu(canvas);
    BuildGameView(canvas);
    BuildNotificationView(canvas);
    BuildFailureView(canvas);
    BuildSuccessView(canvas);
    BuildBonusModeSuccessView(canvas);
    BuildShopView(canvas);
    BuildClosableView<MapView>(canvas, "MapView", &GameManager::CloseMap);
    BuildNewLevelMapView(canvas);
    BuildClosableView<BuyCoinView>(canvas, "BuyCoinView", &GameManager::BuyCoinsClosed);
    BuildWheelOfFortuneView(canvas);
    BuildLiveopsViews(canvas, menu);
}

}  // namespace content
