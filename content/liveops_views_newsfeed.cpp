/*
 * Lays out the newsfeed's two pieces of UI: a popup under the canvas and a button under the menu
 * that opens it. The views receive raw pointers to the controls made here, while press handlers
 * hold weak references and do nothing once their view is gone. One badge sprite is painted per
 * build and shared by the rows and the menu button. The popup has to be built first, because the
 * button's component and the menu view both store its address.
 */
#include <cmath>

#include "content/liveops_views.h"
#include "content/liveops_views_parts.h"
#include "content/painted_sprites.h"
#include "engine/core/object.h"
#include "engine/ui/vertical_layout_group.h"
#include "liveops/Newsfeed/list_item_newsfeeed_thumb_view.h"
#include "liveops/Newsfeed/news_menu_button.h"
#include "liveops/Newsfeed/news_popup_view.h"
#include "screens/main_menu_view.h"
#include "uikit/pon_pulse.h"

namespace content {

namespace {

using namespace liveops_views;
using Pelmak::Newsfeed::UI::View::ListItemNewsfeeedThumbView;
using Pelmak::Newsfeed::UI::View::NewsMenuButton;
using Pelmak::Newsfeed::UI::View::NewsPopupView;

// Colours and sizes shared by the row and the popup; the width of kRowSize also sets the width of
// the column that holds the rows.
constexpr Color kRowColor{0.16f, 0.36f, 0.66f, 1.0f};
constexpr Color kImageFrame{0.03f, 0.1f, 0.22f, 1.0f};
constexpr Vector2 kRowSize{400.0f, 150.0f};
constexpr float kThumbSide = 120.0f;

engine::SpritePtr BadgeSprite() {
    // A hard-edged disc: a point closer than 0.95 to the origin is opaque red, and the rest is
    // fully transparent, with no blended rim.
    return PaintedSprite(48, [](float x, float y) {
        return std::hypot(x, y) < 0.95f ? Color32(230, 40, 40, 255) : Color32(0, 0, 0, 0);
    });
}

// One row: the thumbnail on the left, the title beside it, the unread badge in the corner.
engine::Object* BuildRow(const engine::SpritePtr& badge) {
    // The row has no parent here because this function serves as the prefab's factory; whoever
    // instantiates the prefab decides where the row goes.
    engine::Object& row = DefaultControls::CreateUIObject("NewsRow", nullptr).object();
    engine::RectTransform::On(row).SetSizeDelta(kRowSize);
    row.AddComponent<engine::Image>()->SetColor(kRowColor);
    auto* button = row.AddComponent<engine::Button>();
    auto* view = row.AddComponent<ListItemNewsfeeedThumbView>();
    // Measured from the row's centre, the thumbnail covers x from -185 to -65 and the title from
    // -45 to 195, so both fit the row's half width of 200 with a gap of 20 between them.
    view->thumbImage = &Icon(row, nullptr, Vector2(-125.0f, 0.0f), kThumbSide);
    engine::Text& title = Label(row, "", Vector2(75.0f, 0.0f), 34);
    // Label makes a box 600 wide that lets text overflow, so both the size and the overflow mode
    // are replaced to keep a long headline inside the row.
    title.rectTransform().SetSizeDelta(Vector2(240.0f, 120.0f));
    title.SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    view->titleText = &title;
    view->rooster = &Icon(row, badge, Vector2(180.0f, 55.0f), 36.0f).object();
    // The handler keeps a Ref instead of the raw pointer, so a press after the view has been
    // destroyed finds null and is ignored.
    const engine::Ref<ListItemNewsfeeedThumbView> target = view;
    button->onClick.Add([target] {
        if (auto* shown = target.get()) shown->OnClick();
    });
    return &row;
}

NewsPopupView& BuildNewsPopup(engine::Object& canvas, const engine::SpritePtr& badge) {
    auto [popup, window] = Popup<NewsPopupView>(canvas, "NewsPopupView", Vector2(1000.0f, 1400.0f));
    // Popup puts the blocker's image on the root itself and the window's image on a child, so
    // asking the root for its Image yields the blocker.
    popup->blocker = popup->object().GetComponent<engine::Image>();
    Translated(Label(*window, "", Vector2(0.0f, 620.0f), kTitleSize), "news");
    engine::RectTransform& rows = DefaultControls::CreateUIObject("Rows", window);
    // With the pivot on the top edge, the y of 530 is where the first row starts, and the column
    // reaches down 1100 from there to -570.
    rows.SetPivot(Vector2(0.5f, 1.0f));
    Place(rows, Vector2(-275.0f, 530.0f), Vector2(kRowSize.x, 1100.0f));
    // Rows are 150 high with 16 between them, so six take 980 and fit the column's 1100, while a
    // seventh would bring it to 1146.
    auto* column = rows.object().AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(16.0f);
    column->SetChildAlignment(engine::TextAnchor::UpperCenter);
    // Expansion and size control are all off so that rows keep the size BuildRow gave them and
    // pack together from the top instead of being spread over the column.
    column->SetChildForceExpandHeight(false);
    column->SetChildControlWidth(false);
    column->SetChildControlHeight(false);
    popup->thumbNewsItemContainer = &rows.object();
    // The factory captures the badge by value, so it does not depend on this function's reference
    // once the popup has been built.
    popup->listItemNewsfeedthumbPrefab =
        engine::Prefab("ListItemNewsfeeedThumbView", [badge] { return BuildRow(badge); });
    // The frame is made before the image so that it lies behind it. At 540 by 310 around 520 by
    // 292, it shows 10 units at the sides and 9 above and below.
    Box(*window, "ImageFrame", Vector2(215.0f, 380.0f), Vector2(540.0f, 310.0f), kImageFrame);
    popup->mainImage = &Icon(*window, nullptr, Vector2(215.0f, 380.0f), 520.0f);
    // Icon makes only squares, here 520 by 520, so the height is cut to 292 for a picture of about
    // 16 to 9.
    popup->mainImage->rectTransform().SetSizeDelta(Vector2(520.0f, 292.0f));
    engine::Text& title = Label(*window, "", Vector2(215.0f, 170.0f), 48);
    title.rectTransform().SetSizeDelta(Vector2(540.0f, 90.0f));
    popup->titleText = &title;
    engine::Text& text = Label(*window, "", Vector2(215.0f, -120.0f), 36);
    text.rectTransform().SetSizeDelta(Vector2(540.0f, 460.0f));
    text.SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    text.SetAlignment(engine::TextAnchor::UpperLeft);
    popup->contentText = &text;
    // No press handler is attached here; the view is only given the button.
    popup->cTAButton = &menu_style::StyledButton(*window, "news_action", menu_style::kCentre, Vector2(215.0f, -450.0f),
                                                 Vector2(360.0f, 110.0f), menu_style::kGreen, 40);
    engine::Button& close =
        ButtonOn(*window, "", Vector2(0.0f, -610.0f), engine::Ref<NewsPopupView>(popup), &NewsPopupView::Hide);
    // The button is created with an empty text and its label gets a translation key afterwards.
    // The dereference relies on the button having a Text beneath it.
    Translated(*close.object().GetComponentInChildren<engine::Text>(), "close");
    // Switched off last, once all of the view's fields are filled in.
    popup->object().SetActive(false);
    return *popup;
}

// The menu's newsfeed button with its unread badge and idle pulse; the button component itself sits on an object
// of its own, which it hides on its first frame.
void BuildNewsButton(engine::Object& menu, NewsPopupView& popup, const engine::SpritePtr& badge) {
    // May be null; the button still works then, since it needs only the popup, and just the links
    // into the menu view are skipped.
    auto* mainMenu = menu.GetComponent<MainMenuView>();
    engine::Button& button = menu_style::StyledButton(menu, "news", menu_style::kTopRight, Vector2(-170.0f, -280.0f),
                                                      Vector2(240.0f, 110.0f), menu_style::kBlue, 40);
    button.object().SetName("NewsfeedButton");
    auto* pulse = button.object().AddComponent<Pelmak::UI::PonPulse>();
    // The pulse starts disabled and is handed to the menu view, so nothing moves until it is
    // enabled from elsewhere.
    pulse->SetEnabled(false);
    // The badge is centred near the button's top right corner. Half of 56 added to (100, 45) gives
    // (128, 73), which sticks out past the button's half size of (120, 55).
    engine::Image& badgeImage = Icon(button.object(), badge, Vector2(100.0f, 45.0f), 56.0f);
    // The count is a sibling of the badge, made after it to be drawn on top. Hiding one does not
    // hide the other, so each is switched off separately.
    engine::Text& count = Label(button.object(), "", Vector2(100.0f, 45.0f), 32);
    count.rectTransform().SetSizeDelta(Vector2(56.0f));
    badgeImage.object().SetActive(false);
    count.object().SetActive(false);

    engine::Object& holder = DefaultControls::CreateUIObject("NewsMenuButton", &menu).object();
    auto* newsButton = holder.AddComponent<NewsMenuButton>();
    newsButton->roosterImage = &badgeImage;
    newsButton->roosterText = &count;
    newsButton->newsPopupView = &popup;
    const engine::Ref<NewsMenuButton> target = newsButton;
    button.onClick.Add([target] {
        if (auto* shown = target.get()) shown->ShowNewsfeed();
    });
    if (mainMenu) {
        mainMenu->m_NewsfeedButton = &button.object();
        mainMenu->m_NewsButtonPulse = pulse;
        mainMenu->newsPopupView = &popup;
    }
}

}  // namespace

void BuildNewsfeedViews(engine::Object& canvas, engine::Object& menu) {
    // Painted once per call and passed by reference to both builders, which keep their own copies
    // of the pointer where they need one.
    const engine::SpritePtr badge = BadgeSprite();
    BuildNewsButton(menu, BuildNewsPopup(canvas, badge), badge);
}

}  // namespace content
