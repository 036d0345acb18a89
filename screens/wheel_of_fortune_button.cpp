/*
 * Polls the spin clock once a second and switches the button between its two looks. Enabling
 * starts the loop, which checks before its first wait, and disabling stops it.
 */
#include "screens/wheel_of_fortune_button.h"

#include "screens/wheel_spin_clock.h"

namespace {
constexpr double kCheckSeconds = 1.0;
}  // namespace

void WheelOfFortuneButton::OnEnable() {
    // Any earlier loop is stopped first, so two never run side by side.
    StopCoroutine(m_CheckC);
    m_CheckC = StartCoroutine(CheckRoutine());
}

void WheelOfFortuneButton::OnDisable() { StopCoroutine(m_CheckC); }

engine::Routine WheelOfFortuneButton::CheckRoutine() {
    while (true) {
        Check();
        co_await engine::WaitSeconds(kCheckSeconds);
    }
}

void WheelOfFortuneButton::Check() {
    const auto left = WheelSpinClock::MinutesLeft();
    // No value at all counts as ready, as does zero or less.
    const bool waiting = left && *left > 0.0;
    ShowWaiting(waiting);
    if (waiting) {
        if (engine::Text* label = timerLabel.get()) label->SetText(WheelSpinClock::Countdown(*left));
    }
}

void WheelOfFortuneButton::ShowWaiting(bool waiting) {
    auto show = [](auto& ref, bool shown) {
        if (auto* component = ref.get()) component->object().SetActive(shown);
    };
    show(timerLabel, waiting);
    show(backgroundWaiting, waiting);
    show(backgroundReady, !waiting);
}
