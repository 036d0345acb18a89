// The race intro that sets the racers up and holds them, the start control, the countdown and the race start.

#include <optional>
#include <string>

#include "edition/forbidden_words.h"
#include "edition/halvex.h"
#include "engine/math/mathf.h"
#include "engine/time/time.h"
#include "flow/coordinator/game_manager.h"
#include "flow/data_manager.h"
#include "flow/scene_manager.h"
#include "race/bot_manager.h"
#include "race/camera_controller.h"
#include "race/chars_iteraction_manager.h"
#include "race/path_follower.h"
#include "race/player_controller.h"
#include "race/race_manager.h"
#include "screens/achievements_manager.h"
#include "screens/game_view.h"
#include "screens/main_menu_view.h"
#include "screens/marketing_version_manager.h"

namespace {

constexpr int kCountdownFrom = 3;
constexpr float kStartTextSeconds = 1.0f;  // "开始" stays this long, times the time scale

}  // namespace

void GameManager::StartGameIntro() {
    const int raceNum = m_RaceManager->m_RaceNum;
    PlayerController* player = m_PlayerController.get();
    m_BotManager->InitBotManager();
    if (player) player->InitPlayer();
    m_CameraController->InitCamera();
    m_BotManager->InitBots(raceNum);
    if (player) player->StartPlayer();
    m_BotManager->StartBots();
    m_SceneManager->StartScene(raceNum);
    m_CharsIteractionManager->StartChecking();
    if (PathFollower* follower = PlayerFollower()) follower->StopFollow();
    m_RaceManager->Init();
    for (PathFollower* bot : m_BotManager->BotFollowers()) bot->StopFollow();
    if (player) player->DisableControl();
    if (m_GameMode == GameMode::BowlingMode) SetupBowlingMode();
    ++m_RaceIntroCount;
}

void GameManager::GameStartBtn() {
    if (const std::optional<std::string> typed = m_MainMenuView->TypedNickName()) {
        DataManager::SetNickName(ForbiddenWords::CheckForbiddenWords(*typed));
    }
    m_CameraController->StartCamera();
    GameInitialized = true;
    StopRoutine(GameStartTimerC);
    GameStartTimerC = StartCoroutine(GameStartTimer());
    GameStarted = true;
    m_AwayFromMenu = true;
    m_MainMenuView->Hide();
    m_GameView->Show();
    m_GameView->ShowInstr(m_GameMode);
    GameSettings& settings = DataManager::GetGameSettings();
    settings.SessionCount = engine::Mathf::SaturatingAdd(settings.SessionCount, 1);
    DataManager::SetGameSettings(settings);
    if (!isDevMode) {
        Halvex::OnGameStarted();
        MenuClosed();
    }
    if (gameStartCallBack) gameStartCallBack();
    m_AchievementsManager->RecGamePlayed();
    PlayHaptic(engine::HapticKind::LightImpact);
}

// Each wait is taken from the time scale at that moment, so a slowed start keeps the same pace on screen.
engine::Routine GameManager::GameStartTimer() {
    m_GameView->ShowCountdown();
    for (int secondsLeft = kCountdownFrom; secondsLeft > 0; --secondsLeft) {
        ShowSecLeft(secondsLeft);
        co_await engine::WaitSeconds(kCountdownStepSeconds * engine::Time::timeScale());
    }
    ShowSecLeft(0);
    StartGame();
    co_await engine::WaitSeconds(kStartTextSeconds * engine::Time::timeScale());
    m_CameraController->HideLights();
    const bool hideUI = IsMarketingBuild() && DataManager::GetMarketingSettings().showUI != 1;
    // A display already up is left alone: showing it again would restart its fade from transparent. A race that
    // ended during the start text keeps its display hidden behind the result screen.
    if (hideUI) {
        m_GameView->Hide();
    } else if (GameStarted && !m_GameView->IsVisible()) {
        m_GameView->Show();
    }
    m_GameView->HideCountdown();
}

void GameManager::ShowSecLeft(int secondsLeft) {
    m_GameView->SetCounterText(secondsLeft == 0 ? std::string(kStartText) : std::to_string(secondsLeft));
    m_CameraController->ShowSecLeft(secondsLeft);
}

void GameManager::StartGame() {
    if (PathFollower* follower = PlayerFollower()) follower->StartFollow();
    for (PathFollower* bot : m_BotManager->BotFollowers()) bot->StartFollow();
    m_RaceManager->CheckBotsNameVisibility();
    RestoreTimeScales();
    if (PlayerController* player = m_PlayerController.get()) player->EnableControl();
}
