#pragma once
// Keeps a windowed loop at the game's target frame rate and measures the real length of each frame. Vsync
// paces alone when the target is 0 or less (as it is by default).

#include <chrono>
#include <string>
#include <vector>

namespace engine {

class FramePacer {
public:
    FramePacer();

    // Sleeps until the next frame is due at `targetFrameRate`, then returns the real seconds since the previous
    // call (since construction for the first). A frame that ran late starts the schedule afresh instead of
    // being followed by a burst of short ones.
    double WaitForNextFrame(int targetFrameRate);

    // How the measured frames went, for a run's log: their count, the median and the slowest 1 %, and how many
    // took longer than a 60 Hz display's frame.
    std::string Summary() const;

private:
    std::vector<double> m_FrameSeconds;
    using Clock = std::chrono::steady_clock;
    Clock::time_point m_Previous;
    Clock::time_point m_NextDue;
};

}  // namespace engine
