// Leaving a result view: the revive offer's countdown, the interstitial and the way back to a rebuilt menu.

#include <algorithm>

#include "edition/ad_names.h"
#include "edition/halvex.h"
#include "engine/time/time.h"
#include "flow/game_manager.h"
#include "screens/failure_view.h"

engine::Routine GameManager::ReviveBtnAnimation() {
    SetObjectActive(m_FailureView->ReviveBtn(), true);
    const float start = engine::Time::time();
    float t = 0.0f;
    // The fraction that reaches 1 is seen at the next end of frame.
    while (t < 1.0f) {
        t = (engine::Time::time() - start) / kReviveSeconds;
        if (engine::Image* loading = m_FailureView->ReviveLoading().get()) {
            loading->SetFillAmount(std::clamp(1.0f - t, 0.0f, 1.0f));
        }
        co_await engine::EndOfFrame();
    }
    SetObjectActive(m_FailureView->ReviveBtn(), false);
    RestartContinueBtnClick();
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
