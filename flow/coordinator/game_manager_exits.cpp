// Leaving a result view: the revive offer with its countdown and video, the interstitial and the way back to a
// rebuilt menu.

#include <algorithm>

#include "edition/ad_names.h"
#include "edition/halvex.h"
#include "edition/my_ad.h"
#include "engine/time/time.h"
#include "flow/coordinator/game_manager.h"
#include "flow/data_manager.h"
#include "race/camera_controller.h"
#include "race/race_manager.h"
#include "screens/achievements_manager.h"
#include "screens/bonus_mode_success_view.h"
#include "screens/failure_view.h"
#include "screens/game_view.h"
#include "screens/leader_board_manager.h"

engine::Routine GameManager::ReviveBtnAnimation() {
    m_FailureView->ShowReviveButton(true);
    const float start = engine::Time::time();
    float t = 0.0f;
    // The fraction that reaches 1 is seen at the next end of frame.
    while (t < 1.0f) {
        t = (engine::Time::time() - start) / kReviveSeconds;
        m_FailureView->SetReviveTimeLeft(std::clamp(1.0f - t, 0.0f, 1.0f));
        co_await engine::EndOfFrame();
    }
    m_FailureView->ShowReviveButton(false);
    RestartContinueBtnClick();
}

// A press while a revive video is pending, or once the race has revived, is ignored: two quick presses would
// otherwise play two videos and revive twice.
void GameManager::ReviveRequested() {
    if (m_ReviveVideoPending || isRevived) return;
    StopRoutine(ReviveBtnAnimationC);
    if (isDevMode) {
        DoRevive();
    } else if (!MyAD::IsVideoReady(AdNames::Video_Revive, false)) {
        DontRevive();
    } else {
        m_ReviveVideoPending = true;
        Halvex::ShowRewardedVideo(AdNames::Video_Revive, [this](bool watched) {
            m_ReviveVideoPending = false;
            if (watched) {
                DoRevive();
            } else {
                DontRevive();
            }
        });
    }
}

void GameManager::DoRevive() {
    isRevived = true;
    m_RaceOutcomeReported = false;
    EnableTouch();
    m_GameView->Show();
    m_FailureView->Hide();
    m_BonusModeSuccessView->Hide();
    GameStarted = true;
    m_CameraController->ResetRotation();
    m_RaceManager->ReviveScene();
    m_AchievementsManager->RecRevived();
}

// No interstitial on this way out.
void GameManager::DontRevive() {
    m_LeaderBoardManager->ReportScore(DataManager::GetBestScore(), LeaderBoardManager::kBestScoreLeaderboard);
    m_GameMode = GameMode::Normal;
    StartMenuRoutine();
}

void GameManager::RestartContinueBtnClick() {
    StopRoutine(ReviveBtnAnimationC);
    const char* placement = m_FailureView->IsVisible() ? AdNames::Plaque_LevelFail : AdNames::Plaque_LevelWin;
    Halvex::ShowInterstitial(placement, [this] { InterstitialCompleteCallback(); });
}

void GameManager::InterstitialCompleteCallback() {
    m_GameMode = GameMode::Normal;
    StartMenuRoutine();
}

void GameManager::StopRoutine(engine::RoutineHandle& handle) {
    if (handle.IsRunning()) StopCoroutine(handle);
}
