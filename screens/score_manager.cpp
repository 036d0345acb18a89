/*
 * Turns the race's reports into a running bonus sum, toasts and changes to the heads-up display.
 * Awake looks up the views and Start hooks the collect callbacks; InitScore clears the counters
 * for a race, and ProcessConfig replaces the coin values from the configuration. Fixed-value
 * bonuses go through AddBonus, which shows a toast and adds to m_CurrentSessionBonusCoins. The
 * sliders show distance as a share of m_SceneLength, so InitScore has to run when the track's
 * length is known. Where a view is missing the display step is skipped, while the bonus sum still
 * grows.
 */
#include "screens/score_manager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "flow/base/optional_object.h"
#include "flow/data_manager.h"
#include "flow/scene_manager.h"
#include "liveops/Config/cm_config_value.h"
#include "liveops/Config/config_model_manager.h"
#include "race/path_follower.h"
#include "race/player_controller.h"
#include "screens/game_view.h"
#include "screens/main_menu_view.h"
#include "screens/notification_view.h"
#include "screens/optional_text.h"
#include "screens/success_view.h"
#include "screens/target_success_view.h"

namespace {

constexpr int kCoinIcon = 0;
constexpr float kEndlessMetresPerUnit = 0.5f;

void SetTextsIfPresent(const std::vector<engine::Ref<engine::Text>>& texts, const std::string& value) {
    for (const engine::Ref<engine::Text>& text : texts) SetTextIfPresent(text, value);
}

// A track of no length leaves the sliders at the start.
float Progress(float distancePassed, float sceneLength) {
    // 50 units passed on a track of 200 give 0.25. The test also keeps a length of 0, which
    // InitScore stores when there is no scene manager, from being divided by.
    return sceneLength > 0.0f ? distancePassed / sceneLength : 0.0f;
}

void SetSliderIfPresent(const engine::Ref<engine::Slider>& slider, float value) {
    if (engine::Slider* bar = slider.get()) bar->SetValue(value);
}

void SetShownIfPresent(const engine::Ref<engine::Slider>& slider, bool shown) {
    if (engine::Slider* bar = slider.get()) bar->object().SetActive(shown);
}

const CharController* PlayerRacer(const PlayerController* player) {
    return player ? player->characterController.get() : nullptr;
}

float PlayerDistancePassed(const PlayerController* player) {
    // Any missing link from player to racer to path follower reads as a distance of 0, so the
    // slider and the endless label show the start.
    const CharController* racer = PlayerRacer(player);
    const PathFollower* follower = racer ? racer->pathFollower.get() : nullptr;
    return follower ? follower->FollowerDistancePassed : 0.0f;
}

}  // namespace

void ScoreManager::Awake() {
    // A lookup may find nothing yet, so every use of these references checks for null. Only the
    // player and the environments are looked up again later, by Player() and Environments().
    m_GameView = GameView::Instance();
    m_SuccessView = SuccessView::Instance();
    m_EnvironmentManager = EnvironmentManager::Instance();
    m_PlayerController = PlayerController::Instance();
    m_NotificationView = NotificationView::Instance();
}

// The player's racer and the environments may be made after the score keeper.
PlayerController* ScoreManager::Player() {
    if (!m_PlayerController) m_PlayerController = PlayerController::Instance();
    return m_PlayerController.get();
}

EnvironmentManager* ScoreManager::Environments() {
    if (!m_EnvironmentManager) m_EnvironmentManager = EnvironmentManager::Instance();
    return m_EnvironmentManager.get();
}

void ScoreManager::Start() {
    const SuccessView* view = m_SuccessView.get();
    CoinFinishRewardContainer* reward = view ? view->m_CoinFinishRewardContainer.get() : nullptr;
    // The callbacks capture this object and are added once, here. A result view that is missing at
    // this point is not hooked later.
    if (reward) reward->OnEveryCoinCollected.Add([this] { OnEveryCoinCollected(); });
    const TargetSuccessView* target = TargetSuccessView::Instance();
    CoinFinishRewardContainer* targetReward = target ? target->m_CoinFinishRewardContainer.get() : nullptr;
    if (targetReward) targetReward->OnEveryCoinCollected.Add([this] { OnEveryCoinCollectedTargetMode(); });
}

