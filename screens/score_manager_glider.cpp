// The glider timer and the fever button: the timer fills over 4.5 s of game time and then opens the player's
// glider; the fever button, once offered by the kill combo, starts the player's fever run.

#include "engine/time/time.h"
#include "flow/base/optional_object.h"
#include "race/char_controller.h"
#include "race/player_controller.h"
#include "screens/game_view.h"
#include "screens/score_manager.h"

namespace {

constexpr float kGliderSeconds = 4.5f;

}  // namespace

void ScoreManager::DoFever() {
    if (const GameView* hud = m_GameView.get()) {
        SetActiveIfPresent(hud->m_FeverBtn, false);
        SetActiveIfPresent(hud->m_KillComboSliderContainer, false);
    }
    m_FeverBtnActive = false;
    if (PlayerController* player = Player()) player->DoFever();
}

void ScoreManager::InitGliderTimer() { SetGliderTimerShown(false); }

void ScoreManager::StartGliderTimer() {
    SetGliderTimerShown(true);
    StopCoroutine(GliderTimerRoutineC);
    GliderTimerRoutineC = StartCoroutine(GliderTimer());
}

void ScoreManager::StopGliderTimer() {
    StopCoroutine(GliderTimerRoutineC);
    SetGliderTimerShown(false);
}

void ScoreManager::GliderTimeout() {
    SetGliderTimerShown(false);
    OpenGlider();
}

void ScoreManager::OpenGlider() {
    const PlayerController* player = Player();
    if (CharController* racer = player ? player->characterController.get() : nullptr) racer->OpenGlider();
}

void ScoreManager::SetGliderTimerShown(bool shown) {
    if (const GameView* hud = m_GameView.get()) SetActiveIfPresent(hud->m_GliderTimerContainer, shown);
}

engine::Routine ScoreManager::GliderTimer() {
    for (float elapsed = 0.0f; elapsed < kGliderSeconds; elapsed += engine::Time::deltaTime()) {
        const GameView* hud = m_GameView.get();
        engine::Image* fill = hud ? hud->m_GliderTimerSlider.get() : nullptr;
        if (fill) fill->SetFillAmount(elapsed / kGliderSeconds);
        co_await engine::EndOfFrame();
    }
    GliderTimeout();
}
