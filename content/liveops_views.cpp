/*
 * Builds the object trees of the ticket counter, the ticket popup, the daily reward calendar and
 * the chest panel, and hands their parts to the view components through public fields. What to
 * show is left to those views, so many texts and icons start empty. Buttons reach the views
 * through references to them. Parts that a view creates itself, such as day cells, coin counters
 * and keys, are passed as prefabs with a builder function, while the chests are built in place.
 * The small pictures are painted by formula from pixel coordinates.
 */
#include "content/liveops_views.h"

#include <cmath>
#include <string>

#include "content/coin_sprite.h"
#include "content/liveops_views_parts.h"
#include "content/painted_sprites.h"
#include "engine/core/object.h"
#include "engine/render/texture2d.h"
#include "engine/ui/button.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "liveops/chest/chest_panel_view.h"
#include "liveops/daily_reward/daily_reward_popup_view.h"
#include "liveops/tickets/ticket_popup_view.h"
#include "liveops/tickets/ticket_view.h"

namespace content {

namespace {

using namespace liveops_views;

constexpr Color kCollected{0.1f, 0.1f, 0.1f, 0.55f};
constexpr Color kSelected{1.0f, 0.85f, 0.2f, 1.0f};
constexpr int kChestButtons = 6;
constexpr int kCalendarDays = 7;

constexpr Color32 kNone(0, 0, 0, 0);

// A ring with a stem and two teeth.
engine::SpritePtr KeySprite() {
    return PaintedSprite(64, [](float x, float y) {
        const Color32 gold(255, 215, 90, 255);
        // The ring spans y from 0 to 0.9 around a hole of radius 0.22, and the stem starts where
        // the ring ends, just below 0. The teeth begin at x = 0.1, the stem's right edge, so they
        // join it.
        const float ring = std::hypot(x, y - 0.45f);
        if (ring < 0.45f && ring > 0.22f) return gold;
        const bool stem = std::abs(x) < 0.1f && y < 0.0f && y > -0.95f;
        const bool teeth = x >= 0.1f && x < 0.4f && ((y < -0.55f && y > -0.7f) || (y < -0.8f && y > -0.95f));
        return stem || teeth ? gold : kNone;
    });
}

// A wooden box with a darker lid band and a gold lock.
engine::SpritePtr ChestSprite() {
    return PaintedSprite(64, [](float x, float y) {
        if (std::abs(x) > 0.92f || std::abs(y) > 0.75f) return kNone;
        // The lock overlaps the dark band around y = 0.05, so it is tested first; otherwise the
        // band would cut through it.
        if (std::abs(x) < 0.14f && std::abs(y - 0.05f) < 0.18f) return Color32(255, 210, 70, 255);
        if (std::abs(y - 0.05f) < 0.07f || std::abs(x) > 0.82f) return Color32(110, 60, 25, 255);
        return Color32(165, 95, 40, 255);
    });
}

// An admission ticket: an orange stub with a round notch in each short side, a dashed tear line and a star.
engine::SpritePtr TicketSprite() {
    return PaintedSprite(64, [](float x, float y) {
        const Color32 paper(255, 150, 40, 255);
        const Color32 ink(255, 240, 200, 255);
        if (std::abs(x) > 0.95f || std::abs(y) > 0.6f) return kNone;
        // Taking the absolute value of x mirrors the test, so one circle cuts the notch in both
        // short sides.
        if (std::hypot(std::abs(x) - 0.95f, y) < 0.22f) return kNone;
        // The bounds test above keeps y + 0.6 from going negative, which fmod would not wrap as
        // wanted. Each period of 0.24 has 0.14 of ink and 0.10 of gap: y = -0.5 gives 0.1 and is
        // inked, y = -0.4 gives 0.2 and is not.
        const bool tearLine = std::abs(x - 0.45f) < 0.04f && std::fmod(y + 0.6f, 0.24f) < 0.14f;
        const float angle = std::atan2(y, x + 0.2f);
        // The radius swings between 0.06 and 0.30 five times around the centre at x = -0.2, which
        // makes five points. One points right and ends at x = 0.1, well short of the tear line at
        // 0.45.
        const float star = 0.18f + 0.12f * std::cos(5.0f * angle);
        const bool starInk = std::hypot(x + 0.2f, y) < star;
        return tearLine || starInk ? ink : paper;
    });
}

void BuildTicketCounter(engine::Object& menu) {
    engine::RectTransform& holder = DefaultControls::CreateUIObject("TicketView", &menu);
    holder.SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
    Place(holder, Vector2(200.0f, -250.0f), Vector2(320.0f, 140.0f));
    // The view sits on the outer holder and the visible parts in this inner box, so the box can be
    // hidden without switching off the view's own object.
    engine::Image& frame = Box(holder.object(), "Container", Vector2(0.0f), Vector2(320.0f, 140.0f), kPopupColor);
    auto* view = holder.object().AddComponent<Pelmak::Tickets::TicketView>();
    Icon(frame.object(), TicketSprite(), Vector2(-110.0f, 20.0f), 80.0f);
    view->container = &frame.object();
    view->ticketCountText = &Label(frame.object(), "0", Vector2(-20.0f, 20.0f), 56);
    view->ticketCountText->rectTransform().SetSizeDelta(Vector2(120.0f, 80.0f));
    view->timeText = &Label(frame.object(), "", Vector2(0.0f, -40.0f), 30);
    engine::Button& video = ButtonOn(frame.object(), "+1", Vector2(110.0f, 20.0f), engine::Ref(view),
                                     &Pelmak::Tickets::TicketView::OnRVButtonClick, menu_style::kGreen);
    engine::RectTransform::On(video.object()).SetSizeDelta(Vector2(90.0f, 80.0f));
    // The button was just narrowed to 90, so its label may run past its own box instead of
    // wrapping.
    menu_style::ButtonLabel(video).SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    view->rVButton = &video.object();
}

void BuildTicketPopup(engine::Object& canvas) {
    auto [popup, window] = Popup<Pelmak::Tickets::TicketPopupView>(canvas, "TicketPopupView", Vector2(800.0f, 600.0f));
    Translated(Label(*window, "", Vector2(0.0f, 190.0f), kTitleSize), "no_tickets");
    Icon(*window, TicketSprite(), Vector2(0.0f, 40.0f), 160.0f);
    // The caption starts blank and its Text goes to the view, unlike the close button below, whose
    // caption has a fixed translation key.
    engine::Button& video = ButtonOn(*window, "", Vector2(0.0f, -120.0f), engine::Ref(popup),
                                     &Pelmak::Tickets::TicketPopupView::OnButtonClick, menu_style::kPurple);
    popup->button = &video;
    popup->buttonText = video.object().GetComponentInChildren<engine::Text>();
    Translated(*ButtonOn(*window, "", Vector2(0.0f, -240.0f), engine::Ref(popup),
                         &Pelmak::Tickets::TicketPopupView::OnCloseButtonClick)
                    .object()
                    .GetComponentInChildren<engine::Text>(),
               "close");
}

// One calendar day: the number, coins with their amount or a skin's icon, and the two marks over them.
engine::Object* BuildDayCell() {
    using Pelmak::DailyReward::DailyRewardItemView;
    // Built without a parent because it serves as a prefab's root. It sets no size of its own: the
    // calendar's grid gives each cell 200 by 250, and the offsets below are chosen for that.
    engine::Object& cell = DefaultControls::CreateUIObject("Day", nullptr).object();
    cell.AddComponent<engine::Image>()->SetColor(kCellColor);
    auto* view = cell.AddComponent<DailyRewardItemView>();
    view->dayText = &Label(cell, "", Vector2(0.0f, 75.0f), 34);
    view->dayCaptionText = &Translated(Label(cell, "", Vector2(0.0f, 110.0f), 24), "day");
    engine::Object& coins = DefaultControls::CreateUIObject("Consumable", &cell).object();
    // The coins and the skin take up the same middle of the cell, so each has its own parent
    // object that can be switched on or off as a whole.
    view->consumableOption = &coins;
    view->consumableSprite = &Icon(coins, nullptr, Vector2(0.0f, 5.0f), 80.0f);
    view->consumableAmountText = &Label(coins, "", Vector2(0.0f, -70.0f), 34);
    engine::Object& skin = DefaultControls::CreateUIObject("NoConsumable", &cell).object();
    view->noConsumableOption = &skin;
    view->noConsumableSprite = &Icon(skin, nullptr, Vector2(0.0f, -10.0f), 120.0f);
    engine::Image& collected = Box(cell, "Collected", Vector2(0.0f), Vector2(200.0f, 240.0f), kCollected);
    Translated(Label(collected.object(), "", Vector2(0.0f), 30), "collected");
    view->collectedOverlay = &collected.object();
    // The bar spans y from -123 to -113, just inside the cell's lower edge at -125.
    engine::Image& selected = Box(cell, "Selected", Vector2(0.0f, -118.0f), Vector2(200.0f, 10.0f), kSelected);
    view->selectedFrame = &selected.object();
    return &cell;
}

void BuildDailyRewardPopup(engine::Object& canvas) {
    using Pelmak::DailyReward::DailyRewardPopupView;
    auto [popup, window] = Popup<DailyRewardPopupView>(canvas, "DailyRewardPopupView", Vector2(980.0f, 1000.0f));
    popup->popupCanvas = window;
    popup->currencySprite = CoinSprite();
    Translated(Label(*window, "", Vector2(0.0f, 420.0f), kTitleSize), "daily_reward");
    engine::RectTransform& viewport = DefaultControls::CreateUIObject("Days", window);
    Place(viewport, Vector2(0.0f, 60.0f), Vector2(900.0f, 560.0f));
    auto* grid = viewport.object().AddComponent<engine::GridLayoutGroup>();
    // Four cells and three gaps take 4 * 200 + 3 * 20 = 860 of the 900 width, so a fifth cell
    // wraps. Two rows take 520 of the 560 height, which leaves room for eight cells.
    grid->SetCellSize(Vector2(200.0f, 250.0f));
    grid->SetSpacing(Vector2(20.0f));
    grid->SetChildAlignment(engine::TextAnchor::UpperCenter);
    popup->rewardItemViewport = &viewport;
    popup->rewardItemTemplate = engine::Prefab("DailyRewardItemView", BuildDayCell);
    const engine::Ref<DailyRewardPopupView> target = popup;
    engine::Button& collect =
        ButtonOn(*window, "", Vector2(-210.0f, -370.0f), target, &DailyRewardPopupView::OnCollectButtonClicked,
                 menu_style::kGreen);
    popup->collectButton = &collect;
    popup->collectText = &Translated(*collect.object().GetComponentInChildren<engine::Text>(), "collect");
    engine::Button& video =
        ButtonOn(*window, "", Vector2(210.0f, -370.0f), target, &DailyRewardPopupView::OnCollectRVButtonClicked,
                 menu_style::kPurple);
    popup->collectRVButton = &video;
    popup->collectRVText = video.object().GetComponentInChildren<engine::Text>();
}

// One chest button: the closed chest until opened, then the prize.
Pelmak::Chest::ChestItemView& BuildChestButton(engine::Object& window, Vector2 position,
                                               const engine::SpritePtr& chest) {
    engine::Button& button = DefaultControls::CreateButton(window, "");
    button.object().SetName("Chest");
    Place(engine::RectTransform::On(button.object()), position, Vector2(240.0f, 220.0f));
    if (auto* face = button.object().GetComponent<engine::Image>()) {
        face->SetSprite(menu_style::PanelSprite());
        // Slicing keeps the panel's corners in shape when it is stretched to the button's size.
        face->SetType(engine::Image::Type::Sliced);
        face->SetColor(kCellColor);
    }
    auto* view = button.object().AddComponent<Pelmak::Chest::ChestItemView>();
    view->button = &button;
    // The closed chest, the small icon with its text and the big icon lie over one another in the
    // same spot; they are separate states of one button, and the view is given each of them to
    // switch.
    view->closedChest = &Icon(button.object(), chest, Vector2(0.0f), 170.0f).object();
    view->rewardIconImage = &Icon(button.object(), nullptr, Vector2(0.0f, 25.0f), 100.0f);
    view->rewardText = &Label(button.object(), "", Vector2(0.0f, -65.0f), 40);
    view->rewardIconBigImage = &Icon(button.object(), nullptr, Vector2(0.0f), 180.0f);
    engine::Ref<Pelmak::Chest::ChestItemView> target = view;
    // The click holds a reference and looks the view up each time, so nothing happens if it no
    // longer resolves.
    button.onClick.Add([target] {
        if (auto* shown = target.get()) shown->OnButtonClick();
    });
    return *view;
}

engine::Object* BuildCoinCounter() {
    engine::Object& counter = DefaultControls::CreateUIObject("Counter", nullptr).object();
    engine::RectTransform::On(counter).SetSizeDelta(Vector2(260.0f, 90.0f));
    counter.AddComponent<engine::Image>()->SetColor(kCellColor);
    auto* view = counter.AddComponent<Pelmak::Chest::ChestCurrencyView>();
    view->iconImage = &Icon(counter, nullptr, Vector2(-85.0f, 0.0f), 70.0f);
    view->amountText = &Label(counter, "0", Vector2(30.0f, 0.0f), 44);
    view->amountText->rectTransform().SetSizeDelta(Vector2(170.0f, 80.0f));
    return &counter;
}

void BuildChestPanel(engine::Object& canvas) {
    using Pelmak::Chest::ChestPanelView;
    auto [panel, window] = Popup<ChestPanelView>(canvas, "ChestPanelView", Vector2(960.0f, 1300.0f));
    const engine::SpritePtr chest = ChestSprite();
    const engine::SpritePtr key = KeySprite();
    panel->currencyChestSprite = CoinSprite();
    panel->currencyCollectSprite = panel->currencyChestSprite;
    engine::Image& top = Box(*window, "TopPrize", Vector2(-250.0f, 480.0f), Vector2(220.0f), kCellColor);
    panel->topPrize = &top.object();
    panel->topImage = &Icon(top.object(), nullptr, Vector2(0.0f), 180.0f);
    engine::RectTransform& counters = DefaultControls::CreateUIObject("Counters", window);
    Place(counters, Vector2(200.0f, 480.0f), Vector2(400.0f, 100.0f));
    panel->counterParent = &counters.object();
    panel->counterTemplate = engine::Prefab("ChestCurrencyView", BuildCoinCounter);
    for (int i = 0; i < kChestButtons; ++i) {
        // The remainder picks the column and the whole division the row: i = 4 gives column 1 and
        // row 1, so x = 0 and y = -60. Buttons 240 wide and 220 high leave gaps of 40 both ways.
        const Vector2 position(-280.0f + 280.0f * (i % 3), 200.0f - 260.0f * (i / 3));
        panel->chestItemViews.push_back(&BuildChestButton(*window, position, chest));
    }
    engine::RectTransform& keys = DefaultControls::CreateUIObject("KeyRow", window);
    Place(keys, Vector2(0.0f, -400.0f), Vector2(600.0f, 100.0f));
    auto* row = keys.object().AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(10.0f);
    row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // Without this the row would spread the keys over its whole width instead of keeping them
    // together in the middle.
    row->SetChildForceExpandWidth(false);
    panel->keyRow = &keys.object();
    // The sprite is captured by value because the builder can run after this function has
    // returned, when a reference to the local would dangle.
    panel->keyTemplate = engine::Prefab("Key", [key] {
        engine::RectTransform& icon = DefaultControls::CreateUIObject("Key", nullptr);
        icon.SetSizeDelta(Vector2(80.0f));
        icon.object().AddComponent<engine::Image>()->SetSprite(key);
        return &icon.object();
    });
    panel->keyText = &Translated(Label(*window, "", Vector2(0.0f, -500.0f), 40), "open_chests").object();
    const engine::Ref<ChestPanelView> target = panel;
    // Centred on the same point as the key row, so the two would overlap if shown together; the
    // view gets both objects and can swap them.
    engine::Button& video =
        ButtonOn(*window, "+3", Vector2(0.0f, -400.0f), target, &ChestPanelView::OnRVButtonClick, menu_style::kPurple);
    Icon(video.object(), key, Vector2(-120.0f, 0.0f), 70.0f);
    panel->rvButton = &video.object();
    engine::Button& close = ButtonOn(*window, "", Vector2(0.0f, -540.0f), target, &ChestPanelView::OnCloseButtonClick);
    Translated(*close.object().GetComponentInChildren<engine::Text>(), "close");
    panel->closeButton = &close.object();
    // Over everything else, so the coins fly above the chests and the counter.
    auto* burst = Stretched(DefaultControls::CreateUIObject("CoinBurst", window).object())
                      .AddComponent<Pelmak::UI::PonCurrencyExplosion>();
    burst->size = 26.0f;
    // The burst covers the whole window and lies on top, so it must ignore clicks or the chests
    // and buttons below would get none.
    burst->raycastTarget = false;
    burst->collectInterval = 0.03f;
    panel->currencyExplosion = burst;
}

}  // namespace

// The popups share one canvas, where later siblings draw over earlier ones, so the order of these
// calls also decides which one covers another if two are open.
void BuildLiveopsViews(engine::Object& canvas, engine::Object& menu) {
    BuildTicketCounter(menu);
    BuildTicketPopup(canvas);
    BuildDailyRewardPopup(canvas);
    BuildChestPanel(canvas);
    BuildNewsfeedViews(canvas, menu);
}

}  // namespace content
