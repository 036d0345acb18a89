/*
 * Waits and calls back in a coroutine, which StartTimerTween hands to the component so that
 * ClearTimerTweens can stop it.
 */
#include "uikit/pon_timer.h"

namespace Pelmak::UI {

void PonTimer::StartTimerTween(float duration, int loops, std::function<void()> onComplete, bool callImmediately) {
    StartCoroutine(StartTimer(duration, loops, std::move(onComplete), callImmediately));
}

engine::Routine PonTimer::StartTimer(float duration, int loops, std::function<void()> onComplete,
                                     bool callImmediately) {
    // The reference stays valid across the waits because a coroutine keeps its parameters in its
    // own frame.
    auto call = [&onComplete] {
        if (onComplete) onComplete();
    };
    if (callImmediately) call();
    if (loops == -1) {
        for (;;) {
            co_await engine::WaitSeconds(duration);
            call();
        }
    }
    while (loops-- > 0) {
        co_await engine::WaitSeconds(duration);
        call();
    }
}

// Stops all coroutines of the component, not just timers.
void PonTimer::ClearTimerTweens() { StopAllCoroutines(); }

}  // namespace Pelmak::UI
