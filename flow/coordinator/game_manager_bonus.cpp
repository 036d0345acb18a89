// The bonus modes: the launch through the ticket gate, bowling's set-up, pin count and clean-up, and the three mode
// ends with the bonus result view.

#include <string>

#include "edition/halvex.h"
#include "engine/core/find.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "flow/coordinator/game_manager.h"
#include "flow/data_manager.h"
#include "liveops/tickets/ticket_manager.h"
#include "liveops/tickets/ticket_popup_view.h"
#include "race/camera_controller.h"
#include "race/char_controller.h"
#include "race/char_visual_controller.h"
#include "race/character_visual_container.h"
#include "race/race_manager.h"
#include "screens/bonus_mode_success_view.h"
#include "screens/game_view.h"
#include "screens/loading_view.h"
#include "screens/main_menu_view.h"
#include "screens/score_manager.h"
#include "screens/success_view.h"

using Pelmak::Tickets::TicketManager;
using Pelmak::Tickets::TicketPopupView;

namespace {

constexpr const char* kPinCamName = "PinCam";
constexpr float kPinCamBehindDepth = -50.0f;  // under the race camera until a pin raises it
constexpr const char* kBowlingFinal = "BowlingFinal";

const char* StartEventOf(GameMode mode) {
    switch (mode) {
        case GameMode::BowlingMode: return "start_game_bowling";
        case GameMode::Endless: return "start_game_endless";
        case GameMode::TargetMode: return "start_game_target";
        case GameMode::Normal: return nullptr;
    }
    return nullptr;
}

// A scene without the pin camera, or whose "PinCam" carries no camera, keeps its cameras as they are.
void PutPinCamBehind() {
    engine::Object* pinCam = engine::FindObject(kPinCamName);
    engine::Camera* camera = pinCam ? pinCam->GetComponent<engine::Camera>() : nullptr;
    if (camera) camera->depth = kPinCamBehindDepth;
}

}  // namespace

void GameManager::PlayGameModeWithNewsfeedAction(const std::string& action) {
    TicketPopupView* popup = TicketPopupView::Instance();
    if (!TicketEnabled || !TicketManager::IsEmpty() || !popup) {
        ProcessPlayGameModeWithNewsfeedAction(action);
        return;
    }
    popup->OnClose.Remove(m_TicketPopupCloseHandler);
    m_TicketPopupCloseHandler =
        popup->OnClose.Add([this](TicketPopupView& closed, bool complete) { OnTicketPopupClose(closed, complete); });
    popup->Action = action;
    popup->Show();
}

void GameManager::OnTicketPopupClose(TicketPopupView& popup, bool complete) {
    popup.OnClose.Remove(m_TicketPopupCloseHandler);
    m_TicketPopupCloseHandler = 0;
    if (complete) ProcessPlayGameModeWithNewsfeedAction(popup.Action);
}

// Each launch costs a ticket, counted also while tickets are off.
void GameManager::ProcessPlayGameModeWithNewsfeedAction(const std::string& action) {
    GameMode mode = GameMode::Normal;
    if (action == kPlayEndless) {
        mode = GameMode::Endless;
    } else if (action == kPlayBowling) {
        mode = GameMode::BowlingMode;
    } else if (action == kPlayTarget) {
        mode = GameMode::TargetMode;
    } else {
        return;
    }
    TicketManager::ConsumeTickets(1);
    LaunchBonusMode(mode);
}

void GameManager::LaunchBonusMode(GameMode mode) {
    m_MainMenuView->Hide();
    m_LoadingView->Show();
    StopRoutine(m_DoBonusGameModeC);
    m_DoBonusGameModeC = StartCoroutine(DoBonusGameMode(mode));
}

// The start waits for this reset's race intro too: a slow environment load would otherwise start the countdown
// before the racers are set up, and the late intro would then hold them still for good.
engine::Routine GameManager::DoBonusGameMode(GameMode mode) {
    m_BonusModeSuccessView->Hide();
    m_SuccessView->Hide();
    Halvex::TrackCustomEvent(StartEventOf(mode));
    co_await engine::WaitSeconds(kBonusLaunchStepSeconds);
    m_GameMode = mode;
    m_ScoreManager->TargetModeScore = 0;
    m_ScoreManager->TargetModeCoinCount = 0;
    const int introsBefore = m_RaceIntroCount;
    ProcessConfigBootstrapComplete();
    m_GameView->SetRaceNumber(engine::Mathf::SaturatingAdd(m_RaceManager->m_RaceNum, 1));
    m_MainMenuView->Hide();
    co_await engine::WaitSeconds(kBonusLaunchStepSeconds);
    while (m_RaceIntroCount == introsBefore) co_await engine::NextFrame();
    // Outside a normal race nothing else takes the loading view down, and it would veil the whole run.
    m_LoadingView->Hide();
    GameStartBtn();
}

void GameManager::SetupBowlingMode() {
    CharController* racer = PlayerRacer();
    if (!racer) return;
    CharVisualController* visual = racer->charVisualController.get();
    _bowlingVisualCont = visual ? visual->characterVisualContainer : engine::Ref<CharacterVisualContainer>();
    PutPinCamBehind();
    racer->SetBowler(true);
    if (CharacterVisualContainer* container = _bowlingVisualCont.get()) container->object().SetActive(false);
    m_WasBowling = true;
}

void GameManager::CleanupBowling() {
    if (!m_WasBowling) return;
    CharController* racer = PlayerRacer();
    PutPinCamBehind();
    m_CameraController->Reset();
    m_BowlingPinsUp = 0;
    if (racer) racer->SetBowler(false);
    if (CharacterVisualContainer* container = _bowlingVisualCont.get()) container->object().SetActive(true);
    m_ScoreManager->TargetModeScore = 0;
    m_WasBowling = false;
}

void GameManager::BowlingModeOver() {
    PlayHaptic(engine::HapticKind::Success);
    Invoke(kBowlingFinal, kBowlingResultSeconds, [this] { BowlingFinal(); });
}

void GameManager::BowlingFinal() {
    Halvex::TrackCustomEvent("end_game_bowling", {{"complete", true}});
    ShowBonusResult(engine::HapticKind::Failure);
    RecordBonusWin();
}

void GameManager::WinEndlessMode() {
    Halvex::TrackCustomEvent("end_game_endless", {{"complete", true}});
    ShowBonusResult(engine::HapticKind::Failure);
    m_CameraController->GameOverCamera();
    RecordBonusWin();
}

void GameManager::WinTargetMode() {
    Halvex::TrackCustomEvent("end_game_target", {{"complete", true}});
    ShowBonusResult(engine::HapticKind::Success);
    m_CameraController->GameOverCamera();
    RecordBonusWin();
}

void GameManager::ShowBonusResult(engine::HapticKind haptic) {
    m_GameView->Hide();
    m_BonusModeSuccessView->Show();
    m_BonusModeSuccessView->SetValues(m_GameMode, m_ScoreManager->TargetModeScore);
    PlayHaptic(haptic);
    m_RaceManager->StopRaceManager();
}

// The race number reported is the one played, from before the won race advances it.
void GameManager::RecordBonusWin() {
    Halvex::OnGameFinished(true, static_cast<float>(DataManager::GetRaceSettings().RaceNum));
    m_ScoreManager->RaceFinished();
    m_RaceManager->UpdateLast10Plays(true, false);
}
