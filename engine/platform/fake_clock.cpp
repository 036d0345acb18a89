/*
 * Keeps a UTC time and an offset, with one mutex guarding both after construction.
 */
#include "engine/platform/fake_clock.h"

namespace engine {

// Converts with the parameter, because m_UtcNow is declared first and m_UtcOffset is not yet
// initialised.
FakeClock::FakeClock(DateTime utcNow, std::chrono::seconds utcOffset)
    : m_UtcNow(utcNow.ToUniversal(utcOffset)), m_UtcOffset(utcOffset) {}

DateTime FakeClock::UtcNow() const {
    std::lock_guard lock(m_Mutex);
    return m_UtcNow;
}

std::chrono::seconds FakeClock::UtcOffset() const {
    std::lock_guard lock(m_Mutex);
    return m_UtcOffset;
}

void FakeClock::Set(DateTime now) {
    std::lock_guard lock(m_Mutex);
    m_UtcNow = now.ToUniversal(m_UtcOffset);
}

void FakeClock::SetUtcOffset(std::chrono::seconds utcOffset) {
    std::lock_guard lock(m_Mutex);
    // The stored UTC time stays put; the new offset affects later conversions in Set.
    m_UtcOffset = utcOffset;
}

void FakeClock::Advance(std::chrono::duration<double> elapsed) {
    std::lock_guard lock(m_Mutex);
    m_UtcNow = m_UtcNow.AddSeconds(elapsed.count());
}

}  // namespace engine
