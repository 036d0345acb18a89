// The kill combo: each kill raises the combo bar; at the fever count the fever button is offered, otherwise the
// bar drains after a pause. Only variant 5 of the game runs it.

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/time/time.h"
#include "flow/base/optional_object.h"
#include "screens/game_view.h"
#include "screens/score_manager.h"

namespace {

constexpr int kComboVariant = 5;
constexpr float kRiseSeconds = 0.3f;
constexpr float kDecayPauseSeconds = 1.5f;
constexpr float kDecayRate = 0.2f;  // of the whole drain per second: 5 s

}  // namespace

void ScoreManager::KillComboProcess() {
    const ScoreCoordinator* coordinator = m_ScoreCoordinator.get();
    // A kill made while fever is already on offer adds nothing to the combo; DoFever or InitScore
    // clears the flag and lets kills count again.
    if (!coordinator || coordinator->CurrentGameABMode() != kComboVariant || m_FeverBtnActive) return;
    // The running rise, pause or drain ends first, so two routines never move the bar at once.
    StopComboRoutine();
    // A count of 0 means no combo is running, so this kill opens the bar; later kills find it
    // open.
    if (m_KillsComboAmount == 0.0f) {
        if (const GameView* hud = m_GameView.get()) {
            SetActiveIfPresent(hud->m_KillComboSliderContainer, true);
            if (engine::Slider* bar = hud->m_KillComboSlider.get()) bar->object().SetActive(true);
            SetActiveIfPresent(hud->m_FeverBtn, false);
        }
    }
    m_KillsComboAmount += 1.0f;
    m_KillComboSliderRoutineC = StartCoroutine(KillComboRise());
}

void ScoreManager::ActivateFeverBtn() {
    StopComboRoutine();
    // The flag holds off further kills, and the bar and count go back to 0, so that the next combo
    // starts from nothing.
    m_FeverBtnActive = true;
    if (const GameView* hud = m_GameView.get()) {
        SetActiveIfPresent(hud->m_KillComboSliderContainer, false);
        SetActiveIfPresent(hud->m_FeverBtn, true);
        if (engine::Slider* bar = hud->m_KillComboSlider.get()) bar->SetValue(0.0f);
    }
    m_KillsComboAmount = 0.0f;
}

void ScoreManager::StopComboRoutine() { StopCoroutine(m_KillComboSliderRoutineC); }

// A full scale of 0 or less has no share to show: the bar reads full.
void ScoreManager::SetComboBarValue(float combo) {
    const GameView* hud = m_GameView.get();
    engine::Slider* bar = hud ? hud->m_KillComboSlider.get() : nullptr;
    if (bar) bar->SetValue(m_MaxComboForFever > 0.0f ? combo / m_MaxComboForFever : 1.0f);
}

float ScoreManager::ComboBarValue() const {
    const GameView* hud = m_GameView.get();
    const engine::Slider* bar = hud ? hud->m_KillComboSlider.get() : nullptr;
    return bar ? bar->value() : 0.0f;
}

engine::Routine ScoreManager::KillComboRise() {
    // The rise begins where the bar stands, not at the last count. With a full scale of 4, a bar
    // drained to 0.25 starts at 1 and climbs to the new count.
    const float start = ComboBarValue() * m_MaxComboForFever;
    const float target = m_KillsComboAmount;
    for (float elapsed = 0.0f; elapsed < kRiseSeconds; elapsed += engine::Time::deltaTime()) {
        SetComboBarValue(engine::Mathf::SmoothStep(start, target, elapsed / kRiseSeconds));
        co_await engine::EndOfFrame();
    }
    SetComboBarValue(target);
    // With a full scale of 4, the fourth kill offers fever once the bar has finished rising, and
    // no drain follows.
    if (m_KillsComboAmount >= m_MaxComboForFever) {
        ActivateFeverBtn();
        co_return;
    }
    co_await engine::WaitSeconds(kDecayPauseSeconds);
    // The handle now names the drain, so StopComboRoutine reaches it when the next kill comes.
    m_KillComboSliderRoutineC = StartCoroutine(KillComboDecay());
}

engine::Routine ScoreManager::KillComboDecay() {
    const float start = m_KillsComboAmount;
    // After 2.5 s t is 0.5, and a combo of 4 has drained to 2.
    for (float t = 0.0f; t <= 1.0f; t += engine::Time::deltaTime() * kDecayRate) {
        const float combo = engine::Mathf::SmoothStep(start, 0.0f, t);
        SetComboBarValue(combo);
        // The count is kept whole and at least 1 during the drain: a bar at 2.6 counts as 3, and a
        // kill then makes it 4. KillComboProcess therefore continues this combo instead of opening
        // a new one.
        m_KillsComboAmount = std::trunc(combo) + 1.0f;
        co_await engine::EndOfFrame();
    }
    // Only a finished drain sets the count to 0, which makes the next kill open the bar again.
    m_KillsComboAmount = 0.0f;
    if (const GameView* hud = m_GameView.get()) SetActiveIfPresent(hud->m_KillComboSliderContainer, false);
}
