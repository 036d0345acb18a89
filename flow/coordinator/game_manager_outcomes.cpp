// The two outcomes of a normal race: the finish with the pool and the success view, and the knock-out with the
// failure view and the revive offer. Each acts once per race.

#include <cmath>
#include <string>

#include "edition/ad_names.h"
#include "edition/halvex.h"
#include "edition/my_ad.h"
#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/time/time.h"
#include "flow/coordinator/game_manager.h"
#include "flow/data_manager.h"
#include "flow/localization.h"
#include "flow/scene_manager.h"
#include "race/camera_controller.h"
#include "race/char_controller.h"
#include "race/path_follower.h"
#include "race/race_manager.h"
#include "screens/achievements_manager.h"
#include "screens/failure_view.h"
#include "screens/game_view.h"
#include "screens/success_view.h"

namespace {

constexpr const char* kCompletedKey = "completed";
constexpr const char* kPercentPlaceholder = "x%";
constexpr float kPoolSeconds = 1.0f;  // in the pool before the success view, times the time scale

// A null result means there is no event to send: GameOver tests the pointer first, so a lost
// normal race sends no custom event.
const char* EndEventOf(GameMode mode) {
    switch (mode) {
        case GameMode::BowlingMode: return "end_game_bowling";
        case GameMode::Endless: return "end_game_endless";
        case GameMode::TargetMode: return "end_game_target";
        case GameMode::Normal: return nullptr;
    }
    return nullptr;
}

}  // namespace

// m_RaceOutcomeReported is shared with PreGameOver, so whichever outcome comes first wins and the
// later one returns before it touches a view. The success view is only prepared here. It is shown
// by RaceFinishedAnimations, which starts once the pool is entered.
void GameManager::RaceFinished(bool isRaceFinishedWithTrigger) {
    if (m_RaceOutcomeReported) return;
    m_RaceOutcomeReported = true;
    GameStarted = false;
    m_GameView->Hide();
    // The view gets the race number plus one, so a stored 6 is shown as 7. The add saturates, so
    // the largest int cannot wrap to a negative number.
    m_SuccessView->SetRaceNumber(engine::Mathf::SaturatingAdd(m_RaceManager->m_RaceNum, 1));
    m_RaceManager->RaceFinished(isRaceFinishedWithTrigger);
    m_RaceManager->StopRaceManager();
    Halvex::OnGameFinished(true, static_cast<float>(DataManager::GetRaceSettings().RaceNum));
    if (m_RaceManager->IsFirst) m_AchievementsManager->RecFinishedFirst();
}

void GameManager::enteredPool() {
    m_CameraController->ShowWaterOverlay(true);
    GameCompleted();
}

void GameManager::exitedPool() { m_CameraController->ShowWaterOverlay(false); }

void GameManager::GameCompleted() {
    engine::Log::Info("game completed, showing interstitial");
    // Stopping the earlier routine first means a second entry into the pool restarts the wait,
    // where two routines would each show the view and replay the particles.
    StopRoutine(RaceFinishedAnimationsC);
    RaceFinishedAnimationsC = StartCoroutine(RaceFinishedAnimations());
}

engine::Routine GameManager::RaceFinishedAnimations() {
    // The wait scales with the time scale: at 0.5 it asks for 0.5 seconds, at 2 for 2 seconds.
    co_await engine::WaitSeconds(kPoolSeconds * engine::Time::timeScale());
    m_SuccessView->Show();
    m_CameraController->ReplayRaceCompletedParticle(m_RaceManager->IsRaceSuccess);
}

// Fixes the percentage at the moment of the knock-out, for GameOver to show later. Without a
// follower the distance counts as 0, which gives 0 percent.
void GameManager::PreGameOver() {
    if (m_RaceOutcomeReported) return;
    m_RaceOutcomeReported = true;
    const PathFollower* follower = PlayerFollower();
    const float distance = follower ? follower->FollowerDistancePassed : 0.0f;
    GameOverPercent = GameOverPercentOf(distance, m_SceneManager->SpawnedSceneLength());
    GameStarted = false;
}

// A stopped racer's distance is set below zero to rank it last; it has still passed the start.
int GameManager::GameOverPercentOf(float distancePassed, float trackLength) {
    // The length test also keeps the division below away from zero, for a scene that has no
    // length.
    if (trackLength <= 0.0f || distancePassed <= 0.0f) return 0;
    // Truncated, not rounded: 379.9 of 400 is 94.975 and gives 94, so a racer knocked out just
    // before the end is not told 100.
    return static_cast<int>(std::trunc(distancePassed / trackLength * 100.0f));
}

// Puts the number where the translation has its "x%": "x% completed" with 47 becomes "47%
// completed". Only the first placeholder is replaced, and a translation without one is returned
// unchanged.
std::string GameManager::CompletedText(const std::string& translation, int percent) {
    std::string text = translation;
    const std::size_t at = text.find(kPercentPlaceholder);
    if (at != std::string::npos) {
        text.replace(at, std::char_traits<char>::length(kPercentPlaceholder), std::to_string(percent) + "%");
    }
    return text;
}

// Shows the GameOverPercent that PreGameOver stored, so that call has to come first for the text
// to match this race.
void GameManager::GameOver() {
    if (const char* endEvent = EndEventOf(m_GameMode)) Halvex::TrackCustomEvent(endEvent, {{"complete", false}});
    m_GameView->Hide();
    m_FailureView->Show();
    m_FailureView->SetCompletedText(CompletedText(m_Localization->GetTranslation(kCompletedKey), GameOverPercent));
    const CharController* racer = PlayerRacer();
    m_FailureView->SetKillCount(racer ? racer->KilledAmount : 0);
    PlayHaptic(engine::HapticKind::Failure);
    m_RaceManager->GameOver();
    m_RaceManager->StopRaceManager();
    Halvex::OnGameFinished(false, static_cast<float>(DataManager::GetRaceSettings().RaceNum));
    OfferRevive();
    m_CameraController->GameOverCamera();
}

// One revive a race, and only with a video to pay for it.
void GameManager::OfferRevive() {
    // isRevived is tested first, so after a revive the video is not even asked for.
    const bool offered = !isRevived && MyAD::IsVideoReady(AdNames::Video_Revive, false);
    m_FailureView->ShowReviveButton(offered);
    // Runs even when nothing is offered, so an animation left from an earlier offer does not go on
    // with a hidden button.
    StopRoutine(ReviveBtnAnimationC);
    if (offered) ReviveBtnAnimationC = StartCoroutine(ReviveBtnAnimation());
}
