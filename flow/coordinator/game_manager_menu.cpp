// The menu routine, the scene reset that rebuilds the race, the environment-ready step that opens the menu, and
// the screens reached from the menu.

#include <algorithm>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

#include "edition/forbidden_words.h"
#include "edition/halvex.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "flow/base/tags.h"
#include "flow/color_manager.h"
#include "flow/coordinator/game_manager.h"
#include "flow/data_manager.h"
#include "flow/environment_manager.h"
#include "flow/scene_manager.h"
#include "liveops/chest/chest_manager.h"
#include "race/bot_manager.h"
#include "race/camera_controller.h"
#include "race/chars_iteraction_manager.h"
#include "race/obstacle_tramp_manager.h"
#include "race/race_manager.h"
#include "screens/achievements_manager.h"
#include "screens/bonus_mode_success_view.h"
#include "race/char_controller.h"
#include "screens/buy_coin_view.h"
#include "screens/buy_coins_manager.h"
#include "screens/failure_view.h"
#include "screens/game_view.h"
#include "screens/loading_view.h"
#include "screens/main_menu_view.h"
#include "screens/map_view.h"
#include "screens/score_manager.h"
#include "screens/shop_manager.h"
#include "screens/shop_view.h"
#include "screens/success_view.h"
#include "screens/wheel_of_fortune_view.h"

namespace {

// The race's own objects, destroyed at every reset; air rings stay for the target mode, whose props they are.
constexpr const char* kRaceObjectTags[] = {Tags::kBoosterContainer, Tags::kObstacleContainer,
                                           Tags::kMidAirCollectable, Tags::kKeyCollectable};

// One walk of the hierarchy for every tag.
void DestroyTagged(std::span<const char* const> tags) {
    std::vector<engine::Object*> doomed;
    engine::World::Current().ForEachObject(false, [&](engine::Object& object) {
        if (std::any_of(tags.begin(), tags.end(), [&](const char* tag) { return object.CompareTag(tag); })) {
            doomed.push_back(&object);
        }
        return false;
    });
    for (engine::Object* object : doomed) engine::Destroy(object);
}

}  // namespace

void GameManager::OpenMenu() {
    m_GameMode = GameMode::Normal;
    StartMenuRoutine();
}

void GameManager::OpenMenuGameMode() { StartMenuRoutine(); }

// One menu build at a time: a second request while one runs (a double press of a result exit) would otherwise
// build two tracks.
void GameManager::StartMenuRoutine() {
    if (m_OpenMenuC.IsRunning()) return;
    m_OpenMenuC = StartCoroutine(OpenMenuCoroutine());
}

// The menu is rebuilt one frame after the loading view is shown, so every view has begun hiding before the
// track is torn down.
engine::Routine GameManager::OpenMenuCoroutine() {
    ShowLoading();
    GameInitialized = false;
    HideMenuAndRaceViews();
    if (!isDevMode && !IsMarketingBuild()) {
        Halvex::ShowBanner();
        Halvex::ShowCrossPromo();
    }
    co_await engine::NextFrame();
    co_await ResetSceneOverFrames();
    ShowRaceNumbers();
    if (ShouldShowMap) {
        OpenMap();
        ShouldShowMap = false;
    }
}

void GameManager::ShowLoading() {
    m_MainMenuView->Hide();
    Halvex::HideCrossPromo();
    m_LoadingView->Show();
}

void GameManager::HideMenuAndRaceViews() {
    m_MainMenuView->Hide();
    m_GameView->Hide();
    m_FailureView->Hide();
    m_BonusModeSuccessView->Hide();
    m_SuccessView->Hide();
    m_GameView->HideSizeUp();
    m_CameraController->ShowWaterOverlay(false);
    m_GameView->HideFlipHint();
    m_MapView->Hide();
    m_WheelOfFortuneView->Hide();
}

void GameManager::ShowRaceNumbers() {
    const int raceNumber = engine::Mathf::SaturatingAdd(m_RaceManager->m_RaceNum, 1);
    m_GameView->SetRaceNumber(raceNumber);
    m_MainMenuView->SetRaceNumber(raceNumber);
}

void GameManager::ProcessConfigBootstrapComplete() {
    TearDownRace();
    BuildTrack(false);
    CompleteRace();
}

engine::Routine GameManager::ResetSceneOverFrames() {
    TearDownRace();
    co_await engine::NextFrame();
    BuildTrack(true);
    co_await engine::NextFrame();
    m_SceneManager->CompleteScene();
    CompleteRace();
}

