#pragma once
// The game coordinator: walks the player from the main menu through the scene reset, the race intro and the
// countdown to the race, and from its finish or knock-out back to a rebuilt menu. It has no per-frame work: it
// reacts to calls and to the events of the track and the environments, and runs its own routines.
//
// The coordinator sits above the race simulation, the screens and the edition layer; they reach it through the
// events they raise and the interfaces of flow/track_peers.h, race/race_coordinator.h and uikit/haptics_switch.h,
// never by name.

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/platform/haptics_service.h"
#include "engine/time/routine.h"
#include "engine/ui/canvas.h"
#include "flow/base/game_mode.h"
#include "flow/base/singleton_mb.h"
#include "flow/environment_map_coordinator.h"
#include "flow/track_peers.h"
#include "liveops/Newsfeed/action_type.h"
#include "liveops/chest/chest.h"
#include "liveops/daily_reward/reward.h"
#include "race/race_coordinator.h"
#include "race/race_result_board.h"
#include "screens/main_menu_coordinator.h"
#include "race/race_start_hook.h"
#include "screens/score_coordinator.h"
#include "screens/level_map_coordinator.h"
#include "screens/marketing_coordinator.h"
#include "screens/wheel_coordinator.h"
#include "uikit/haptics_switch.h"

namespace Kestrune {
class SceneManager;
}
namespace PelmakPackages::Tool {
class Localization;
}
namespace Pelmak::Chest {
class ChestPanelView;
}
namespace Pelmak::Tickets {
class TicketPopupView;
}
namespace Pelmak::DailyReward {
class DailyRewardPopupView;
}
namespace Kestrune::UI::View {
class BonusModeSuccessView;
class WheelOfFortuneView;
}
class AchievementsManager;
class BotManager;
class BuyCoinView;
class BuyCoinsManager;
class CameraController;
class CharacterVisualContainer;
class CharController;
class CharsIteractionManager;
class ColorManager;
class EnvironmentManager;
class FailureView;
class FeverCoinsManager;
class GameView;
class LeaderBoardManager;
class LeaderBoardPosUI;
class LoadingView;
class MainMenuView;
class MapView;
class MarketingVersionManager;
class NewLevelMapView;
class ObstacleTrampManager;
class PathFollower;
class PlayerController;
class RaceManager;
class ScoreManager;
class ShopManager;
class ShopView;
class SuccessView;
class TouchManager;