void ScoreManager::InitScore() {
    GameView* hud = m_GameView.get();
    if (hud) SetTextIfPresent(hud->m_KilledAmount, "0");
    const Kestrune::SceneManager* track = Kestrune::SceneManager::Instance();
    // The length is read once per race and not refreshed; without a scene manager it is 0 and
    // Progress keeps both sliders at the start.
    m_SceneLength = track ? track->SpawnedSceneLength() : 0.0f;
    m_CurrentSessionBonusCoins = 0;
    m_CurrentSessionCollectedCoins = 0;
    m_TotalCurrentSessionCollectedCoins = 0;
    // Both flags guard steps that happen once per race, so they are cleared here to let the next
    // race fix its total and pay its reward.
    m_RaceTotalFixed = false;
    m_RewardPaid = false;
    // The balance is noted before the race can add its reward.
    m_CoinsBeforeSession = DataManager::GetGems();
    RefreshCoinsAmountText();
    if (hud) {
        for (const engine::Ref<engine::Object>& shown :
             {hud->m_FullFlipTextContainer, hud->m_KillComboSliderContainer, hud->m_DuckHitPanel}) {
            SetActiveIfPresent(shown, false);
        }
    }
    // A rise or drain left from the last race would go on writing the combo count, so it is
    // stopped before the count is set to 0.
    StopComboRoutine();
    m_FeverBtnActive = false;
    m_KillsComboAmount = 0.0f;
    HideHeartsRow("InitScore");
}

void ScoreManager::ProcessConfig() {
    using Pelmak::Config::Model::CMConfigValue;
    const auto row = Pelmak::Config::ConfigModelManager::GetConfigModelObject<CMConfigValue>("config");
    // Without a row the values set by content stay in force.
    if (!row) return;
    m_DirectDiveValue = row->ScoreDirectDive();
    m_PerfectLandValue = row->ScorePerfectLand();
    m_RideValue = row->ScoreRide();
    m_KillsComboAmount = static_cast<float>(row->ScoreKillCombo());
    m_KillCoin = row->ScoreKill();
    m_AirTimeCoin = row->ScoreAirTime();
    m_FlipsCoin = row->ScoreFlip();
    // The place bonus is read for three places: a shorter designer list grows to them.
    if (m_First3Coins.size() < 3) m_First3Coins.resize(3, 0);
    // Index 0 is the winner's bonus. Entries past the third in a longer list are left as they are.
    m_First3Coins[0] = row->ScorePosition0();
    m_First3Coins[1] = row->ScorePosition1();
    m_First3Coins[2] = row->ScorePosition2();
    poolCollectableCoins = row->ScorePool();
}

void ScoreManager::LoseHeart() {
    const GameView* hud = m_GameView.get();
    if (HeartContainerView* hearts = hud ? hud->m_HeartContainerView.get() : nullptr) hearts->LoseHeart();
}

void ScoreManager::PlayerJumped() {
    const GameView* hud = m_GameView.get();
    // An offered fever button is hidden while the player is in the air and comes back in
    // PlayerLanded. m_FeverBtnActive stays set meanwhile, so the offer itself is not lost.
    if (m_FeverBtnActive && hud) SetActiveIfPresent(hud->m_FeverBtn, false);
}

void ScoreManager::PlayerLanded() {
    const GameView* hud = m_GameView.get();
    if (m_FeverBtnActive && hud) SetActiveIfPresent(hud->m_FeverBtn, true);
}

void ScoreManager::PlayerKilledSomeone() {
    if (GameView* hud = m_GameView.get()) {
        const CharController* racer = PlayerRacer(Player());
        // The count is the racer's own KilledAmount, not one kept here, so it must already include
        // this kill when the method is called. Without a racer the text is "x0".
        SetTextIfPresent(hud->m_KilledAmount, "x" + std::to_string(racer ? racer->KilledAmount : 0));
        if (engine::Animator* counter = hud->m_KilledScoreAnim.get()) counter->Play("KilledScoreAnim", 0.0f);
    }
    BonusKillCoin();
    // The coins are paid for every kill; the combo then decides for itself whether the kill
    // counts.
    KillComboProcess();
}

