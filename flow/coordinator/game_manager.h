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
#include "race/race_coordinator.h"
#include "screens/main_menu_coordinator.h"
#include "race/race_start_hook.h"
#include "screens/score_coordinator.h"
#include "screens/level_map_coordinator.h"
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
class CharController;
class CharsIteractionManager;
class ColorManager;
class EnvironmentManager;
class FailureView;
class FeverCoinsManager;
class GameView;
class LeaderBoardManager;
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
                    public RaceStartHook,
                    public Pelmak::UI::HapticsSwitch,
                    public ScoreCoordinator,
                    public WheelCoordinator,
                    public LevelMapCoordinator,
                    public EnvironmentMapCoordinator,
                    public MenuCoordinator {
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

    // Menu and scene reset (game_manager_menu.cpp).
    void OpenMenu();
    void OpenMenuGameMode();
    void ProcessConfigBootstrapComplete();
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

    // Result exits (game_manager_exits.cpp).
    void RestartContinueBtnClick() override;
    void ReviveRequested();
    void OnExitFromFailureClick() { RestartContinueBtnClick(); }

    // Daily wheel (game_manager_wheel.cpp).
    static bool SpinReady();
    void OpenWheelOfFortune();
    void CloseWheelOfFortune() override;
    void GiveSharkAtStart() override;
    void OnNotificationsPrePanelOkClick();
    void OnNotificationsPrePanelCancelClick();

    // Live-ops entry points (game_manager_liveops.cpp). A second call is ignored with a warning.
    void InitializeNewsfeed();
    // Debug and marketing entries (game_manager_liveops.cpp).
    void showLeaderboard();
    void MarketingSettingsUpdated();
    void AbMenu();
    // Keeps the cohort chosen for the next start and quits.
    void SetAbTestIndex(int index);

    // Controls and small requests (game_manager.cpp).
    void DisableTouch() override;
    void EnableTouch();
    void SizeUp(int size);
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

    bool m_NewsfeedChainStarted = false;
    engine::EventHandlerId m_NewsfeedConfigInitHandler = 0;
    engine::EventHandlerId m_NewsfeedConfigErrorHandler = 0;
    engine::EventHandlerId m_NewsfeedInitHandler = 0;
    engine::EventHandlerId m_NewsfeedErrorHandler = 0;
    engine::EventHandlerId m_NewsfeedActionHandler = 0;
};