class GameManager : public SingletonMB<GameManager>,
                    public RaceCoordinator,
                    public RaceResultBoard,
                    public RaceStartHook,
                    public Pelmak::UI::HapticsSwitch,
                    public ScoreCoordinator,
                    public WheelCoordinator,
                    public BonusModeLauncher,
                    public LevelMapCoordinator,
                    public MarketingCoordinator,
                    public EnvironmentMapCoordinator,
                    public MenuCoordinator,
                    public TrackEnvironmentTable {
public:
    using GameStartCallBack = std::function<void()>;

    static inline bool GameStarted = false;     // a race is running
    static inline bool TapticEnabled = true;    // haptics play only while set
    static inline bool TotalizerEnabled = false;
    static inline bool BonusModeEnabled = false;
    static inline bool TicketEnabled = false;

    // Designer-set.
    bool isDevMode = false;  // no level-start report and no banner requests

    int GameABMode = 0;  // the only variant of this edition
    GameStartCallBack gameStartCallBack;
    bool IsSpecialEndJump = false;
    bool isRevived = false;
    bool GameInitialized = false;  // touch steers the player only while set
    bool UseConfigModel = false;
    int GameOverPercent = 0;
    float startTimescale = 1.0f;
    float startFixedTimescale = 0.02f;
    bool ShouldShowMap = false;

    static constexpr float kCountdownStepSeconds = 0.6f;  // between the numbers, times the time scale
    static constexpr float kReviveSeconds = 5.0f;
    static constexpr const char* kStartText = "开始";

    GameMode CurrentGameMode() const override { return m_GameMode; }
    void SetGameMode(GameMode mode) { m_GameMode = mode; }
    bool IsGameStarted() const override { return GameStarted; }
    bool IsGameInitialized() const override { return GameInitialized; }
    bool IsTapticEnabled() const override { return TapticEnabled; }
    bool IsMarketingBuild() const override;
    bool IsBonusModeEnabled() const override { return BonusModeEnabled; }
    int CurrentGameABMode() const override { return GameABMode; }
    bool IsTotalizerEnabled() const override { return TotalizerEnabled; }
    bool IsTicketEnabled() const override { return TicketEnabled; }
    void ShowMapOnNextMenu() override { ShouldShowMap = true; }
    void LeaveResultScreen() override { RestartContinueBtnClick(); }
    void SetGameStartCallBack(GameStartCallBack callBack) override { gameStartCallBack = std::move(callBack); }
    std::optional<int> EnvironmentIndexOfTubeSet(std::string_view tubeSetId) const override;
    std::optional<std::string> BonusModeIdOfEnvironment(int index) const override;

    // Menu and scene reset (game_manager_menu.cpp).
    void OpenMenu();
    void OpenMenuGameMode();
    // The scene reset within the calling frame, as the bonus modes' launch takes it.
    void ProcessConfigBootstrapComplete();
    // The same reset spread over frames behind the menu's loading view: the old race goes at the end of the
    // first, the next one's track is assembled in the second, and what stands on it (the environment, the racers,
    // the obstacles) is set up in the third, in the order the single-frame reset takes.
    engine::Routine ResetSceneOverFrames();
    void AllTubesAreLoaded();
    void EnvironmentsReady();
    void SpawnObstacles(float startingPosition, bool force);
    void OpenMap();
    void CloseMap() override;
    bool IsMapToShow() const override { return ShouldShowMap; }
    void OpenShop() override;
    void CloseShop() override;
    void SetSkin() override;
    void OpenBuyCoins();
    void BuyCoinsClosed() override;

    // Start and countdown (game_manager_countdown.cpp).
    void GameStartBtn() override;

    // Race outcomes (game_manager_outcomes.cpp).
    void RaceFinished(bool isRaceFinishedWithTrigger) override;
    void enteredPool() override;
    void exitedPool() override;
    void GameCompleted();
    void PreGameOver() override;
    void GameOver() override;
    // Share of the track passed, in whole percent toward zero; 0 for a track of no length or a distance below 0.
    static int GameOverPercentOf(float distancePassed, float trackLength);
    // The "completed" text with its "x%" standing for the percent; a text without it is kept as it is.
    static std::string CompletedText(const std::string& translation, int percent);

    // The race-won view's ranking rows (game_manager_results.cpp).
    int ResultRowCount() override;
    void ShowResultRow(int row, bool isPlayer, const std::string& nickname, int coins, int kills) override;
    void HideResultRow(int row) override;
    void MarkMostKills(int row) override;
    void PlayRaceFinishedPanel(bool success) override;
    engine::RectTransform* ResultRowCoinImage(int row) override;
    engine::RectTransform* ResultRowContainer(int row) override;
    engine::RectTransform* OffBoardCoinSource() override;

    // Result exits (game_manager_exits.cpp).
    void RestartContinueBtnClick() override;
    void ReviveRequested();
    void OnExitFromFailureClick() { RestartContinueBtnClick(); }

    // Bonus modes (game_manager_bonus.cpp): the launch through the ticket gate, bowling's set-up, pins and
    // clean-up, and the three mode ends.
    static constexpr const char* kPlayEndless = "playendless";
    static constexpr const char* kPlayBowling = "playbowling";
    static constexpr const char* kPlayTarget = "playtarget";
    static constexpr float kBonusLaunchStepSeconds = 1.0f;  // game time before the reset, and before the start
    static constexpr float kBowlingResultSeconds = 3.5f;
    void OnTargetModeButtonClick() { PlayGameModeWithNewsfeedAction(kPlayTarget); }
    void OnEndlessModeButtonClick() { PlayGameModeWithNewsfeedAction(kPlayEndless); }
    void OnBowlingModeButtonClick() { PlayGameModeWithNewsfeedAction(kPlayBowling); }
    void PlayGameModeWithNewsfeedAction(const std::string& action) override;
    void LaunchEndlessMode() { LaunchBonusMode(GameMode::Endless); }
    void LaunchBowlingMode() { LaunchBonusMode(GameMode::BowlingMode); }
    void LaunchTargetMode() { LaunchBonusMode(GameMode::TargetMode); }
    void BowlingModeOver() override;
    void WinEndlessMode() override;
    void WinTargetMode() override;
    void RegisterPin() override { ++m_BowlingPinsUp; }
    void PinDown() override { --m_BowlingPinsUp; }
    bool WasBowling() const { return m_WasBowling; }
    int BowlingPinsUp() const { return m_BowlingPinsUp; }
    bool IsBonusModeLaunchRunning() const { return m_DoBonusGameModeC.IsRunning(); }

    // Daily wheel (game_manager_wheel.cpp).
    static bool SpinReady();
    void OpenWheelOfFortune();
    void CloseWheelOfFortune() override;
    void GiveSharkAtStart() override;
    void OnNotificationsPrePanelOkClick();
    void OnNotificationsPrePanelCancelClick();

    // Live-ops entry points (game_manager_config.cpp, game_manager_liveops.cpp). A second call is ignored with a
    // warning.
    void InitializeConfig();
    void InitializeNewsfeed();
    // Reward popups and the boost (game_manager_rewards.cpp).
    void OpenChestPanel();
    engine::Routine GetDateFromServer();
    engine::Routine CheckRVIsAvailable();
    void RVBoostButtonClick();
    // The target mode after a rewarded video, watched or not, and without a ticket.
    void LaunchPreBonusModeRV();
    // Debug and marketing entries (game_manager_liveops.cpp).
    void showLeaderboard();
    void OpenMarketing();
    void MarketingSettingsUpdated() override;
    void AbMenu();
    static constexpr const char* kAbTestIndexKey = "AB";
    // Keeps the cohort chosen for the next start and quits.
    void SetAbTestIndex(int index);

    // Controls and small requests (game_manager.cpp).
    void DisableTouch() override;
    void EnableTouch();
    void SizeUp(int size) override;
    void TriggerBtnTaptic() override;
    void ToggleTaptic();
    void TrampJumped();

    bool IsMenuRoutineRunning() const { return m_OpenMenuC.IsRunning(); }
    bool IsCountdownRunning() const { return GameStartTimerC.IsRunning(); }
    bool IsReviveCountdownRunning() const { return ReviveBtnAnimationC.IsRunning(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroySpecific() override;

private:
    void CacheReferences();
    void SubscribeToTrack();
    void SubscribeToPlayer();
    // The player's racer and its follower; nothing while the scene has no player.
    CharController* PlayerRacer() const;
    PathFollower* PlayerFollower() const;
    void ApplyLowEndDevice();
    void PlayHaptic(engine::HapticKind kind);
    void RestoreTimeScales();

    // Menu (game_manager_menu.cpp).
    engine::Routine OpenMenuCoroutine();
    void StartMenuRoutine();
    void ShowLoading();
    void HideMenuAndRaceViews();
    void ShowRaceNumbers();
    void DestroyObjects();
    void TearDownRace();
    void BuildTrack(bool holdCompletion);
    void CompleteRace();
    void MenuOpened();
    void MenuClosed();
    // The shop's skins stand in 3D while it is open.
    void SetShopRenderMode(engine::RenderMode mode);

    // Race intro and countdown (game_manager_countdown.cpp).
    void StartGameIntro();
    engine::Routine GameStartTimer();
    void ShowSecLeft(int secondsLeft);
    void StartGame();

    // Outcomes (game_manager_outcomes.cpp).
    engine::Routine RaceFinishedAnimations();
    void OfferRevive();
    LeaderBoardPosUI* ResultRow(int row) const;

    // Configuration chain (game_manager_config.cpp).
    void OnConfigManagerInit();
    void OnConfigManagerError(const std::string& message);
    void OnConfigModelManagerInit();
    void OnConfigModelManagerError(const std::string& message);
    void RemoveConfigHandlers();
    void RemoveConfigModelHandlers();
    void InitTicketsFromConfig();
    void ApplyInterstitialPacing();
    void ProcessShopModel();
    void ProcessAchievementModel();
    void ProcessCurrencyProductModel();
    void ProcessScoreModel();
    void ConfigureTotalizer();
    // The chain's scene reset, through the menu routine at once at the menu; while the player is away (a bonus mode
    // launching, a race, a result) it waits for the way back, whose own reset then stands for it.
    void RunConfigSceneReset();

    // Rewards (game_manager_rewards.cpp).
    void MenuOpenedForRewards();
    void OnChestPanelViewComplete(const std::vector<Pelmak::Chest::ChestPtr>& rewardedChests);
    void ProcessDailyRewardsPopup();
    static int DailyRewardMultiplier();
    void OnDailyRewardPopupViewCollect(const Pelmak::DailyReward::RewardList& rewards, bool watched);

    // Newsfeed chain (game_manager_liveops.cpp).
    void OnNewsfeedConfigManagerInit();
    void OnNewsfeedConfigManagerError(const std::string& error);
    void OnNewsfeedManagerInit();
    void OnNewsfeedManagerError(const std::string& error);
    void OnNewsfeedAction(Pelmak::Newsfeed::ActionType actionType, const std::string& action);
    void HideNewsfeedButton();
    void RemoveNewsfeedConfigHandlers();
    void RemoveNewsfeedHandlers();
    void UnsubscribeFromNewsfeed();

    // Bonus modes (game_manager_bonus.cpp).
    void OnTicketPopupClose(Pelmak::Tickets::TicketPopupView& popup, bool complete);
    void ProcessPlayGameModeWithNewsfeedAction(const std::string& action);
    void LaunchBonusMode(GameMode mode);
    engine::Routine DoBonusGameMode(GameMode mode);
    void SetupBowlingMode();
    void CleanupBowling();
    void BowlingFinal();
    // What the three mode ends share after their end event.
    void ShowBonusResult(engine::HapticKind haptic);
    void RecordBonusWin();

    // Exits (game_manager_exits.cpp).
    engine::Routine ReviveBtnAnimation();
    void InterstitialCompleteCallback();
    void DoRevive();
    void DontRevive();
    void StopRoutine(engine::RoutineHandle& handle);

    GameMode m_GameMode = GameMode::Normal;
    bool m_RaceOutcomeReported = false;  // the race finished or was knocked out: later reports are ignored

    engine::RoutineHandle m_OpenMenuC;
    engine::RoutineHandle GameStartTimerC;
    engine::RoutineHandle RaceFinishedAnimationsC;
    engine::RoutineHandle ReviveBtnAnimationC;
    engine::RoutineHandle m_DoBonusGameModeC;

    int m_RaceIntroCount = 0;  // race intros run so far: the bonus launch waits for the one after its reset
    bool m_ReviveVideoPending = false;  // a revive video was asked for and has not answered
    bool m_WasBowling = false;          // the bowling set-up has run and not been undone
    int m_BowlingPinsUp = 0;
    engine::Ref<CharacterVisualContainer> _bowlingVisualCont;
    engine::EventHandlerId m_TicketPopupCloseHandler = 0;
    engine::RoutineHandle m_RVBoostPollC;

    // Cached when the coordinator is created; the game scene holds exactly one of each.
    engine::Ref<Kestrune::SceneManager> m_SceneManager;
    engine::Ref<BotManager> m_BotManager;
    engine::Ref<CharsIteractionManager> m_CharsIteractionManager;
    engine::Ref<RaceManager> m_RaceManager;
    engine::Ref<ColorManager> m_ColorManager;
    engine::Ref<ObstacleTrampManager> m_ObstacleTrampManager;
    engine::Ref<ScoreManager> m_ScoreManager;
    engine::Ref<LeaderBoardManager> m_LeaderBoardManager;
    engine::Ref<EnvironmentManager> m_EnvironmentManager;
    engine::Ref<ShopManager> m_ShopManager;
    engine::Ref<AchievementsManager> m_AchievementsManager;
    engine::Ref<BuyCoinsManager> m_BuyCoinsManager;
    engine::Ref<MarketingVersionManager> m_MarketingVersionManager;
    engine::Ref<FeverCoinsManager> m_FeverCoinsManager;
    engine::Ref<PelmakPackages::Tool::Localization> m_Localization;
    engine::Ref<MainMenuView> m_MainMenuView;
    engine::Ref<GameView> m_GameView;
    engine::Ref<FailureView> m_FailureView;
    engine::Ref<Kestrune::UI::View::BonusModeSuccessView> m_BonusModeSuccessView;
    engine::Ref<NewLevelMapView> m_NewLevelMapView;
    engine::Ref<MapView> m_MapView;
    engine::Ref<Kestrune::UI::View::WheelOfFortuneView> m_WheelOfFortuneView;
    engine::Ref<SuccessView> m_SuccessView;
    engine::Ref<ShopView> m_ShopView;
    engine::Ref<LoadingView> m_LoadingView;
    engine::Ref<BuyCoinView> m_BuyCoinView;
    engine::Ref<Pelmak::Chest::ChestPanelView> m_ChestPanelView;
    engine::Ref<Pelmak::DailyReward::DailyRewardPopupView> m_DailyRewardPopupView;
    engine::Ref<CameraController> m_CameraController;
    engine::Ref<PlayerController> m_PlayerController;
    engine::Ref<TouchManager> m_TouchManager;

    engine::EventHandlerId m_AllTubesLoadedHandler = 0;
    engine::EventHandlerId m_SpawnObstaclesHandler = 0;
    engine::EventHandlerId m_EnvironmentsReadyHandler = 0;
    engine::EventHandlerId m_CharacterJumpedHandler = 0;
    engine::EventHandlerId m_KilledSomeoneHandler = 0;

    engine::EventHandlerId m_NoTubesAtBottomHandler = 0;
    engine::EventHandlerId m_TriggeredFinishColliderHandler = 0;

    bool m_ConfigChainStarted = false;
    bool m_AwayFromMenu = false;        // from the race's start until the next scene reset
    bool m_ConfigResetPending = false;  // the chain ended while the player was away
    bool m_ConfigChainEnded = false;
    bool m_DateRequested = false;       // the time service is asked once a run
    bool m_DailyRewardWaiting = false;  // dated while away from the menu: the popup waits for it
    engine::EventHandlerId m_ConfigInitHandler = 0;
    engine::EventHandlerId m_ConfigErrorHandler = 0;
    engine::EventHandlerId m_ConfigModelInitHandler = 0;
    engine::EventHandlerId m_ConfigModelErrorHandler = 0;

    engine::EventHandlerId m_ChestPanelCompleteHandler = 0;
    engine::EventHandlerId m_DailyRewardCollectHandler = 0;

    bool m_NewsfeedChainStarted = false;
    engine::EventHandlerId m_NewsfeedConfigInitHandler = 0;
    engine::EventHandlerId m_NewsfeedConfigErrorHandler = 0;
    engine::EventHandlerId m_NewsfeedInitHandler = 0;
    engine::EventHandlerId m_NewsfeedErrorHandler = 0;
    engine::EventHandlerId m_NewsfeedActionHandler = 0;
};
