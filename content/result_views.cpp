// The race-won view with its rows, collect, key row, more-games button and environment bar, and the bonus runs'
// result layout.

#include "content/score_views.h"

#include <iterator>
#include <memory>
#include <string>

#include "content/score_view_parts.h"
#include "content/success_view_environment_bar.h"
#include "content/view_builders.h"
#include "screens/coin_finish_reward_container.h"
#include "screens/collect_buttons.h"
#include "screens/key_container_view.h"
#include "screens/leader_board_pos_ui.h"
#include "screens/score_manager.h"
#include "screens/success_view.h"
#include "screens/target_success_view.h"
#include "screens/top_coin_container.h"
#include "uikit/pon_currency_explosion.h"

namespace content {

namespace {

using namespace score_view_parts;

// Rows are 64 high (kRowSize), so a step of 70 leaves a gap of 6 between neighbours.
constexpr float kRowStep = 70.0f;
constexpr float kCoinBurstInterval = 0.05f;
constexpr Color kRowColor{1.0f, 1.0f, 1.0f, 0.15f};
constexpr Color kOutlineColor{1.0f, 0.85f, 0.2f, 0.45f};
constexpr int kKeys = 3;
constexpr Vector2 kKeySize{60.0f, 60.0f};
constexpr float kKeyStep = 80.0f;
constexpr Vector2 kTitlePosition{0.0f, -160.0f};
constexpr Vector2 kRibbonSize{640.0f, 110.0f};
constexpr Vector2 kContinuePosition{0.0f, -740.0f};
constexpr float kBonusModeStep = 330.0f;  // between the offered modes' buttons
constexpr float kBonusModeRise = 140.0f;  // from the continue up to the modes' row

// Builds the row for a zero-based place and hands its changing parts to the LeaderBoardPosUI on
// it. The row hangs from the dock's top edge at -70 * (place + 0.5): -35 for place 0, -105 for
// place 1.
LeaderBoardPosUI& LeaderboardRow(engine::Object& dock, int place) {
    engine::Image& row = Box(dock, "Row" + std::to_string(place), Vector2(0.5f, 1.0f),
                             Vector2(0.0f, -kRowStep * (static_cast<float>(place) + 0.5f)), kRowSize, kRowColor);
    auto* ui = row.object().AddComponent<LeaderBoardPosUI>();
    // Made before the labels, so it lies beneath them and does not cover the text once it is
    // shown.
    ui->PlayerOutlineBG = &Hidden(Stretched(Box(row.object(), "Outline", Vector2(0.5f), Vector2(0.0f), kRowSize,
                                                kOutlineColor).rectTransform()));
    // Places count from 0 in the code and from 1 on the screen. The label is not kept, so a row's
    // number stays as it is set here.
    Label(row.object(), std::to_string(place + 1), Vector2(0.0f, 0.5f), Vector2(50.0f, 0.0f));
    ui->Nickname = &Label(row.object(), "", Vector2(0.0f, 0.5f), Vector2(260.0f, 0.0f));
    ui->KillsAmount = &Label(row.object(), "x0", Vector2(0.5f), Vector2(120.0f, 0.0f));
    ui->MaxKillsContainer = &Hidden(Box(row.object(), "MaxKills", Vector2(0.5f), Vector2(40.0f, 0.0f),
                                        Vector2(36.0f, 36.0f), kLeaderColor).object());
    ui->CoinsAmount = &Label(row.object(), "0", Vector2(1.0f, 0.5f), Vector2(-150.0f, 0.0f));
    ui->coinImage = &CoinIcon(row.object(), Vector2(1.0f, 0.5f), Vector2(-60.0f, 0.0f)).rectTransform();
    return *ui;
}

// The dock is exactly as tall as its rows, kRowStep for each, so the rows fill it from top to
// bottom. The view receives only the dock, and the rows have to be reached as its children.
void BuildLeaderboard(SuccessView& view) {
    engine::RectTransform& dock = engine::DefaultControls::CreateUIObject("LeaderBoardDock", &view.object());
    Place(dock, Vector2(0.5f), Vector2(0.0f, 150.0f)).SetSizeDelta(Vector2(kRowSize.x, kRowStep * kLeaderboardRows));
    for (int place = 0; place < kLeaderboardRows; ++place) LeaderboardRow(dock.object(), place);
    view.m_LeaderBoardDock = &dock;
    // The dock is centred at y 150; half its height down is its lower edge, and 40 more puts this
    // point just under the last row. Five rows, for example, would give 150 - 175 - 40 = -65.
    view.OffLeaderboardCoinSource =
        &Place(engine::DefaultControls::CreateUIObject("OffLeaderboardCoinSource", &view.object()), Vector2(0.5f),
               Vector2(0.0f, 150.0f - kRowStep * kLeaderboardRows / 2.0f - 40.0f));
}

// A collect button calls the score keeper as it is when pressed.
template <typename Press>
engine::Button& CollectButton(engine::Object& parent, const std::string& key, const std::string& name, Press press) {
    // Every collect button stands at the centre of its parent, so two under one parent cover each
    // other and only one should show at a time.
    engine::Button& button = TranslatedButton(parent, key, Vector2(0.5f), Vector2(0.0f));
    button.object().SetName(name);
    // The handler outlives this call, so it keeps its own copy of `press`. Without a score keeper
    // the press does nothing.
    button.onClick.Add([press] {
        if (ScoreManager* score = ScoreManager::Instance()) press(*score);
    });
    return button;
}

// The plain collect and the collect with a video; a press of the video button leaves the plain one in its place.
template <typename Plain, typename Video>
CollectButtons& BuildCollect(engine::Object& view, Vector2 position, Plain plain, Video video) {
    // The area is a bare anchor point for the two buttons, which share its centre. `plain` and
    // `video` are the calls each button makes on the score keeper.
    engine::RectTransform& area = engine::DefaultControls::CreateUIObject("CollectButtons", &view);
    Place(area, Vector2(0.5f), position);
    auto* buttons = area.object().AddComponent<CollectButtons>();
    buttons->m_CollectBtn = &CollectButton(area.object(), "collect", "CollectBtn", plain).object();
    engine::Button& withVideo = CollectButton(area.object(), "collect_video", "CollectAndRVBtn", video);
    // This is a second handler on the video button: the one from CollectButton calls the score
    // keeper, this one tells the CollectButtons component. The Ref is read at the press, so
    // nothing is called if it comes back null.
    withVideo.onClick.Add([buttons = engine::Ref<CollectButtons>(buttons)] {
        if (CollectButtons* shown = buttons.get()) shown->OnRVButtonClicked();
    });
    // The plain button is the one shown at first, since both occupy the same place.
    buttons->m_CollectAndRVBtn = &Hidden(withVideo.object());
    return *buttons;
}

// The burst covers the view and comes last, so the coins fly over everything to the counter.
Pelmak::UI::PonCurrencyExplosion& BuildCoinBurst(engine::Object& view, engine::RectTransform& counter) {
    engine::Object& area = Stretched(engine::DefaultControls::CreateUIObject("CoinBurst", &view));
    auto* burst = area.AddComponent<Pelmak::UI::PonCurrencyExplosion>();
    burst->SetSprite(CoinSprite());
    burst->size = kCoinBurstSize;
    // The burst is stretched over the whole view; if it took raycasts, it would catch the presses
    // meant for the buttons under it.
    burst->raycastTarget = false;
    burst->collectInterval = kCoinBurstInterval;
    // Only the end of the flight is set here. The start is up to the caller:
    // BuildTargetSuccessView sets it to the total's label.
    burst->target = &counter;
    area.AddComponent<CoinFinishRewardContainer>();
    return *burst;
}

// The balance in a dark box with a coin.
engine::Image& CoinsCounter(engine::Object& view, engine::Ref<engine::Text>& amount) {
    // Stores the balance label in the caller's `amount` and returns the box, whose rect the
    // callers pass on to BuildCoinBurst as the coins' target.
    engine::Image& counter = Box(view, "CoinsCounter", Vector2(0.5f, 1.0f), Vector2(0.0f, -300.0f),
                                 Vector2(320.0f, 100.0f), kToastColor);
    counter.object().AddComponent<TopCoinContainer>();
    CoinIcon(counter.object(), Vector2(0.0f, 0.5f), Vector2(50.0f, 0.0f));
    amount = &Label(counter.object(), "0", Vector2(0.5f), Vector2(30.0f, 0.0f), kHudFontSize);
    return counter;
}

// The race-won view's key row: the keys held, and the burst that flies a new one in.
void BuildKeyRow(engine::Object& view) {
    engine::RectTransform& row = engine::DefaultControls::CreateUIObject("KeyRow", &view);
    Place(row, Vector2(0.5f, 1.0f), Vector2(0.0f, -400.0f)).SetSizeDelta(Vector2(kKeyStep * kKeys, kKeySize.y));
    auto* keys = row.object().AddComponent<Kestrune::UI::View::KeyContainerView>();
    for (int i = 0; i < kKeys; ++i) {
        // (kKeys - 1) / 2 is the middle index, so the keys are centred on the row: three keys
        // stand at -80, 0 and 80.
        const float x = (static_cast<float>(i) - (kKeys - 1) / 2.0f) * kKeyStep;
        keys->keys.emplace_back(&Box(row.object(), "Key" + std::to_string(i), Vector2(0.5f), Vector2(x, 0.0f),
                                     kKeySize, kGold));
    }
    // Created after the keys, so that the flying key is drawn over them.
    engine::Object& burst = Stretched(engine::DefaultControls::CreateUIObject("KeyBurst", &row.object()));
    auto* explosion = burst.AddComponent<Pelmak::UI::PonCurrencyExplosion>();
    explosion->size = kCoinBurstSize;
    explosion->raycastTarget = false;
    explosion->SetColor(kGold);
    // The burst starts from its own rect, which is stretched over the row.
    explosion->source = &engine::RectTransform::On(burst);
    keys->currencyExplosion = explosion;
    // Hiding the row hides the keys and the burst with it, so showing the row is enough to bring
    // all of them back.
    Hidden(row.object());
}

// The bonus modes offered in place of the plain continue, which stays beside them; each launch takes a ticket.
void BuildBonusModeOffer(SuccessView& view, Vector2 continuePosition) {
    engine::RectTransform& offer = engine::DefaultControls::CreateUIObject("BonusModeContainer", &view.object());
    // The offer is centred on the view with no offset, so positions inside it read the same as
    // positions in the view, and continuePosition can be used unchanged.
    Place(offer, Vector2(0.5f), Vector2(0.0f));
    // Each entry gives the translation key, the object's name and the call made on a press. The
    // layout below follows the size of this table, so a further mode needs only another entry.
    const struct {
        const char* key;
        const char* name;
        Operation launch;
    } modes[] = {{"target_mode", "PlayTarget", &GameManager::OnTargetModeButtonClick},
                 {"endless_mode", "PlayEndless", &GameManager::OnEndlessModeButtonClick},
                 {"bowling_mode", "PlayBowling", &GameManager::OnBowlingModeButtonClick}};
    // Starts half the row's span left of the middle: for three modes -330 * 2 / 2 = -330, so the
    // buttons stand at -330, 0 and 330. With the continue at -740 their height is -740 + 140 =
    // -600.
    const float first = -kBonusModeStep * static_cast<float>(std::size(modes) - 1) / 2.0f;
    for (std::size_t i = 0; i < std::size(modes); ++i) {
        const Vector2 position(first + kBonusModeStep * static_cast<float>(i), continuePosition.y + kBonusModeRise);
        ButtonAt(offer.object(), modes[i].key, Vector2(0.5f), position, modes[i].launch).object().SetName(modes[i].name);
    }
    // This continue belongs to the offer and shows or hides with it. It takes the same place as
    // the view's own m_RestartButton and makes the same call, so the two should not be shown
    // together.
    ButtonAt(offer.object(), "continue", Vector2(0.5f), continuePosition, &GameManager::RestartContinueBtnClick)
        .object()
        .SetName("BonusModeContinue");
    view.BonusModeContainer = &Hidden(offer.object());
}

void BuildMoreGames(SuccessView& view) {
    engine::Button& button = TranslatedButton(view.object(), "more_games", Vector2(0.0f), Vector2(200.0f, 120.0f));
    button.object().SetName("MoreGames");
    view.m_MorGameButton = &button;
}

// The key both names the object and picks its text. All banners share one place and start hidden,
// so only the banner of the mode just played should be shown.
engine::Object& ModeBanner(engine::Object& view, const std::string& key) {
    engine::Image& banner = Box(view, key, Vector2(0.5f, 1.0f), Vector2(0.0f, -160.0f), Vector2(700.0f, 110.0f),
                                kLeaderColor);
    TranslatedLabel(banner.object(), key, Vector2(0.5f), Vector2(0.0f)).SetFontSize(kHudFontSize);
    return Hidden(banner.object());
}

// Both references point into the object tree, which owns the parts. The line is returned beside
// its value so that a caller can show or hide the caption and value together.
struct ResultLineParts {
    engine::Object& line;
    engine::Text& value;
};

// A caption on the left of a result line, its value on the right.
ResultLineParts ResultLine(engine::Object& view, const std::string& captionKey, float y) {
    engine::Image& line = Box(view, captionKey + "Line", Vector2(0.5f), Vector2(0.0f, y), kRowSize, kRowColor);
    TranslatedLabel(line.object(), captionKey, Vector2(0.0f, 0.5f), Vector2(180.0f, 0.0f)).SetFontSize(kHudFontSize);
    engine::Text& value = Label(line.object(), "0", Vector2(1.0f, 0.5f), Vector2(-180.0f, 0.0f), kHudFontSize);
    return {line.object(), value};
}

}  // namespace

// Children are drawn in the order they are made, so the order of these calls matters: the ribbon
// before the number, the coin burst after everything else.
void BuildSuccessView(engine::Object& canvas) {
    auto& view = ViewRoot<SuccessView>(canvas, "SuccessView", true);
    engine::Object& root = view.object();
    // The ribbon lies behind the race's number.
    view.m_VictoryLenta = &Hidden(Box(root, "VictoryRibbon", Vector2(0.5f, 1.0f), kTitlePosition, kRibbonSize,
                                      kGold).object());
    view.m_RaceCompletedNumText = &Label(root, "", Vector2(0.5f, 1.0f), kTitlePosition, kTitleFontSize);
    engine::Image& counter = CoinsCounter(root, view.m_CoinsAmountText);
    BuildLeaderboard(view);
    BuildKeyRow(root);
    const CollectButtons& collect =
        BuildCollect(root, Vector2(0.0f, -560.0f), [](ScoreManager& score) { score.FinishCollectClicked(1); },
                     [](ScoreManager& score) { score.FinishCollectClickedRV(); });
    // The same object that CollectButtons holds as its video button, so a change of its visibility
    // from either side shows in both.
    view.m_RvDoubleCoinBtn = collect.m_CollectAndRVBtn;
    view.m_RestartButton = &Hidden(
        ButtonAt(root, "continue", Vector2(0.5f), kContinuePosition, &GameManager::RestartContinueBtnClick).object());
    BuildBonusModeOffer(view, kContinuePosition);
    BuildMoreGames(view);
    BuildEnvironmentBar(view);
    BuildCoinBurst(root, counter.rectTransform());
}

// The target, endless and bowling runs share this layout and differ by the banner shown. The
// result lines stand 140 apart, at 250, 110 and -30.
void BuildTargetSuccessView(engine::Object& canvas) {
    auto& view = ViewRoot<TargetSuccessView>(canvas, "TargetSuccessView", true);
    engine::Object& root = view.object();
    view.m_TargetModeBanner = &ModeBanner(root, "target_mode");
    view.m_EndlessModeBanner = &ModeBanner(root, "endless_mode");
    view.m_BowlingModeBanner = &ModeBanner(root, "bowling_mode");
    engine::Image& counter = CoinsCounter(root, view.m_CoinsAmountText);
    view.m_ScoreLabel = &ResultLine(root, "score", 250.0f).value;
    // The coins line keeps both parts, since the view holds the whole line as well as its number;
    // score and total need only the number.
    const ResultLineParts coins = ResultLine(root, "coins", 110.0f);
    view.m_CoinsContainer = &coins.line;
    view.m_CoinsLabel = &coins.value;
    view.m_TotalLabel = &ResultLine(root, "total", -30.0f).value;
    view.m_TotalLabel->SetColor(kGold);
    BuildCollect(root, Vector2(0.0f, -400.0f), [](ScoreManager& score) { score.TargetModeFinishCollectClicked(1); },
                 [](ScoreManager& score) { score.TargetModeFinishCollectClickedRV(); });
    view.m_RestartButton = &Hidden(
        ButtonAt(root, "continue", Vector2(0.5f), Vector2(0.0f, -600.0f), &GameManager::RestartContinueBtnClick)
            .object());
    Pelmak::UI::PonCurrencyExplosion& burst = BuildCoinBurst(root, counter.rectTransform());
    // The coins fly from the total up to the balance counter, which BuildCoinBurst has already set
    // as the target.
    burst.source = &view.m_TotalLabel->rectTransform();
    view.TargetModeCurrencyExploder = &burst;
}
}  // namespace content
