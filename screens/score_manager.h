#pragma once
// The race's bookkeeper of coins. The race reports the player's events; each bonus shows a toast and adds to the
// race bonus; the heads-up display's places, sliders, kill counter, combo bar, fever button, hearts and glider
// timer follow; at the finish the race total is fixed once, and the collect on the race-won view pays it once,
// saving the new balance before the coins fly.

#include <functional>
#include <string>
#include <vector>

#include "engine/time/routine.h"
#include "engine/ui/text.h"
#include "flow/base/peer_ref.h"
#include "flow/base/singleton_mb.h"
#include "flow/environment_manager.h"
#include "race/coordinator_view.h"
#include "race/race_score.h"
#include "screens/notif_info.h"
#include "screens/score_coordinator.h"

class GameView;
class SuccessView;
class NotificationView;
class PlayerController;

class ScoreManager : public SingletonMB<ScoreManager>, public RaceScore, public ContinueGate {
public:
    static constexpr int kRewardBurstCoins = 20;  // coins flying at the collect, whatever the reward
    static constexpr const char* kDoubleVideo = "double_mfzs";

    int TargetModeScore = 0;      // the bonus-mode run's score
    int TargetModeCoinCount = 0;  // coins from bonus-mode pickups in the run

    int m_DirectDiveValue = 50;
    int m_PerfectLandValue = 10;
    int m_RideValue = 10;
    float m_KillsComboAmount = 0.0f;  // kills in the running combo
    bool m_FeverBtnActive = false;    // fever is offered
    float m_SceneLength = 0.0f;       // the race's track length, world units
    int m_CurrentSessionBonusCoins = 0;
    int m_CurrentSessionCollectedCoins = 0;
    int m_TotalCurrentSessionCollectedCoins = 0;       // the race total, fixed at the race's end
    int m_MultipliedCurrentSessionCollectedCoins = 0;  // what the collect paid
    int m_CoinsBeforeSession = 0;                      // balance before the reward
    float m_CoinsCollectedAmount = 0.0f;               // coins landed so far in a roll-up
    // Designer values, set by content.
    float m_MaxComboForFever = 1.0f;  // combo that offers fever, and the combo bar's full scale
    int m_KillCoin = 0;
    int m_AirTimeCoin = 0;  // per second in the air
    int m_FlipsCoin = 0;    // per full flip
    std::vector<int> m_First3Coins = std::vector<int>(3, 0);  // place bonus of first, second and third
    int poolCollectableCoins = 0;

    // Race build and configuration.
    void InitScore();
    // The score row of the configuration model, when it has one.
    void ProcessConfig();

    // RaceScore: the race's reports.
    void LoseHeart() override;
    void PlayerJumped() override;
    void PlayerLanded() override;
    void CollectCoin() override { ++m_CurrentSessionCollectedCoins; }
    void SetTargetModeScore(int score) override { TargetModeScore = score; }
    void AddTargetModeScore(int points) override;
    void CollectTargetCoins(int amount) override;
    void PlayerKilledSomeone() override;
    void BonusAirCoins(float airSeconds) override;
    void BonusPerfectLandCoin() override;
    void BonusRideCoin() override;
    void PoolCollectableHit() override;
    void UpdatePlayerSliderPos() override;
    void UpdateLeaderSliderPos(float leaderDistancePassed) override;
    void UpdatePlayerPos() override;
    void UpdateEndlessModeDistance() override;
    void ShowDistanceSliders() override { SetDistanceSliders(true); }
    void HideDistanceSliders() override { SetDistanceSliders(false); }
    void HidePlayerPosition() override;
    void ShowKillContainer() override { SetKillContainer(true); }
    void HideKillContainer() override { SetKillContainer(false); }
    int PlayerRacePositionBonusCoins() override;
    void RaceFinished() override;
    int KillCoin() const override { return m_KillCoin; }
    int PlaceBonusCoins(int place) const override;

    // Bonuses no race event raises yet.
    void BonusKillCoin();
    void BonusDirectDiveCoin();
    void BonusFullFlip(int flips);
    void BonusFullFlipCoins(int flips);

    // The race-won view's collect: pays once per race, the race total times the multiplier.
    void FinishCollectClicked(int multiplier);
    void FinishCollectClickedRV();
    void OnEveryCoinCollected();
    void ShowEndingButtons();
    // ContinueGate: the environment bar has finished.
    void EnableContinueBtn() override;
    // One coin of a per-coin roll-up has landed, of `coinsInFlight`.
    void FinishCollectAnimationCallBack(int coinsInFlight);
    void FinishCollectAnimationCallBackTargetMode(int coinsInFlight);

    // The bonus runs' result view: a burst of up to 20 coins for the run's score times the multiplier, and the
    // continue. Nothing is paid here: a bonus run's coins are paid as they are picked up.
    void TargetModeFinishCollectClicked(int multiplier);
    void TargetModeFinishCollectClickedRV();
    void BonusModeFinishCollectClicked(int multiplier);
    void BonusModeFinishCollectClickedRV();
    void OnEveryCoinCollectedTargetMode();

    void RefreshCoinsAmountText();
    void ShopClosed() { RefreshCoinsAmountText(); }
    void BuyCoinsClosed() { RefreshCoinsAmountText(); }

    // Kill combo and fever.
    void KillComboProcess();
    void ActivateFeverBtn();
    // The fever button: the player's fever run.
    void DoFever();

    // The glider timer: shown, it fills over 4.5 s of game time and then opens the player's glider.
    void InitGliderTimer();
    void StartGliderTimer();
    void StopGliderTimer();
    void GliderTimeout();
    void OpenGlider();

    // The place text: "第1名" for the leader.
    static std::string PlaceText(int place);
    // The endless run's distance label, metres from world units.
    static std::string EndlessDistanceText(float distancePassed);

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowCoinNotif(const std::string& label, float height, int amount);
    // Adds and shows one bonus.
    void AddBonus(const std::string& label, float height, int amount);
    void SetDistanceSliders(bool shown);
    void SetKillContainer(bool shown);
    void HideHeartsRow(const char* operation);
    void SetComboBarValue(float value);
    float ComboBarValue() const;
    void StopComboRoutine();
    engine::Routine KillComboRise();
    engine::Routine KillComboDecay();
    void SetGliderTimerShown(bool shown);
    engine::Routine GliderTimer();
    PlayerController* Player();
    EnvironmentManager* Environments();
    void FixRaceTotal(int placeBonus);
    void RollUp(const engine::Ref<engine::Text>& text, int coinsInFlight);
    void BonusRunCollect(int multiplier);
    // Shows the rewarded video, then collects twice when it was watched, else once.
    void CollectWithVideo(const char* video, std::function<void(int multiplier)> collect);
    bool BonusModesOn();
    // Bonus modes are on and the video that offers one is ready.
    bool BonusModeOffered(const char* video);

    engine::Ref<GameView> m_GameView;
    engine::Ref<SuccessView> m_SuccessView;
    engine::Ref<EnvironmentManager> m_EnvironmentManager;
    engine::Ref<PlayerController> m_PlayerController;
    engine::Ref<NotificationView> m_NotificationView;
    engine::RoutineHandle m_KillComboSliderRoutineC;
    engine::RoutineHandle GliderTimerRoutineC;
    CoordinatorView m_Coordinator;
    PeerRef<ScoreCoordinator> m_ScoreCoordinator;
    bool m_RaceTotalFixed = false;  // the place bonus is in the race total
    bool m_RewardPaid = false;      // this race's collect has paid
};
