/*
 * Builds two separate canvases, one for the exit dialog and one for the cross-promotion button.
 * Each builder puts the edition's component on the canvas object itself, hangs the widgets below
 * it and returns the component to the caller.
 */
#include "content/edition_layouts.h"

#include "content/overlay_widgets.h"
#include "edition/exit_win.h"
#include "edition/my_hutui.h"
#include "engine/platform/cross_promo_item_view.h"
#include "engine/ui/canvas.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/rect_transform.h"

namespace content {

namespace {

constexpr int kExitDialogSortingOrder = 900;  // above every screen of the game
constexpr int kCrossPromoSortingOrder = 50;
constexpr engine::Color kDimColor{0.0f, 0.0f, 0.0f, 0.6f};
constexpr engine::Color kTitleColor{0.15f, 0.2f, 0.3f, 1.0f};
constexpr engine::Vector2 kDialogSize{860.0f, 520.0f};
constexpr engine::Vector2 kYesPosition{-200.0f, -140.0f};
constexpr engine::Vector2 kNoPosition{200.0f, -140.0f};
constexpr engine::Vector2 kCrossPromoSize{240.0f, 240.0f};
constexpr engine::Vector2 kCrossPromoPosition{-150.0f, 420.0f};  // from the top-right corner

}  // namespace

ExitWin& BuildExitDialog() {
    engine::Canvas& canvas = engine::DefaultControls::CreateCanvas("ExitWin");
    // At 900 the dialog draws below the desktop leaderboard (950) and the desktop ads (1000), so
    // either covers it when both are up.
    canvas.sortingOrder = kExitDialogSortingOrder;
    auto* exitWin = canvas.object().AddComponent<ExitWin>();

    engine::Image& panel = OverlayWidgets::FullScreenPanel(canvas.object(), "Panel", kDimColor);
    engine::Image& box = OverlayWidgets::CentredBox(panel.object(), "Dialog", kDialogSize);
    engine::Text& title = OverlayWidgets::Label(box.object(), "确定要退出游戏吗？", 56, kTitleColor);
    // Raising the label's bottom edge by 160 units keeps the question in the upper part of the
    // box, clear of the two answers at y = -140.
    title.rectTransform().SetOffsetMin({0.0f, 160.0f});
    exitWin->panel = &panel.object();
    // The component gets only references to its buttons; no click handler is added to either
    // answer here.
    exitWin->btnYes = &OverlayWidgets::Button(box.object(), "退出", kYesPosition);
    exitWin->btnNo = &OverlayWidgets::Button(box.object(), "继续游戏", kNoPosition);
    return *exitWin;
}

MyHutui& BuildCrossPromo() {
    engine::Canvas& canvas = engine::DefaultControls::CreateCanvas("MyHutui");
    canvas.sortingOrder = kCrossPromoSortingOrder;
    auto* hutui = canvas.object().AddComponent<MyHutui>();

    engine::Button& button = OverlayWidgets::Button(canvas.object(), "更多游戏", kCrossPromoPosition);
    engine::RectTransform& rect = engine::RectTransform::On(button.object());
    rect.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta(kCrossPromoSize);
    rect.SetAnchoredPosition(kCrossPromoPosition);
    const engine::Ref<engine::CrossPromoItemView> item = button.object().AddComponent<engine::CrossPromoItemView>();
    // The handler keeps its own Ref to the item and tests it on each click, so nothing opens once
    // the item is gone.
    button.onClick.Add([item] {
        if (item) item->Open();
    });
    return *hutui;
}

}  // namespace content
