/*
 * Builds the race's heads-up display and its toasts as trees of UI objects, and hands the parts
 * that change during play to fields of GameView and NotificationView. BuildGameView creates the
 * view first and then adds one part after another under it; later parts are drawn over earlier
 * ones, so the order of the calls is also the order of the layers. Parts needed only at certain
 * moments are built complete and left hidden. The height meter is not stored in the view but
 * reached through its own component. Toasts are not built with their view, which receives a prefab
 * that wraps the building function.
 */
#include "content/score_views.h"

#include <memory>
#include <string>

#include "content/coin_sprite.h"
#include "content/hud_sprites.h"
#include "content/menu_style.h"
#include "content/score_view_parts.h"
#include "content/view_builders.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/core/prefab.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/slider.h"
#include "screens/game_view.h"
#include "screens/heart_container_view.h"
#include "screens/notification.h"
#include "screens/notification_view.h"
#include "screens/score_manager.h"
#include "screens/target_mode_height_meter.h"

namespace content {

namespace {

using namespace score_view_parts;

namespace style = menu_style;

constexpr int kCounterFontSize = 220;
constexpr int kHearts = 3;
constexpr float kHeartClipSeconds = 0.3f;
constexpr Vector2 kHeartSize{84.0f, 84.0f};
constexpr Vector2 kToastSize{440.0f, 90.0f};
constexpr Color kHeartRed{0.95f, 0.2f, 0.3f, 1.0f};
constexpr Color kHeartBroken{0.35f, 0.35f, 0.4f, 0.6f};

// The race's progress: one rounded track across the top, the player's share filled in green up to the player's
// marker, and the leader's marker on the same track, a chequered flag at its end.
constexpr float kTrackY = -190.0f;
// The kill-combo bar takes its width from here too, so it stays as wide as the progress track.
constexpr Vector2 kTrackSize{640.0f, 36.0f};
constexpr Vector2 kMarkerSize{64.0f, 64.0f};
constexpr float kTrackInset = 5.0f;
constexpr Color kTrackColor{0.03f, 0.10f, 0.22f, 0.55f};
constexpr Color kPlayerColor{0.95f, 0.35f, 0.20f, 1.0f};  // the player's default top
constexpr Color kShadeColor{0.0f, 0.0f, 0.0f, 0.35f};
constexpr Vector2 kBadgeSize{260.0f, 104.0f};
// The place is measured from the top-left corner and the kills from the top-right, hence the
// opposite signs of x. Both stand at the same height.
constexpr Vector2 kPlaceAt{170.0f, -310.0f};
constexpr Vector2 kKillsAt{-150.0f, -310.0f};
constexpr Color kPlaceInkOnGold{0.45f, 0.20f, 0.02f, 1.0f};

// Gives null both when there is no child at `path` and when the child carries no image, so callers
// have to check the result.
engine::Image* ChildImage(engine::Object& parent, const char* path) {
    engine::Transform* child = parent.transform().Find(path);
    return child ? child->object().GetComponent<engine::Image>() : nullptr;
}

// A disc marker: a white ring round a disc of its colour. The slider stretches it over the track's height.
engine::Image& Marker(engine::RectTransform& handle, Color color, float trackHeight) {
    // The handle is stretched over the track's height, so its height here is only what is added to
    // that: on a track of 36 it is 64 - 36 = 28, which makes a round 64 by 64. `trackHeight` must
    // match the real track, or the disc turns oval.
    handle.SetSizeDelta(Vector2(kMarkerSize.x, kMarkerSize.y - trackHeight));
    if (auto* image = handle.object().GetComponent<engine::Image>()) {
        image->SetSprite(style::DiscSprite());
        image->SetColor(Color::white);
        image->raycastTarget = false;
    }
    // The inner disc is 64 * 0.72, about 46 across, which leaves about 9 of the white one visible
    // all round as the ring.
    engine::Image& inner = style::Icon(handle.object(), style::DiscSprite(), Vector2(0.5f), Vector2(0.0f),
                                       kMarkerSize * 0.72f);
    inner.SetColor(color);
    return inner;
}

// The slider stands on the track; only its marker and, for the player, its fill show.
engine::Slider& ProgressSlider(engine::Object& track, const std::string& name, bool filled, Color marker,
                               float trackHeight = kTrackSize.y) {
    // Starts from the engine's default slider and restyles its parts by name and reference; each
    // part is checked first, so one that is absent is passed over. `filled` decides whether the
    // share up to the marker is painted, and `trackHeight` goes on to Marker.
    engine::Slider& slider = engine::DefaultControls::CreateSlider(track);
    slider.object().SetName(name);
    Stretched(engine::RectTransform::On(slider.object()));
    // The slider only displays a value; a touch must not drag the marker.
    slider.SetInteractable(false);
    // The track panel under the slider already serves as the background.
    if (engine::Image* background = ChildImage(slider.object(), "Background")) background->SetEnabled(false);
    if (engine::Transform* area = slider.object().transform().Find("Fill Area")) {
        auto& rect = engine::RectTransform::On(area->object());
        // The fill area spans the whole track less the inset on each side, so on a track 36 high
        // the fill is 36 - 2 * 5 = 26 high.
        rect.SetAnchors(Vector2(0.0f), Vector2(1.0f));
        rect.SetOffsetMin(Vector2(kTrackInset));
        rect.SetOffsetMax(Vector2(-kTrackInset));
    }
    if (engine::Image* fill = slider.fillRect ? slider.fillRect->object().GetComponent<engine::Image>() : nullptr) {
        fill->SetSprite(style::PanelSprite());
        // Sliced keeps the rounded corners in shape while the fill's width changes with the value.
        fill->SetType(engine::Image::Type::Sliced);
        fill->SetColor(style::kGreen);
        // Without a fill only the image is switched off; the slider still moves its marker.
        fill->SetEnabled(filled);
    }
    if (engine::RectTransform* handle = slider.handleRect.get()) Marker(*handle, marker, trackHeight);
    return slider;
}

// The leader's marker first, so the player's is drawn over it when they meet.
void BuildProgressTrack(GameView& view) {
    engine::Image& track = style::Panel(view.object(), "ProgressTrack", Vector2(0.5f, 1.0f),
                                        Vector2(0.0f, kTrackY), kTrackSize, kTrackColor);
    track.raycastTarget = false;
    view.m_LeaderSlider = &ProgressSlider(track.object(), "LeaderSlider", false, kGold);
    // The crown is a child of the leader's handle, so it travels along the track with the marker.
    style::Icon(view.m_LeaderSlider->handleRect->object(), hud_sprites::CrownSprite(),
                Vector2(0.5f), Vector2(0.0f, 44.0f), Vector2(48.0f, 36.0f))
        .SetColor(kGold);
    view.m_PlayerSlider = &ProgressSlider(track.object(), "PlayerSlider", true, kPlayerColor);
    // The flag hangs on the track's right end and not on a slider, so it stays put. As the last
    // child it is drawn over a marker that reaches it.
    style::Icon(track.object(), hud_sprites::FlagSprite(), Vector2(1.0f, 0.5f), Vector2(44.0f, 14.0f),
                Vector2(64.0f, 64.0f));
}

// The race number on a blue badge at the top, behind a chequered flag.
void BuildRaceNumber(GameView& view) {
    engine::Image& badge = style::Panel(view.object(), "RaceNumber", Vector2(0.5f, 1.0f), Vector2(0.0f, -92.0f),
                                        Vector2(210.0f, 96.0f), style::kBlue);
    badge.SetSprite(style::ButtonSprite());
    badge.raycastTarget = false;
    style::Icon(badge.object(), hud_sprites::FlagSprite(), Vector2(0.5f), Vector2(-56.0f, 4.0f), Vector2(64.0f));
    view.m_GameRaceNumText = &style::BoldLabel(badge.object(), "", Vector2(0.5f), Vector2(30.0f, 2.0f), 60);
}

// A place badge: a lipped panel with the place in bold, its marker above it.
engine::Text& PlaceBadge(engine::Object& container, Color panel, Color ink) {
    // The place goes by the container's top-left corner, so the container must cover the view, as
    // the stretched ones in BuildPlaces do.
    engine::Image& badge = style::Panel(container, "PlaceBadge", Vector2(0.0f, 1.0f), kPlaceAt, kBadgeSize, panel);
    badge.SetSprite(style::ButtonSprite());
    badge.raycastTarget = false;
    engine::Text& place = style::BoldLabel(badge.object(), "", Vector2(0.5f), Vector2(0.0f, 2.0f), 64);
    place.SetColor(ink);
    return place;
}

// The place display: the leader's on gold under a crown, every other place on blue under a marker to climb.
void BuildPlaces(GameView& view) {
    engine::Object& places = Stretched(engine::DefaultControls::CreateUIObject("PlayerPos", &view.object()));
    // The animator sits on the parent of both containers, so one state serves whichever badge is
    // shown.
    view.m_PlayerPosAnim = &StateAnimator(places, "PlayerPos", 0.3f);
    // Two containers hold a badge at the same spot, one for the first place and one for the
    // others. Both start hidden, and only one should be shown at a time or the badges overlap.
    engine::Object& first = Stretched(engine::DefaultControls::CreateUIObject("PlayerPosFirst", &places));
    engine::Object& all = Stretched(engine::DefaultControls::CreateUIObject("PlayerPosAll", &places));
    // The order of these two calls fixes the indices: 0 is the text on gold, 1 the text on blue.
    view.m_PlayerPosAll.emplace_back(&PlaceBadge(first, kGold, kPlaceInkOnGold));
    view.m_PlayerPosAll.emplace_back(&PlaceBadge(all, style::kBlue, Color::white));
    view.m_PlayerPosFirstContainer = &Hidden(first);
    view.m_PlayerPosAllContainer = &Hidden(all);
    // Half the badge's height plus 26 is 52 + 26 = 78 above its centre, so the crown and the
    // marker both stand at y -310 + 78 = -232.
    const Vector2 above = kPlaceAt + Vector2(0.0f, kBadgeSize.y / 2.0f + 26.0f);
    engine::Image& crown = style::Icon(first, hud_sprites::CrownSprite(), Vector2(0.0f, 1.0f), above, {96.0f, 72.0f});
    crown.SetColor(kGold);
    // The crown is hidden on its own inside a container that is hidden too, so both have to be
    // shown before it appears. The same holds for the marker below.
    view.m_PlayerCrown = &Hidden(crown.object());
    engine::Image& marker = style::Icon(all, hud_sprites::MarkerSprite(), Vector2(0.0f, 1.0f), above, Vector2(48.0f));
    marker.SetColor(kLeaderColor);
    view.m_PlayerTriangle = &Hidden(marker.object());
}

// The knock-outs on a red badge with a burst, top right.
void BuildKillCounter(GameView& view) {
    engine::Image& counter = style::Panel(view.object(), "KillCounter", Vector2(1.0f, 1.0f), kKillsAt,
                                          Vector2(210.0f, 96.0f), style::kRed);
    counter.SetSprite(style::ButtonSprite());
    counter.raycastTarget = false;
    style::Icon(counter.object(), hud_sprites::BurstSprite(), Vector2(0.5f), Vector2(-58.0f, 2.0f), Vector2(72.0f))
        .SetColor(kGold);
    view.m_KilledScoreAnim = &StateAnimator(counter.object(), "KilledScoreAnim", 0.3f);
    view.m_KilledAmount = &style::BoldLabel(counter.object(), "0", Vector2(0.5f), Vector2(28.0f, 2.0f), 56);
    Hidden(counter.object());
}

// One heart: whole in red, broken in grey, each clip easing from the other look.
HeartView& Heart(engine::Object& row, int index) {
    // Hearts stand 100 apart around the middle one: -100, 0 and 100. The 1.0 is the middle index
    // of three, so it has to change along with kHearts.
    engine::Image& image = Box(row, "Heart" + std::to_string(index), Vector2(0.5f),
                               Vector2((static_cast<float>(index) - 1.0f) * 100.0f, 0.0f), kHeartSize, kHeartRed);
    image.SetSprite(hud_sprites::HeartSprite());
    auto* animation = image.object().AddComponent<engine::Animation>();
    // Makes the function that colours a heart during a clip: t = 0 gives `from` and t = 1 gives
    // `to`. The colours are captured by value because the clip outlives this call.
    auto tint = [](Color from, Color to) {
        return [from, to](engine::Object& heart, float t) {
            if (auto* shown = heart.GetComponent<engine::Image>()) shown->SetColor(engine::Lerp(from, to, t));
        };
    };
    // The clip names come from HeartView, so the component and its clips agree on them. The two
    // clips are each other's reverse, and the reset ends in the red that the heart is built with.
    animation->AddClip({HeartView::kBreakClip, kHeartClipSeconds, false, tint(kHeartRed, kHeartBroken)});
    animation->AddClip({HeartView::kResetClip, kHeartClipSeconds, false, tint(kHeartBroken, kHeartRed)});
    auto* heart = image.object().AddComponent<HeartView>();
    heart->heartAnimation = animation;
    return *heart;
}

void BuildHeartsRow(GameView& view) {
    engine::RectTransform& row = engine::DefaultControls::CreateUIObject("HeartsRow", &view.object());
    Place(row, Vector2(0.5f, 1.0f), Vector2(0.0f, -300.0f)).SetSizeDelta(Vector2(400.0f, 160.0f));
    auto* hearts = row.object().AddComponent<HeartContainerView>();
    // The hearts are added from left to right, so an index in heartViews is also a position in the
    // row.
    for (int i = 0; i < kHearts; ++i) hearts->heartViews.emplace_back(&Heart(row.object(), i));
    hearts->label = &style::BoldLabel(row.object(), "", Vector2(0.5f), Vector2(0.0f, -90.0f), kHudFontSize);
    view.m_HeartContainerView = hearts;
    Hidden(row.object());
}

// The flip's text and coin share one container and appear together, the coin 80 above the text.
// The duck hit has a panel of its own, so either message can be shown without the other.
void BuildRaceMessages(GameView& view) {
    engine::Object& root = view.object();
    engine::Object& flip = Hidden(Stretched(engine::DefaultControls::CreateUIObject("FullFlip", &root)));
    view.m_FullFlipTextContainer = &flip;
    view.m_FullFlipTexts.emplace_back(&Label(flip, "", Vector2(0.5f), Vector2(0.0f, 300.0f), kTitleFontSize));
    view.m_FullFlipCoin = &CoinIcon(flip, Vector2(0.5f), Vector2(0.0f, 380.0f)).object();
    engine::Image& duck = Box(root, "DuckHitPanel", Vector2(0.5f), Vector2(0.0f, 450.0f), Vector2(360.0f, 120.0f),
                              kToastColor);
    CoinIcon(duck.object(), Vector2(0.5f), Vector2(0.0f));
    view.m_DuckHitPanel = &Hidden(duck.object());
}

// The kill-combo bar with the fever button it offers; the button starts the player's fever.
void BuildComboBar(GameView& view) {
    engine::Object& root = view.object();
    engine::Image& combo = style::Panel(root, "KillCombo", Vector2(0.5f, 1.0f), Vector2(0.0f, -430.0f),
                                        Vector2(kTrackSize.x, 30.0f), kTrackColor);
    combo.raycastTarget = false;
    // The bar is 30 high and not kTrackSize.y, so its height is passed along. The container keeps
    // the dark panel behind it.
    engine::Slider& bar = ProgressSlider(combo.object(), "KillComboBar", true, style::kOrange, 30.0f);
    if (auto* fill = bar.fillRect ? bar.fillRect->object().GetComponent<engine::Image>() : nullptr) {
        // ProgressSlider paints every fill green, so the combo's colour has to be set after it.
        fill->SetColor(style::kOrange);
    }
    // The combo shows as a plain bar. Switching off the handle's object also hides the inner disc,
    // which is its child.
    bar.handleRect->object().SetActive(false);
    view.m_KillComboSlider = &bar;
    view.m_KillComboSliderContainer = &Hidden(combo.object());
    // The button is a child of the view and not of the combo panel, so it can be shown or hidden
    // apart from the bar.
    engine::Button& fever = style::StyledButton(root, "fever", Vector2(0.5f, 0.0f), Vector2(0.0f, 420.0f),
                                                Vector2(420.0f, 140.0f), style::kOrange, 60);
    fever.object().SetName("FeverBtn");
    fever.onClick.Add([] {
        // The score keeper is looked up at the press; without one the press does nothing.
        if (ScoreManager* score = ScoreManager::Instance()) score->DoFever();
    });
    view.m_FeverBtn = &Hidden(fever.object());
}

// A ring that fills while the glider's timer runs.
void BuildGliderTimer(GameView& view) {
    engine::Image& back = Box(view.object(), "GliderTimer", Vector2(0.5f), Vector2(0.0f, 250.0f),
                              Vector2(140.0f, 140.0f), kToastColor);
    // The fill is 120 across on a back of 140, which leaves a dark border of 10.
    engine::Image& fill = Box(back.object(), "Fill", Vector2(0.5f), Vector2(0.0f), Vector2(120.0f, 120.0f), kGold);
    fill.SetType(engine::Image::Type::Filled);
    fill.SetFillMethod(engine::Image::FillMethod::Radial360);
    // Starts empty: a radial fill shows nothing at 0 and the full turn at 1.
    fill.SetFillAmount(0.0f);
    view.m_GliderTimerSlider = &fill;
    view.m_GliderTimerContainer = &Hidden(back.object());
}

// The target mode's height meter along the right edge; the target run shows it.
void BuildHeightMeter(engine::Object& root) {
    engine::Image& meter = Box(root, "HeightMeter", Vector2(1.0f, 0.5f), Vector2(-60.0f, 0.0f),
                               Vector2(24.0f, 900.0f), kToastColor);
    // The caret is a child of the meter and starts at its middle. Being 60 wide on a bar of 24, it
    // stands out by 18 on each side.
    engine::Image& caret = Box(meter.object(), "Caret", Vector2(0.5f), Vector2(0.0f), Vector2(60.0f, 24.0f), kGold);
    meter.object().AddComponent<Kestrune::UI::View::TargetModeHeightMeter>()->caret = &caret.rectTransform();
    Hidden(meter.object());
}

// The texture is drawn on the first call and kept, so all toasts share it. It is made at half the
// toast's size, 220 by 45, and stretched over 440 by 90.
const engine::TexturePtr& Pill() {
    static const engine::TexturePtr pill = hud_sprites::PillTexture(static_cast<int>(kToastSize.x / 2.0f),
                                                                     static_cast<int>(kToastSize.y / 2.0f));
    return pill;
}

}  // namespace

void BuildGameView(engine::Object& canvas) {
    auto& view = ViewRoot<GameView>(canvas, "GameView", false);
    engine::Object& root = view.object();
    BuildRaceNumber(view);
    engine::Object& countdown = Hidden(Stretched(engine::DefaultControls::CreateUIObject("Countdown", &root)));
    view.m_Countdown = &countdown;
    // Made before the counter's text, so the dark disc lies behind the digits.
    style::Icon(countdown, style::DiscSprite(), Vector2(0.5f), Vector2(0.0f, 200.0f), Vector2(340.0f))
        .SetColor(kShadeColor);
    view.m_CounterText = &style::BoldLabel(countdown, "", Vector2(0.5f), Vector2(0.0f, 200.0f), kCounterFontSize);
    view.m_CounterText->SetColor(kGold);
    engine::Object& sizeUp = Hidden(Stretched(engine::DefaultControls::CreateUIObject("SizeUp", &root)));
    view.m_SizeUpContainer = &sizeUp;
    view.m_SizeUpTexts.emplace_back(&Label(sizeUp, "", Vector2(0.5f), Vector2(0.0f, 400.0f), kTitleFontSize));
    view.m_ReleaseToStopFlipping =
        &Hidden(TranslatedLabel(root, "release_to_stop_flipping", Vector2(0.5f), Vector2(0.0f, -300.0f)).object());
    engine::Object& instructions = Hidden(Stretched(engine::DefaultControls::CreateUIObject("Instructions", &root)));
    // The canvas group lets the box fade as a whole, its label included. The object is also
    // hidden, so it must be made active before any alpha can be seen.
    view.m_InstructionBox = instructions.AddComponent<engine::CanvasGroup>();
    TranslatedLabel(instructions, "target_instructions", Vector2(0.5f), Vector2(0.0f, -500.0f));
    // From here on the parts are laid over the countdown and the messages above, since later
    // children are drawn on top.
    BuildProgressTrack(view);
    BuildPlaces(view);
    BuildKillCounter(view);
    BuildHeartsRow(view);
    BuildRaceMessages(view);
    BuildComboBar(view);
    BuildGliderTimer(view);
    BuildHeightMeter(root);
}

// A toast: a coin and its label on a dark pill, anchored at its height; its animation ends it. The coin is the
// toast's first image, the one that shows its icon, so the pill is a raw image.
engine::Object* BuildToast() {
    // The toast is created without a parent; whoever makes one from the prefab has to put it under
    // a view.
    engine::RectTransform& rect = engine::DefaultControls::CreateUIObject("Toast", nullptr);
    // The anchor is 0.75 on both axes, three quarters of the way across and up the parent, with no
    // further offset.
    Place(rect, Vector2(0.75f), Vector2(0.0f)).SetSizeDelta(kToastSize);
    engine::Object& toast = rect.object();
    engine::RawImage& strip = engine::DefaultControls::CreateRawImage(toast);
    Stretched(strip.rectTransform());
    strip.SetTexture(Pill());
    strip.SetColor(kToastColor);
    strip.raycastTarget = false;
    CoinIcon(toast, Vector2(0.0f, 0.5f), Vector2(50.0f, 0.0f));
    style::BoldLabel(toast, "", Vector2(0.5f), Vector2(30.0f, 0.0f), kHudFontSize);
    // The event's name is Notification's own constant, so the animation and the component added
    // below agree on it.
    StateAnimator(toast, "Toast", kToastSeconds, {{.name = std::string(Notification::kHideEvent), .time = 1.0f}});
    auto* notification = toast.AddComponent<Notification>();
    notification->m_Icons = {CoinSprite()};
    return &toast;
}

// The view receives the building function wrapped in a prefab and not a finished toast, so no
// toast is in the tree at the start.
void BuildNotificationView(engine::Object& canvas) {
    auto& view = ViewRoot<NotificationView>(canvas, "NotificationView", false);
    view.m_NotificationPrefab = engine::Prefab("Toast", BuildToast);
}
}  // namespace content
