/*
 * Reads the system clock and derives local time by adding the time zone's offset at that same
 * instant.
 */
#include "engine/platform/system_clock.h"

#include <ctime>

namespace engine {

namespace {

std::chrono::seconds OffsetAt(std::chrono::system_clock::time_point instant) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(instant);
    std::tm local{};
    // When the conversion fails the offset is zero, so local time equals UTC.
    if (localtime_r(&seconds, &local) == nullptr) return std::chrono::seconds(0);
    // Seconds east of UTC with daylight saving included: 7200 for a zone two hours ahead.
    return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace

DateTime SystemClock::UtcNow() const { return DateTime::FromSystemTime(std::chrono::system_clock::now()); }

std::chrono::seconds SystemClock::UtcOffset() const { return OffsetAt(std::chrono::system_clock::now()); }

DateTime SystemClock::LocalNow() const {
    const auto now = std::chrono::system_clock::now();
    return DateTime::FromSystemTime(now).ToLocal(OffsetAt(now));
}

}  // namespace engine
