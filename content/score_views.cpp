#include "content/score_views.h"

#include <memory>
#include <string>

#include "content/coin_sprite.h"
#include "content/score_view_parts.h"
#include "content/view_builders.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/core/prefab.h"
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

constexpr int kCounterFontSize = 220;
constexpr int kHearts = 3;
constexpr float kHeartClipSeconds = 0.3f;
constexpr Vector2 kHeartSize{70.0f, 70.0f};
constexpr Vector2 kSliderSize{700.0f, 30.0f};
constexpr Vector2 kToastSize{440.0f, 90.0f};
constexpr Color kHeartRed{0.9f, 0.15f, 0.2f, 1.0f};
constexpr Color kHeartBroken{0.35f, 0.35f, 0.4f, 0.6f};

engine::Slider& ProgressSlider(engine::Object& parent, const std::string& name, Vector2 position) {
    engine::Slider& slider = engine::DefaultControls::CreateSlider(parent);
    slider.object().SetName(name);
    Place(engine::RectTransform::On(slider.object()), Vector2(0.5f, 1.0f), position).SetSizeDelta(kSliderSize);
    slider.SetInteractable(false);
    return slider;
}

// The place display: the leader's in gold with a crown, every other place with a marker.
void BuildPlaces(GameView& view) {
    engine::Object& places = Stretched(engine::DefaultControls::CreateUIObject("PlayerPos", &view.object()));
    view.m_PlayerPosAnim = &StateAnimator(places, "PlayerPos", 0.3f);
    engine::Object& first = Stretched(engine::DefaultControls::CreateUIObject("PlayerPosFirst", &places));
    engine::Object& all = Stretched(engine::DefaultControls::CreateUIObject("PlayerPosAll", &places));
    for (engine::Object* container : {&first, &all}) {
        engine::Text& text = Label(*container, "", Vector2(0.0f, 1.0f), Vector2(180.0f, -300.0f), kHudFontSize);
        view.m_PlayerPosAll.emplace_back(&text);
    }
    view.m_PlayerPosAll.front()->SetColor(kGold);
    view.m_PlayerPosFirstContainer = &Hidden(first);
    view.m_PlayerPosAllContainer = &Hidden(all);
    view.m_PlayerCrown = &Hidden(Box(first, "Crown", Vector2(0.0f, 1.0f), Vector2(180.0f, -230.0f),
                                     Vector2(80.0f, 40.0f), kGold).object());
    view.m_PlayerTriangle = &Hidden(Box(all, "Triangle", Vector2(0.0f, 1.0f), Vector2(180.0f, -230.0f),
                                        Vector2(40.0f, 40.0f), kLeaderColor).object());
}

void BuildKillCounter(GameView& view) {
    engine::Image& counter = Box(view.object(), "KillCounter", Vector2(1.0f, 1.0f), Vector2(-180.0f, -300.0f),
                                 Vector2(200.0f, 90.0f), kToastColor);
    view.m_KilledScoreAnim = &StateAnimator(counter.object(), "KilledScoreAnim", 0.3f);
    view.m_KilledAmount = &Label(counter.object(), "0", Vector2(0.5f), Vector2(0.0f), kHudFontSize);
    Hidden(counter.object());
}

// One heart: whole in red, broken in grey, each clip easing from the other look.
HeartView& Heart(engine::Object& row, int index) {
    engine::Image& image = Box(row, "Heart" + std::to_string(index), Vector2(0.5f),
                               Vector2((static_cast<float>(index) - 1.0f) * 90.0f, 0.0f), kHeartSize, kHeartRed);
    auto* animation = image.object().AddComponent<engine::Animation>();
    auto tint = [](Color from, Color to) {
        return [from, to](engine::Object& heart, float t) {
            if (auto* shown = heart.GetComponent<engine::Image>()) shown->SetColor(engine::Lerp(from, to, t));
        };
    };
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
    for (int i = 0; i < kHearts; ++i) hearts->heartViews.emplace_back(&Heart(row.object(), i));
    hearts->label = &Label(row.object(), "", Vector2(0.5f), Vector2(0.0f, -80.0f), kHudFontSize);
    view.m_HeartContainerView = hearts;
    Hidden(row.object());
}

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
    engine::RectTransform& combo = engine::DefaultControls::CreateUIObject("KillCombo", &root);
    Place(combo, Vector2(0.5f, 1.0f), Vector2(0.0f, -380.0f)).SetSizeDelta(kSliderSize);
    engine::Slider& bar = engine::DefaultControls::CreateSlider(combo.object());
    bar.object().SetName("KillComboBar");
    Stretched(engine::RectTransform::On(bar.object()));
    bar.SetInteractable(false);
    view.m_KillComboSlider = &bar;
    view.m_KillComboSliderContainer = &Hidden(combo.object());
    engine::Button& fever = TranslatedButton(root, "fever", Vector2(0.5f, 0.0f), Vector2(0.0f, 420.0f));
    fever.object().SetName("FeverBtn");
    fever.onClick.Add([] {
        if (ScoreManager* score = ScoreManager::Instance()) score->DoFever();
    });
    view.m_FeverBtn = &Hidden(fever.object());
}