// Also stops the countdown and the revive countdown, so no countdown left from the last race starts a race on
// the rebuilt track.
void GameManager::TearDownRace() {
    m_AwayFromMenu = false;
    if (std::exchange(m_ConfigResetPending, false)) {
        engine::Log::Info("[GameManager.ProcessConfigBootstrapComplete] this reset stands for the configuration's");
    }
    m_SceneManager->InitializePooling();
    RestoreTimeScales();
    StopRoutine(RaceFinishedAnimationsC);
    StopRoutine(GameStartTimerC);
    StopRoutine(ReviveBtnAnimationC);
    StopRoutine(m_RVBoostPollC);
    m_MainMenuView->ShowNickName(ForbiddenWords::CheckForbiddenWords(DataManager::GetNickName()));
    GameStarted = false;
    m_RaceOutcomeReported = false;
    DestroyObjects();
    m_RaceManager->StopRaceManager();
}

void GameManager::BuildTrack(bool holdCompletion) {
    m_ShopManager->InitShop();
    m_RaceManager->GetRaceSettings();
    m_RaceManager->CalculateRaceHardness();
    m_CharsIteractionManager->Init();
    m_ColorManager->Init();
    m_SceneManager->InitScene(holdCompletion);
}

void GameManager::CompleteRace() {
    // A key not flown in on the last result screen is not shown on the next one.
    Pelmak::Chest::ChestManager::HasKeyBeenRewarded = false;
    isRevived = false;
    m_MainMenuView->HideRVBoostButton();
}

void GameManager::DestroyObjects() {
    std::vector<const char*> tags(std::begin(kRaceObjectTags), std::end(kRaceObjectTags));
    if (m_GameMode != GameMode::TargetMode) tags.push_back(Tags::kAirRing);
    DestroyTagged(tags);
    m_BotManager->DeleteBots();
    m_SceneManager->StopScene();
    CleanupBowling();
}

void GameManager::AllTubesAreLoaded() { m_EnvironmentManager->InitEnvironemnt(); }

void GameManager::EnvironmentsReady() {
    const bool normal = m_GameMode == GameMode::Normal;
    if (normal) m_MainMenuView->Show();
    m_RaceManager->SaveData();
    EnableTouch();
    m_ScoreManager->InitScore();
    StartGameIntro();
    MenuOpened();
    if (normal) m_LoadingView->Hide();
    m_AchievementsManager->RecPlayConsecutiveDay();
}

void GameManager::SpawnObstacles(float startingPosition, bool force) {
    if (m_RaceManager->ObstaclesEnabled || force) {
        m_ObstacleTrampManager->SpawnObstaclesAndTramps(m_RaceManager->m_RaceNum, startingPosition);
    }
}

// Development mode requests no banner at all, here as in the menu routine.
void GameManager::MenuOpened() {
    if (m_GameMode != GameMode::Normal) return;
    m_MainMenuView->Show();
    MenuOpenedForRewards();
    if (IsMarketingBuild()) return;
    Halvex::ShowCrossPromo();
    if (!isDevMode) Halvex::ShowBanner();
}

void GameManager::MenuClosed() {
    m_MainMenuView->Hide();
    Halvex::HideCrossPromo();
}

void GameManager::OpenMap() {
    TriggerBtnTaptic();
    MenuClosed();
    m_EnvironmentManager->UpdateMap();
    m_MapView->Show();
}

void GameManager::CloseMap() {
    TriggerBtnTaptic();
    MenuOpened();
    m_MapView->Hide();
}

void GameManager::OpenShop() {
    SetShopRenderMode(engine::RenderMode::ScreenSpaceCamera);
    MenuClosed();
    m_ShopManager->openShop();
}

void GameManager::CloseShop() {
    SetShopRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    m_ShopView->Hide();
    m_ScoreManager->ShopClosed();
    m_MainMenuView->Show();
    MenuOpened();
}

void GameManager::SetShopRenderMode(engine::RenderMode mode) {
    m_ShopView->SetRenderMode(mode);
}

// The player's racer wears the current skin at once; the next race's racers take it from the shop as well.
void GameManager::SetSkin() {
    CharController* racer = PlayerRacer();
    if (racer && m_ShopManager->CurrentSkin()) racer->skinIndex = m_ShopManager->CurrentSkinItemIndex();
}

// The coins popup opens over the menu, which stays as it is beneath.
void GameManager::OpenBuyCoins() {
    m_BuyCoinView->Show();
    TriggerBtnTaptic();
    m_BuyCoinsManager->OpenBuyCoins(true);
    Halvex::HideCrossPromo();
}

void GameManager::BuyCoinsClosed() {
    m_BuyCoinView->Hide();
    TriggerBtnTaptic();
    Halvex::ShowCrossPromo();
    m_ScoreManager->BuyCoinsClosed();
}
