/*
 * Puts up the canvas and the event system, then has each view built under that canvas. The failure
 * and loading views are laid out here and the rest by their own builders. The main menu's root is
 * kept because the live-ops views need it as well as the canvas. All this runs before the
 * GameManager is created, so buttons are bound to its member functions and not to an instance.
 */
#include "content/game_views.h"

#include <string>

#include "content/end_level_chest.h"
#include "content/level_map_views.h"
#include "content/environment_map_layout.h"
#include "content/liveops_views.h"
#include "content/marketing_views.h"
#include "content/menu_views.h"
#include "content/score_views.h"
#include "content/shop_views.h"
#include "content/view_builders.h"
#include "content/wheel_views.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "flow/coordinator/game_manager.h"
#include "flow/translator.h"
#include "screens/failure_view.h"
#include "screens/loading_view.h"
#include "screens/map_view.h"

namespace content {

namespace {

using engine::Vector2;
using namespace view_builders;

void BuildFailureView(engine::Object& canvas) {
    auto& view = ViewRoot<FailureView>(canvas, "FailureView", true);
    engine::Object& root = view.object();
    // The view's accessors return references, so assigning through them stores the control in the
    // view. The text starts empty and has to be filled in when the view is used.
    view.GameOverPercentText() = &Label(root, "", Vector2(0.5f), Vector2(0.0f, 400.0f), kTitleFontSize);
    view.GameOverKillsAmount() = &Label(root, "0", Vector2(0.5f), Vector2(0.0f, 250.0f));
    engine::Button& revive =
        ButtonAt(root, "revive", Vector2(0.5f), Vector2(0.0f, -50.0f), &GameManager::ReviveRequested);
    // The button starts hidden, and the loading image made below is its child, so the two appear
    // together.
    view.ReviveBtn() = &Hidden(revive.object());
    engine::Image& loading = engine::DefaultControls::CreateImage(revive.object());
    Place(loading.rectTransform(), Vector2(0.0f, 0.5f), Vector2(-70.0f, 0.0f));
    // A filled image can show just a share of itself, which lets it display progress. It is placed
    // 70 units left of the button's left edge.
    loading.SetType(engine::Image::Type::Filled);
    view.ReviveLoading() = &loading;
    // The button's object is renamed to the shared constant, so autoplay and this layout must go
    // on using the same one.
    ButtonAt(root, "no_thanks", Vector2(0.5f), Vector2(0.0f, -300.0f), &GameManager::OnExitFromFailureClick)
        .object()
        .SetName(kNoThanksName);
}

void BuildLoadingView(engine::Object& canvas) {
    auto& view = ViewRoot<LoadingView>(canvas, "LoadingView", true);
    TranslatedLabel(view.object(), "loading", Vector2(0.5f), Vector2(0.0f));
}

}  // namespace

void BuildGameViews() {
    engine::Object& canvas = engine::DefaultControls::CreateCanvas("Canvas").object();
    // The exit dialog and the cross promotion are built after this and rely on the same event
    // system.
    engine::DefaultControls::CreateEventSystem();
    BuildLoadingView(canvas);
    engine::Object& menu = BuildMainMenu(canvas);
    BuildGameView(canvas);
    BuildNotificationView(canvas);
    BuildFailureView(canvas);
    BuildSuccessView(canvas);
    BuildTargetSuccessView(canvas);
    BuildEndLevelChest(canvas);
    BuildBonusModeSuccessView(canvas);
    BuildShopView(canvas);
    // The map's root is made right here, and BuildEnvironmentMap only receives its object to lay
    // out the contents.
    BuildEnvironmentMap(ViewRoot<MapView>(canvas, "MapView", true).object());
    BuildNewLevelMapView(canvas);
    BuildBuyCoinView(canvas);
    BuildWheelOfFortuneView(canvas);
    BuildLiveopsViews(canvas, menu);
    BuildSkinUnlockPopup(canvas);
    BuildAchievementView(canvas);
    BuildMarketingView(canvas);
}

}  // namespace content