// A ring that fills while the glider's timer runs.
void BuildGliderTimer(GameView& view) {
    engine::Image& back = Box(view.object(), "GliderTimer", Vector2(0.5f), Vector2(0.0f, 250.0f),
                              Vector2(140.0f, 140.0f), kToastColor);
    engine::Image& fill = Box(back.object(), "Fill", Vector2(0.5f), Vector2(0.0f), Vector2(120.0f, 120.0f), kGold);
    fill.SetType(engine::Image::Type::Filled);
    fill.SetFillMethod(engine::Image::FillMethod::Radial360);
    fill.SetFillAmount(0.0f);
    view.m_GliderTimerSlider = &fill;
    view.m_GliderTimerContainer = &Hidden(back.object());
}

// The target mode's height meter along the right edge; the target run shows it.
void BuildHeightMeter(engine::Object& root) {
    engine::Image& meter = Box(root, "HeightMeter", Vector2(1.0f, 0.5f), Vector2(-60.0f, 0.0f),
                               Vector2(24.0f, 900.0f), kToastColor);
    engine::Image& caret = Box(meter.object(), "Caret", Vector2(0.5f), Vector2(0.0f), Vector2(60.0f, 24.0f), kGold);
    meter.object().AddComponent<Kestrune::UI::View::TargetModeHeightMeter>()->caret = &caret.rectTransform();
    Hidden(meter.object());
}

}  // namespace

void BuildGameView(engine::Object& canvas) {
    auto& view = ViewRoot<GameView>(canvas, "GameView", false);
    engine::Object& root = view.object();
    view.m_GameRaceNumText = &Label(root, "", Vector2(0.5f, 1.0f), Vector2(0.0f, -120.0f), kTitleFontSize);
    engine::Object& countdown = Hidden(Stretched(engine::DefaultControls::CreateUIObject("Countdown", &root)));
    view.m_Countdown = &countdown;
    view.m_CounterText = &Label(countdown, "", Vector2(0.5f), Vector2(0.0f, 200.0f), kCounterFontSize);
    engine::Object& sizeUp = Hidden(Stretched(engine::DefaultControls::CreateUIObject("SizeUp", &root)));
    view.m_SizeUpContainer = &sizeUp;
    view.m_SizeUpTexts.emplace_back(&Label(sizeUp, "", Vector2(0.5f), Vector2(0.0f, 400.0f), kTitleFontSize));
    view.m_ReleaseToStopFlipping =
        &Hidden(TranslatedLabel(root, "release_to_stop_flipping", Vector2(0.5f), Vector2(0.0f, -300.0f)).object());
    engine::Object& instructions = Hidden(Stretched(engine::DefaultControls::CreateUIObject("Instructions", &root)));
    view.m_InstructionBox = instructions.AddComponent<engine::CanvasGroup>();
    TranslatedLabel(instructions, "target_instructions", Vector2(0.5f), Vector2(0.0f, -500.0f));
    view.m_PlayerSlider = &ProgressSlider(root, "PlayerSlider", Vector2(0.0f, -200.0f));
    view.m_LeaderSlider = &ProgressSlider(root, "LeaderSlider", Vector2(0.0f, -240.0f));
    if (auto* leaderFill = view.m_LeaderSlider->fillRect.get()) {
        if (auto* fill = leaderFill->object().GetComponent<engine::Image>()) fill->SetColor(kLeaderColor);
    }
    BuildPlaces(view);
    BuildKillCounter(view);
    BuildHeartsRow(view);
    BuildRaceMessages(view);
    BuildComboBar(view);
    BuildGliderTimer(view);
    BuildHeightMeter(root);
}

// A toast: a coin and its label on a dark strip, anchored at its height; its animation ends it.
engine::Object* BuildToast() {
    engine::RectTransform& rect = engine::DefaultControls::CreateUIObject("Toast", nullptr);
    Place(rect, Vector2(0.75f), Vector2(0.0f)).SetSizeDelta(kToastSize);
    engine::Object& toast = rect.object();
    toast.AddComponent<engine::Image>()->SetColor(kToastColor);
    CoinIcon(toast, Vector2(0.0f, 0.5f), Vector2(50.0f, 0.0f));
    Label(toast, "", Vector2(0.5f), Vector2(30.0f, 0.0f), kHudFontSize);
    StateAnimator(toast, "Toast", kToastSeconds, {{.name = std::string(Notification::kHideEvent), .time = 1.0f}});
    auto* notification = toast.AddComponent<Notification>();
    notification->m_Icons = {CoinSprite()};
    return &toast;
}

void BuildNotificationView(engine::Object& canvas) {
    auto& view = ViewRoot<NotificationView>(canvas, "NotificationView", false);
    view.m_NotificationPrefab = engine::Prefab("Toast", BuildToast);
}
}  // namespace content
