#include "content/score_views.h"

#include <memory>
#include <string>

#include "content/coin_sprite.h"
#include "content/success_view_environment_bar.h"
#include "content/view_builders.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/core/prefab.h"
#include "engine/ui/slider.h"
#include "screens/coin_finish_reward_container.h"
#include "screens/collect_buttons.h"
#include "screens/game_view.h"
#include "screens/heart_container_view.h"
#include "screens/leader_board_pos_ui.h"
#include "screens/notification.h"
#include "screens/notification_view.h"
#include "screens/score_manager.h"
#include "screens/success_view.h"
#include "uikit/pon_currency_explosion.h"

namespace content {

namespace {

using engine::Color;
using engine::Vector2;
using namespace view_builders;

constexpr int kCounterFontSize = 220;
constexpr int kHudFontSize = 56;
constexpr int kHearts = 3;
constexpr float kHeartClipSeconds = 0.3f;
constexpr Vector2 kHeartSize{70.0f, 70.0f};
constexpr Vector2 kSliderSize{700.0f, 30.0f};
constexpr Vector2 kToastSize{520.0f, 90.0f};
constexpr Vector2 kIconSize{64.0f, 64.0f};
constexpr Vector2 kRowSize{900.0f, 64.0f};
constexpr float kRowStep = 70.0f;
constexpr float kCoinBurstSize = 26.0f;
constexpr float kCoinBurstInterval = 0.05f;
constexpr Color kGold{1.0f, 0.78f, 0.15f, 1.0f};
constexpr Color kHeartRed{0.9f, 0.15f, 0.2f, 1.0f};
constexpr Color kHeartBroken{0.35f, 0.35f, 0.4f, 0.6f};
constexpr Color kToastColor{0.0f, 0.0f, 0.0f, 0.55f};
constexpr Color kRowColor{1.0f, 1.0f, 1.0f, 0.15f};
constexpr Color kOutlineColor{1.0f, 0.85f, 0.2f, 0.45f};
constexpr Color kLeaderColor{0.95f, 0.3f, 0.25f, 1.0f};

// An animator with one state of the given length; what the state looks like is the widget's own.
engine::Animator& StateAnimator(engine::Object& object, const std::string& state, float seconds,
                                std::vector<engine::AnimatorStateEvent> events = {}) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->states.push_back({.name = state, .length = seconds, .events = std::move(events)});
    return *object.AddComponent<engine::Animator>(std::move(controller));
}

engine::Image& Box(engine::Object& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
                   Color color) {
    engine::Image& image = engine::DefaultControls::CreateImage(parent);
    image.object().SetName(name);
    Place(image.rectTransform(), anchor, position).SetSizeDelta(size);
    image.SetColor(color);
    image.raycastTarget = false;
    return image;
}

engine::Image& CoinIcon(engine::Object& parent, Vector2 anchor, Vector2 position) {
    engine::Image& coin = Box(parent, "Coin", anchor, position, kIconSize, Color::white);
    coin.SetSprite(CoinSprite());
    return coin;
}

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
}