// Each kind of bonus has its own height, because toasts at one height overlap. The air and flip
// bonuses below use 0.7 and 0.65, which none of these four takes.
void ScoreManager::BonusKillCoin() { AddBonus("击杀 ", 0.75f, m_KillCoin); }
void ScoreManager::BonusDirectDiveCoin() { AddBonus("直接潜水 ", 0.8f, m_DirectDiveValue); }
void ScoreManager::BonusPerfectLandCoin() { AddBonus("完美着陆 ", 0.6f, m_PerfectLandValue); }
void ScoreManager::BonusRideCoin() { AddBonus("冲浪 ", 0.5f, m_RideValue); }

void ScoreManager::BonusAirCoins(float airSeconds) {
    // Part coins are dropped: at 10 coins a second, 1.27 s in the air gives 12.7 and pays 12. A
    // hop too short for one coin shows no toast.
    const int amount = static_cast<int>(std::floor(static_cast<float>(m_AirTimeCoin) * airSeconds));
    if (amount > 0) ShowCoinNotif("着陆 ", 0.7f, amount);
    m_CurrentSessionBonusCoins += amount;
}

void ScoreManager::BonusFullFlipCoins(int flips) {
    const int amount = flips * m_FlipsCoin;
    // Two flips at 15 coins pay 30. No flips, or a flip value of 0, shows no toast.
    if (amount > 0) AddBonus("翻转 ", 0.65f, amount);
}

void ScoreManager::BonusFullFlip(int flips) {
    const GameView* hud = m_GameView.get();
    if (!hud) return;
    // Only the message is shown here; the coins for the flips are added by BonusFullFlipCoins.
    SetTextsIfPresent(hud->m_FullFlipTexts, "翻转 x" + std::to_string(flips));
    // Off and on again restarts the message's animation.
    SetActiveIfPresent(hud->m_FullFlipTextContainer, false);
    SetActiveIfPresent(hud->m_FullFlipTextContainer, true);
    SetActiveIfPresent(hud->m_FullFlipCoin, false);
}

void ScoreManager::PoolCollectableHit() {
    m_CurrentSessionBonusCoins += poolCollectableCoins;
    // The panel takes the place of a toast for this bonus. InitScore hides it again for the next
    // race.
    if (const GameView* hud = m_GameView.get()) SetActiveIfPresent(hud->m_DuckHitPanel, true);
}

void ScoreManager::AddBonus(const std::string& label, float height, int amount) {
    // ShowCoinNotif returns early without a toast layer, so the coins are added here, outside it.
    // An amount of 0 still shows a toast.
    ShowCoinNotif(label, height, amount);
    m_CurrentSessionBonusCoins += amount;
}

void ScoreManager::ShowCoinNotif(const std::string& label, float height, int amount) {
    NotificationView* toasts = m_NotificationView.get();
    if (!toasts) return;
    NotifInfoCoin info(amount);
    info.SetIconID(kCoinIcon).SetHeight(height).SetText(label);
    toasts->NewNotif(info);
}

void ScoreManager::UpdatePlayerSliderPos() {
    if (const GameView* hud = m_GameView.get()) {
        // The slider takes a share of the track, not a distance, so player and leader compare on
        // one scale.
        SetSliderIfPresent(hud->m_PlayerSlider, Progress(PlayerDistancePassed(Player()), m_SceneLength));
    }
}

void ScoreManager::UpdateLeaderSliderPos(float leaderDistancePassed) {
    if (const GameView* hud = m_GameView.get()) {
        SetSliderIfPresent(hud->m_LeaderSlider, Progress(leaderDistancePassed, m_SceneLength));
    }
}

// Places count from 0 in the race and from 1 on screen: place 2 reads "第3名".
std::string ScoreManager::PlaceText(int place) { return "第" + std::to_string(place + 1) + "名"; }

