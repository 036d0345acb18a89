/*
 * Brings the coordinator to life, wires it to the race and takes it down again, and answers small
 * requests for haptics, touch and hints. Awake looks up the peers and hangs handlers on their
 * events; Start then records the time scales, opens the menu and sets off the configuration and
 * newsfeed chains. The handler ids kept at subscription are what the teardown uses to detach.
 * Other parts of the class rely on the references cached here, so none of their work may run
 * before Awake has finished.
 */
#include "flow/coordinator/game_manager.h"

#include <optional>

#include "engine/core/find.h"
#include "engine/core/object.h"
#include "engine/platform/device.h"
#include "engine/platform/services.h"
#include "engine/render/camera.h"
#include "engine/render/quality_settings.h"
#include "engine/time/time.h"
#include "flow/color_manager.h"
#include "flow/environment_manager.h"
#include "flow/localization.h"
#include "flow/scene_manager.h"
#include "liveops/chest/chest_panel_view.h"
#include "liveops/daily_reward/daily_reward_popup_view.h"
#include "race/bot_manager.h"
#include "race/camera_controller.h"
#include "race/chars_iteraction_manager.h"
#include "race/fever_coins_manager.h"
#include "race/obstacle_tramp_manager.h"
#include "race/path_follower.h"
#include "race/player_controller.h"
#include "race/race_manager.h"
#include "race/touch_manager.h"
#include "screens/achievements_manager.h"
#include "screens/bonus_mode_success_view.h"
#include "screens/buy_coin_view.h"
#include "screens/buy_coins_manager.h"
#include "screens/failure_view.h"
#include "screens/game_view.h"
#include "screens/leader_board_manager.h"
#include "screens/loading_view.h"
#include "screens/main_menu_view.h"
#include "screens/map_view.h"
#include "screens/marketing_version_manager.h"
#include "screens/new_level_map_view.h"
#include "screens/score_manager.h"
#include "screens/shop_manager.h"
#include "screens/shop_view.h"
#include "screens/success_view.h"
#include "screens/wheel_of_fortune_view.h"

namespace {

// Inclusive bound: a device at level 23 gets the reduced settings, one at 24 keeps the full ones.
constexpr int kLowEndApiLevel = 23;
constexpr float kLowEndFarClipPlane = 500.0f;
constexpr int kLowestQualityLevel = 0;
constexpr int kHintRaces = 2;  // the flip hint shows in the first races only
constexpr float kHintSeconds = 3.0f;

}  // namespace

// The lookup has to come first: the subscriptions and the popup call below go through the
// references it fills, and the track subscription does not test them for null.
void GameManager::Awake() {
    CacheReferences();
    SubscribeToTrack();
    SubscribeToPlayer();
    engine::Time::SetTargetFrameRate(60);
    ApplyLowEndDevice();
    m_DailyRewardPopupView->Hide();
}

void GameManager::Start() {
    MainMenuView::Publish(m_MainMenuView.get());
    m_MainMenuView->ShowMarketingButton(IsMarketingBuild());
    GameABMode = 0;
    // Read before the menu or a race can change the clock, because RestoreTimeScales later writes
    // exactly these two values back.
    startTimescale = engine::Time::timeScale();
    startFixedTimescale = engine::Time::fixedDeltaTime();
    OpenMenu();
    InitializeConfig();
    InitializeNewsfeed();
}

// The handlers capture this coordinator, so one left on a peer that outlives it would call into a
// destroyed object. Each peer is tested first, since it may already be gone or, like the player,
// may never have been found.
void GameManager::OnDestroySpecific() {
    RemoveConfigHandlers();
    RemoveConfigModelHandlers();
    UnsubscribeFromNewsfeed();
    if (Kestrune::SceneManager* track = m_SceneManager.get()) {
        track->onAllTubesLoaded.Remove(m_AllTubesLoadedHandler);
        track->onSpawnObstacles.Remove(m_SpawnObstaclesHandler);
    }
    if (EnvironmentManager* environments = m_EnvironmentManager.get()) {
        environments->onEnvironmentsReady.Remove(m_EnvironmentsReadyHandler);
    }
    if (PlayerController* player = m_PlayerController.get()) {
        player->onCharacterJumped.Remove(m_CharacterJumpedHandler);
        player->onKilledSomeone.Remove(m_KilledSomeoneHandler);
    }
}

