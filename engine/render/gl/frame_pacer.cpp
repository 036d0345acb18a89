#include "engine/render/gl/frame_pacer.h"

#include <thread>

namespace engine {

FramePacer::FramePacer() : m_Previous(Clock::now()), m_NextDue(m_Previous) {}

double FramePacer::WaitForNextFrame(int targetFrameRate) {
    if (targetFrameRate > 0) {
        const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetFrameRate));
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
    return elapsed;
}

}  // namespace engine
