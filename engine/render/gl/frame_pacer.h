#pragma once
// Keeps a windowed loop at the game's target frame rate and measures the real length of each frame. Vsync
// paces alone when the target is 0 or less (as it is by default).

#include <chrono>

namespace engine {

class FramePacer {
public:
    FramePacer();

    // Sleeps until the next frame is due at `targetFrameRate`, then returns the real seconds since the previous
    // call (since construction for the first). A frame that ran late starts the schedule afresh instead of
    // being followed by a burst of short ones.
    double WaitForNextFrame(int targetFrameRate);

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point m_Previous;
    Clock::time_point m_NextDue;
};

}  // namespace engine
