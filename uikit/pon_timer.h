#pragma once
// Repeating timers on game time: an action every interval, a given number of times or forever (loops -1).

#include <functional>

#include "engine/core/component.h"
#include "engine/time/routine.h"

namespace Pelmak::UI {

class PonTimer : public engine::Component {
public:
    // Runs the timer as a routine of this component. Loops n gives n timed calls; 0 and other negative
    // numbers than -1 give none; the immediate call comes on top.
    void StartTimerTween(float duration, int loops, std::function<void()> onComplete = {}, bool callImmediately = true);
    // The same timer, run inside whatever runs the routine.
    static engine::Routine StartTimer(float duration, int loops, std::function<void()> onComplete = {},
                                      bool callImmediately = true);
    // Stops every timer of this component; destroying it does the same.
    void ClearTimerTweens();
};

}  // namespace Pelmak::UI
