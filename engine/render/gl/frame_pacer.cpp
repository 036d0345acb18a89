/*
 * Holds a loop to a target rate against an absolute schedule and keeps each measured frame length,
 * from which the summary draws its percentiles.
 */
#include "engine/render/gl/frame_pacer.h"

#include <algorithm>
#include <thread>

#include <fmt/format.h>

namespace engine {

FramePacer::FramePacer() : m_Previous(Clock::now()), m_NextDue(m_Previous) {}

double FramePacer::WaitForNextFrame(int targetFrameRate) {
    if (targetFrameRate > 0) {
        const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetFrameRate));
        // The due time advances from the previous due time, not from now, so small oversleeps do
        // not add up.
        m_NextDue += period;
        const Clock::time_point now = Clock::now();
        if (m_NextDue > now) {
            std::this_thread::sleep_until(m_NextDue);
        } else {
            m_NextDue = now;
        }
    }
    const Clock::time_point now = Clock::now();
    const double elapsed = std::chrono::duration<double>(now - m_Previous).count();
    m_Previous = now;
    m_FrameSeconds.push_back(elapsed);
    return elapsed;
}

std::string FramePacer::Summary() const {
    if (m_FrameSeconds.empty()) return "no frames";
    std::vector<double> sorted = m_FrameSeconds;
    std::sort(sorted.begin(), sorted.end());
    const auto millisecondsAt = [&](double share) {
        // The rank is cut down to a whole index: of 200 frames, 0.99 x 199 = 197.01 picks index
        // 197, the third slowest.
        return sorted[static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1))] * 1000.0;
    };
    // A frame that waited a little past its vsync slot still made it; one a twentieth late did not.
    constexpr double kLateSeconds = 1.05 / 60.0;
    // The limit is 17.5 ms, so a frame of 17.4 ms passes and one of 18 ms counts.
    const auto late = std::count_if(sorted.begin(), sorted.end(), [](double s) { return s > kLateSeconds; });
    return fmt::format("{} frames, median {:.2f} ms, slowest 1 % from {:.2f} ms, {} over a 60 Hz frame",
                       sorted.size(), millisecondsAt(0.5), millisecondsAt(0.99), late);
}

}  // namespace engine