// A toast: a coin and its label on a dark strip, anchored at its height; its animation ends it.
engine::Object* BuildToast() {
    engine::RectTransform& rect = engine::DefaultControls::CreateUIObject("Toast", nullptr);
    Place(rect, Vector2(0.78f, 0.75f), Vector2(0.0f)).SetSizeDelta(kToastSize);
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

namespace {

LeaderBoardPosUI& LeaderboardRow(engine::Object& dock, int place) {
    engine::Image& row = Box(dock, "Row" + std::to_string(place), Vector2(0.5f, 1.0f),
                             Vector2(0.0f, -kRowStep * (static_cast<float>(place) + 0.5f)), kRowSize, kRowColor);
    auto* ui = row.object().AddComponent<LeaderBoardPosUI>();
    ui->PlayerOutlineBG = &Hidden(Stretched(Box(row.object(), "Outline", Vector2(0.5f), Vector2(0.0f), kRowSize,
                                                kOutlineColor).rectTransform()));
    Label(row.object(), std::to_string(place + 1), Vector2(0.0f, 0.5f), Vector2(50.0f, 0.0f));
    ui->Nickname = &Label(row.object(), "", Vector2(0.0f, 0.5f), Vector2(260.0f, 0.0f));
    ui->KillsAmount = &Label(row.object(), "x0", Vector2(0.5f), Vector2(120.0f, 0.0f));
    ui->MaxKillsContainer = &Hidden(Box(row.object(), "MaxKills", Vector2(0.5f), Vector2(40.0f, 0.0f),
                                        Vector2(36.0f, 36.0f), kLeaderColor).object());
    ui->CoinsAmount = &Label(row.object(), "0", Vector2(1.0f, 0.5f), Vector2(-150.0f, 0.0f));
    ui->coinImage = &CoinIcon(row.object(), Vector2(1.0f, 0.5f), Vector2(-60.0f, 0.0f)).rectTransform();
    return *ui;
}

void BuildLeaderboard(SuccessView& view) {
    engine::RectTransform& dock = engine::DefaultControls::CreateUIObject("LeaderBoardDock", &view.object());
    Place(dock, Vector2(0.5f), Vector2(0.0f, 150.0f)).SetSizeDelta(Vector2(kRowSize.x, kRowStep * kLeaderboardRows));
    for (int place = 0; place < kLeaderboardRows; ++place) LeaderboardRow(dock.object(), place);
    view.m_LeaderBoardDock = &dock;
    view.OffLeaderboardCoinSource =
        &Place(engine::DefaultControls::CreateUIObject("OffLeaderboardCoinSource", &view.object()), Vector2(0.5f),
               Vector2(0.0f, 150.0f - kRowStep * kLeaderboardRows / 2.0f - 40.0f));
}

// A collect button calls the score keeper as it is when pressed.
template <typename Press>
engine::Button& CollectButton(engine::Object& parent, const std::string& key, const std::string& name, Press press) {
    engine::Button& button = TranslatedButton(parent, key, Vector2(0.5f), Vector2(0.0f));
    button.object().SetName(name);
    button.onClick.Add([press] {
        if (ScoreManager* score = ScoreManager::Instance()) press(*score);
    });
    return button;
}

void BuildCollect(SuccessView& view) {
    engine::RectTransform& area = engine::DefaultControls::CreateUIObject("CollectButtons", &view.object());
    Place(area, Vector2(0.5f), Vector2(0.0f, -560.0f));
    auto* buttons = area.object().AddComponent<CollectButtons>();
    buttons->m_CollectBtn = &CollectButton(area.object(), "collect", "CollectBtn", [](ScoreManager& score) {
        score.FinishCollectClicked(1);
    }).object();
    engine::Button& video = CollectButton(area.object(), "collect_video", "CollectAndRVBtn", [](ScoreManager& score) {
        score.FinishCollectClickedRV();
    });
    video.onClick.Add([buttons = engine::Ref<CollectButtons>(buttons)] {
        if (CollectButtons* shown = buttons.get()) shown->OnRVButtonClicked();
    });
    buttons->m_CollectAndRVBtn = &Hidden(video.object());
}

// The burst covers the view and comes last, so the coins fly over everything to the counter.
void BuildCoinBurst(SuccessView& view, engine::RectTransform& counter) {
    engine::Object& area = Stretched(engine::DefaultControls::CreateUIObject("CoinBurst", &view.object()));
    auto* burst = area.AddComponent<Pelmak::UI::PonCurrencyExplosion>();
    burst->SetSprite(CoinSprite());
    burst->size = kCoinBurstSize;
    burst->raycastTarget = false;
    burst->collectInterval = kCoinBurstInterval;
    burst->target = &counter;
    area.AddComponent<CoinFinishRewardContainer>();
}

}  // namespace

void BuildSuccessView(engine::Object& canvas) {
    auto& view = ViewRoot<SuccessView>(canvas, "SuccessView", true);
    engine::Object& root = view.object();
    view.m_RaceCompletedNumText = &Label(root, "", Vector2(0.5f, 1.0f), Vector2(0.0f, -160.0f), kTitleFontSize);
    engine::Image& counter = Box(root, "CoinsCounter", Vector2(0.5f, 1.0f), Vector2(0.0f, -300.0f),
                                 Vector2(320.0f, 100.0f), kToastColor);
    CoinIcon(counter.object(), Vector2(0.0f, 0.5f), Vector2(50.0f, 0.0f));
    view.m_CoinsAmountText = &Label(counter.object(), "0", Vector2(0.5f), Vector2(30.0f, 0.0f), kHudFontSize);
    BuildLeaderboard(view);
    BuildCollect(view);
    view.m_RestartButton = &Hidden(
        ButtonAt(root, "continue", Vector2(0.5f), Vector2(0.0f, -740.0f), &GameManager::RestartContinueBtnClick)
            .object());
    BuildCoinBurst(view, counter.rectTransform());
    BuildEnvironmentBar(view);
}

}  // namespace content