void GameManager::CacheReferences() {
    m_SceneManager = Kestrune::SceneManager::Instance();
    m_BotManager = BotManager::Instance();
    m_CharsIteractionManager = CharsIteractionManager::Instance();
    m_RaceManager = RaceManager::Instance();
    m_ColorManager = ColorManager::Instance();
    m_ObstacleTrampManager = ObstacleTrampManager::Instance();
    m_ScoreManager = ScoreManager::Instance();
    m_LeaderBoardManager = LeaderBoardManager::Instance();
    m_EnvironmentManager = EnvironmentManager::Instance();
    m_ShopManager = ShopManager::Instance();
    m_AchievementsManager = AchievementsManager::Instance();
    m_BuyCoinsManager = BuyCoinsManager::Instance();
    m_MarketingVersionManager = MarketingVersionManager::Instance();
    m_FeverCoinsManager = FeverCoinsManager::Instance();
    m_Localization = PelmakPackages::Tool::Localization::Instance();
    // Found by a search for the exact type, unlike its neighbours, which come from their own
    // Instance().
    m_MainMenuView = engine::FindObjectOfExactType<MainMenuView>();
    m_GameView = GameView::Instance();
    m_FailureView = FailureView::Instance();
    m_BonusModeSuccessView = Kestrune::UI::View::BonusModeSuccessView::Instance();
    m_NewLevelMapView = NewLevelMapView::Instance();
    m_MapView = MapView::Instance();
    m_WheelOfFortuneView = Kestrune::UI::View::WheelOfFortuneView::Instance();
    m_SuccessView = SuccessView::Instance();
    m_ShopView = ShopView::Instance();
    m_LoadingView = LoadingView::Instance();
    m_BuyCoinView = BuyCoinView::Instance();
    m_ChestPanelView = Pelmak::Chest::ChestPanelView::Instance();
    m_DailyRewardPopupView = Pelmak::DailyReward::DailyRewardPopupView::Instance();
    m_CameraController = CameraController::Instance();
    m_PlayerController = PlayerController::Instance();
    m_TouchManager = TouchManager::Instance();
}

// The track and the environments report to whoever listens; the coordinator is the one that does.
void GameManager::SubscribeToTrack() {
    m_AllTubesLoadedHandler = m_SceneManager->onAllTubesLoaded.Add([this] { AllTubesAreLoaded(); });
    m_SpawnObstaclesHandler = m_SceneManager->onSpawnObstacles.Add(
        [this](float startingPosition, bool force) { SpawnObstacles(startingPosition, force); });
    m_EnvironmentsReadyHandler = m_EnvironmentManager->onEnvironmentsReady.Add([this] { EnvironmentsReady(); });
}

// The player's reports that count towards the achievements; its outcomes it calls in itself.
void GameManager::SubscribeToPlayer() {
    // A scene without a player is allowed: both ids then stay 0, and the teardown skips the player
    // as well.
    PlayerController* player = m_PlayerController.get();
    if (!player) return;
    // The event's arguments are dropped, so every report counts as one jump. The achievements
    // manager is read when the event fires, not when the handler is added.
    m_CharacterJumpedHandler =
        player->onCharacterJumped.Add([this](bool, CharController*, bool, bool) { m_AchievementsManager->RecJump(); });
    m_KilledSomeoneHandler = player->onKilledSomeone.Add([this](CharController*) { m_AchievementsManager->RecKill(); });
}

CharController* GameManager::PlayerRacer() const {
    const PlayerController* player = m_PlayerController.get();
    return player ? player->characterController.get() : nullptr;
}

// Null when the player, its racer or the racer's follower is missing, so callers need a single
// test.
PathFollower* GameManager::PlayerFollower() const {
    const CharController* racer = PlayerRacer();
    return racer ? racer->pathFollower.get() : nullptr;
}

void GameManager::ApplyLowEndDevice() {
    // No value means there is no Android level to judge by, and the device keeps its settings.
    const std::optional<int> apiLevel = engine::Device::AndroidApiLevel();
    if (!apiLevel || *apiLevel > kLowEndApiLevel) return;
    // Without a main camera only the clip plane is skipped; the quality level still drops.
    if (engine::Camera* camera = engine::Camera::main()) camera->farClipPlane = kLowEndFarClipPlane;
    engine::QualitySettings::SetQualityLevel(kLowestQualityLevel);
}

// The haptics switch is tested here, so callers need not check it themselves.
void GameManager::PlayHaptic(engine::HapticKind kind) {
    if (TapticEnabled) engine::Services::Haptics().Play(kind);
}

bool GameManager::IsMarketingBuild() const { return m_MarketingVersionManager->isMarketingversion; }

// Both values go back together: restoring the scale alone would leave physics on whatever fixed
// step was set in the meantime.
void GameManager::RestoreTimeScales() {
    engine::Time::SetTimeScale(startTimescale);
    engine::Time::SetFixedDeltaTime(startFixedTimescale);
}

void GameManager::DisableTouch() {
    if (TouchManager* touch = m_TouchManager.get()) touch->TouchActive = false;
}

void GameManager::EnableTouch() {
    if (TouchManager* touch = m_TouchManager.get()) touch->TouchActive = true;
}

void GameManager::SizeUp(int size) { m_GameView->SetSizeUpMultiplier(size); }

void GameManager::TriggerBtnTaptic() { PlayHaptic(engine::HapticKind::LightImpact); }

void GameManager::ToggleTaptic() {
    // Flipped before the view is told, so the menu shows the new state. The flag is static and
    // therefore outlasts this object.
    TapticEnabled = !TapticEnabled;
    m_MainMenuView->ShowTapticLines(TapticEnabled);
}

void GameManager::TrampJumped() {
    // With a limit of 2, race numbers 0 and 1 show the hint and 2 onwards do not. The hide below
    // is scheduled in either case.
    if (m_RaceManager->m_RaceNum < kHintRaces) m_GameView->ShowFlipHint();
    Invoke("HideMessage", kHintSeconds, [this] { m_GameView->HideFlipHint(); });
}