std::string ScoreManager::EndlessDistanceText(float distancePassed) {
    // Halves go to the even metre: 25 units are 12.5 m and read "12m", while 27 units are 13.5 m
    // and read "14m".
    const float metres = engine::Mathf::RoundHalfToEven(distancePassed * kEndlessMetresPerUnit);
    return fmt::format("{0}m", static_cast<int>(metres));
}

void ScoreManager::UpdatePlayerPos() {
    // The target mode has no race places, so it returns before the hearts row or any place display
    // is touched.
    if (m_Coordinator.CurrentGameMode() == GameMode::TargetMode) return;
    HideHeartsRow("UpdatePlayerPos");
    GameView* hud = m_GameView.get();
    const PlayerController* player = Player();
    if (!hud || !player) return;
    const int place = player->currentRacePos;
    SetTextsIfPresent(hud->m_PlayerPosAll, PlaceText(place));
    if (engine::Animator* animation = hud->m_PlayerPosAnim.get()) {
        // The place can change while the last animation is still running. Switching the animator
        // off lets the scale go back to 1 without being overwritten, so the new run does not start
        // from a half-grown label.
        animation->SetEnabled(false);
        animation->object().transform().SetLocalScale(engine::Vector3(1.0f));
        animation->SetEnabled(true);
        animation->Play("PlayerPos", 0.0f);
    }
    // The leader gets the first-place container and the crown, the others the general container
    // and the triangle. The leader's slider is hidden while the player leads, as it would mark the
    // player's own position.
    const bool leading = place == 0;
    SetActiveIfPresent(hud->m_PlayerPosFirstContainer, leading);
    SetActiveIfPresent(hud->m_PlayerPosAllContainer, !leading);
    SetActiveIfPresent(hud->m_PlayerCrown, leading);
    SetActiveIfPresent(hud->m_PlayerTriangle, !leading);
    SetShownIfPresent(hud->m_LeaderSlider, !leading);
}

void ScoreManager::UpdateEndlessModeDistance() {
    const GameView* hud = m_GameView.get();
    HeartContainerView* hearts = hud ? hud->m_HeartContainerView.get() : nullptr;
    // The distance is written on the heart container's label, so without that view there is
    // nowhere to show it and the place display is left alone.
    if (!hearts) return;
    hearts->Show();
    HidePlayerPosition();
    hearts->SetLabel(EndlessDistanceText(PlayerDistancePassed(Player())));
}

void ScoreManager::HidePlayerPosition() {
    if (const GameView* hud = m_GameView.get()) {
        SetActiveIfPresent(hud->m_PlayerPosAllContainer, false);
        SetActiveIfPresent(hud->m_PlayerPosFirstContainer, false);
    }
}

void ScoreManager::SetDistanceSliders(bool shown) {
    if (const GameView* hud = m_GameView.get()) {
        SetShownIfPresent(hud->m_PlayerSlider, shown);
        // The leader's slider is also set by UpdatePlayerPos, so the later of the two calls
        // decides whether it shows.
        SetShownIfPresent(hud->m_LeaderSlider, shown);
    }
}

void ScoreManager::SetKillContainer(bool shown) {
    const GameView* hud = m_GameView.get();
    // The counter is shown and hidden through its animator's object, so a layout without that
    // animator is left unchanged.
    if (engine::Animator* counter = hud ? hud->m_KilledScoreAnim.get() : nullptr) counter->object().SetActive(shown);
}

void ScoreManager::HideHeartsRow(const char* operation) {
    const GameView* hud = m_GameView.get();
    if (HeartContainerView* hearts = hud ? hud->m_HeartContainerView.get() : nullptr) {
        hearts->Hide();
        return;
    }
    // The caller's name goes into the log, as in "[ScoreManager:InitScore]", to tell which step
    // found no hearts row.
    engine::Log::Warning(
        fmt::format("[ScoreManager:{0}] no heart container view {1}", operation, "m_HeartContainerView"));
}

void ScoreManager::RefreshCoinsAmountText() {
    if (MainMenuView* menu = MainMenuView::Instance()) {
        // The text is a copy of the balance at this moment, so this has to be called again after
        // the balance changes.
        SetTextIfPresent(menu->m_CoinsText, std::to_string(DataManager::GetGems()));
    }
}
